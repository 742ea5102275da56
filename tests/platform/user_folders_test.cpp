/*
 * Checks where pictures go for various contents of the user-dirs file, and what a folder is called
 * when it is shown to people.
 */
#include "platform/user_folders.h"

#include "platform/files.h"
#include "support/scene_test.h"

#include <cstdlib>

namespace tw {
namespace {

TEST(UserFolders, PicturesAreWhereTheUserDirsFileSaysOrInHomePictures) {
    const TemporaryFolder config;
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    // The configuration folder is still empty here, so this is the answer without any file.
    EXPECT_EQ(pictures_folder(), "/home/ada/Pictures");

    const struct {
        const char* _file;
        const char* _folder;
    } cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ada/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/shots/\"", "/srv/shots"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Best\\\" \\$hots\"", "/home/ada/My \"Best\" $hots"},
        {"XDG_PICTURES_DIR=\"shots\"", "/home/ada/Pictures"},
        {"# XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/Unclosed", "/home/ada/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", "/home/ada"},
    };
    // A backslash before a quote or a dollar sign is dropped and the sign kept. A relative folder,
    // a commented line or an unclosed quote leads back to Pictures in the home folder.
    for (const auto& each : cases) {
        replace_file(config.path() / "user-dirs.dirs", each._file);
        EXPECT_EQ(pictures_folder(), each._folder) << each._file;
    }
}

TEST(UserFolders, AFolderIsCalledByItsOwnNameAndTheHomeFolderHome) {
    // The slash at the end must not keep /home/ada from being recognised as home. The root has no
    // last name, so it stands for itself.
    setenv("HOME", "/home/ada/", 1);
    for (const auto& [folder, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"/home/ada/Bilder", "Bilder"}, {"/srv/shots/", "shots"}, {"/home/ada", "home"}, {"/", "/"}}) {
        EXPECT_EQ(folder_name_for_people(folder), name) << folder;
    }
}

} // namespace
} // namespace tw
