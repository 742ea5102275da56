#pragma once

#include "platform/sharing/share_sheet.h"

namespace tw {

/// A desktop has no share sheet: the text goes to the clipboard, and a file stays where it is. It needs a window.
class ClipboardShareSheet final : public ShareSheet {
public:
    void share(const ShareRequest& request, std::function<void(const ShareResult&)> on_done) override;
};

} // namespace tw
