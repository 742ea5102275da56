/*
 * Copies a picture into a folder under the first free number, and turns a filesystem error into a
 * logged, unsuccessful result. The search starts from 1 on each call, so a gap left by a deleted
 * copy is filled again.
 */
#include "platform/sharing/pictures_folder.h"

#include "engine/log.h"
#include "platform/user_folders.h"

#include <fmt/core.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

/// Another copy may appear between looking for a free name and taking it, so the copy itself refuses to overwrite.
fs::path copy_under_free_name(const fs::path& picture, const fs::path& folder, const std::string& name) {
    fs::create_directories(folder);
    for (int number = 1;; ++number) {
        const fs::path copy = folder / fmt::format("{} {}.png", name, number);
        // Looks at the link itself, so a link whose target is gone still counts as a taken name.
        if (fs::exists(fs::symlink_status(copy))) {
            continue;
        }
        std::error_code error;
        fs::copy_file(picture, copy, fs::copy_options::none, error);
        if (!error) {
            return copy;
        }
        // Someone else took the name after the check above, so the loop goes on to the next
        // number. Any other error would repeat for ever, and is thrown.
        if (error != std::errc::file_exists) {
            throw fs::filesystem_error("could not copy the picture", picture, copy, error);
        }
    }
}

} // namespace

PicturesFolder::PicturesFolder(fs::path folder, std::string name)
    : _folder(std::move(folder)), _name(std::move(name)) {}

ShareResult PicturesFolder::keep(const fs::path& picture) const {
    const std::string target = folder_name_for_people(_folder);
    try {
        return {._is_shared = true, ._target = target, ._copy = copy_under_free_name(picture, _folder, _name)};
    } catch (const fs::filesystem_error& error) {
        log::warning("PicturesFolder, keep, could not keep a copy: {}", error.what());
        return {._is_shared = false, ._target = target};
    }
}

} // namespace tw
