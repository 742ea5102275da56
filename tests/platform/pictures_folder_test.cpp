/*
 * Keeps pictures in a folder inside a temporary home, and checks the names, the contents and the
 * result when the folder cannot be made.
 */
#include "platform/sharing/pictures_folder.h"

#include "platform/files.h"
#include "support/scene_test.h"

namespace tw {
namespace {

TEST(PicturesFolder, EachPictureIsKeptUnderANewNameInAFolderMadeForIt) {
    const TemporaryFolder home;
    // The test does not make this folder itself, so the first keep has to.
    const std::filesystem::path folder = home.path() / "Pictures";
    const PicturesFolder pictures{folder, "Odd & Even"};
    replace_file(home.path() / "shot.png", "first");
    const ShareResult first = pictures.keep(home.path() / "shot.png");
    // Takes the next number between the two keeps, so the second keep must go on to 3 and leave
    // this file as it is.
    replace_file(folder / "Odd & Even 2.png", "the player's own");
    // Reusing the source path shows that the first result is a real copy, as it must still read
    // "first" afterwards.
    replace_file(home.path() / "shot.png", "second");
    const ShareResult second = pictures.keep(home.path() / "shot.png");

    EXPECT_TRUE(first._is_shared && second._is_shared);
    EXPECT_EQ(second._target, "Pictures");
    EXPECT_EQ(first._copy, folder / "Odd & Even 1.png");
    EXPECT_EQ(second._copy, folder / "Odd & Even 3.png");
    EXPECT_EQ(read_whole_file(first._copy), "first");
    EXPECT_EQ(read_whole_file(folder / "Odd & Even 2.png"), "the player's own");
    EXPECT_EQ(read_whole_file(second._copy), "second");
}

TEST(PicturesFolder, AFolderThatCannotBeMadeKeepsNothing) {
    const CapturedLog log;
    const TemporaryFolder home;
    // A plain file already has the folder's name, so no folder can be made there.
    replace_file(home.path() / "Pictures", "in the folder's way");
    replace_file(home.path() / "shot.png", "picture");
    const ShareResult result = PicturesFolder{home.path() / "Pictures", "Game"}.keep(home.path() / "shot.png");
    EXPECT_FALSE(result._is_shared);
    EXPECT_EQ(result._target, "Pictures");
    EXPECT_TRUE(result._copy.empty());
    EXPECT_TRUE(log.contains("PicturesFolder, keep, could not keep a copy"));
}

} // namespace
} // namespace tw
