/*
 * Puts the text on the clipboard, then answers before returning: with the result of keeping the
 * file, or the clipboard's without one.
 */
#include "platform/sharing/clipboard_share_sheet.h"

#include <SDL.h>

namespace tw {

void ClipboardShareSheet::share(const ShareRequest& request, std::function<void(const ShareResult&)> on_done) {
    const bool is_copied = SDL_SetClipboardText(request._text.c_str()) == 0;
    on_done(request._file.empty() ? ShareResult{._is_shared = is_copied, ._target = "clipboard"}
                                  : _pictures.keep(request._file));
}

} // namespace tw
