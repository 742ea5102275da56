#include "platform/sharing/clipboard_share_sheet.h"

#include <SDL.h>

namespace tw {

void ClipboardShareSheet::share(const ShareRequest& request, std::function<void(const ShareResult&)> on_done) {
    on_done({._is_shared = SDL_SetClipboardText(request._text.c_str()) == 0, ._target = "clipboard"});
}

} // namespace tw
