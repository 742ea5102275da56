#pragma once

#include "platform/sharing/share_sheet.h"

#include <filesystem>
#include <string>

namespace tw {

/// A folder of the user's where shared pictures are kept, each under a name of its own, so that sharing again never
/// overwrites an earlier picture.
class PicturesFolder {
public:
    /// Copies are named "<name> <number>.png".
    PicturesFolder(std::filesystem::path folder, std::string name);

    /// Copies the picture in, making the folder if need be. A failure is logged and answered as not shared.
    [[nodiscard]] ShareResult keep(const std::filesystem::path& picture) const;

private:
    std::filesystem::path _folder;
    std::string _name;
};

} // namespace tw
