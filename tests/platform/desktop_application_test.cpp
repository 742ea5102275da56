/*
 * Checks that the data folder follows XDG_DATA_HOME, while a relative XDG_CACHE_HOME is passed
 * over for .cache under HOME, with the game's own name last in both.
 */
#include "platform/desktop_application.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tw {
namespace {

TEST(DesktopApplication, EachGameHasItsOwnFoldersByTheXdgConvention) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("XDG_CACHE_HOME", "not/absolute", 1);
    const DesktopApplication application("story", "A Story");
    EXPECT_EQ(application.info()._data_folder, "/data/tilewright/story");
    EXPECT_EQ(application.info()._cache_folder, "/home/ada/.cache/tilewright/story");
}

} // namespace
} // namespace tw
