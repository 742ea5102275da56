#pragma once

#include "platform/sharing/pictures_folder.h"
#include "platform/sharing/share_sheet.h"

namespace tw {

/// A desktop has no share sheet: the text goes to the clipboard, and a picture is copied to where the user keeps
/// pictures, for the player to pass on from there. It needs a window.
class ClipboardShareSheet final : public ShareSheet {
public:
    explicit ClipboardShareSheet(PicturesFolder pictures) : _pictures(std::move(pictures)) {}

    void share(const ShareRequest& request, std::function<void(const ShareResult&)> on_done) override;

private:
    PicturesFolder _pictures;
};

} // namespace tw
