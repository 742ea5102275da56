/*
 * Checks the column that a window of a given size shows, in whole pixels.
 */
#include "platform/game_loop.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Viewport, AWindowWiderThanThreeQuartersOfItsHeightShowsACentredColumn) {
    struct Case {
        IVec2 _window;
        IVec2 _offset;
        IVec2 _size;
    };
    // A height of 700 allows a width of 525. In a window 1000 wide 475 pixels are left over, and
    // half of that is rounded down to 237. A window without width still gets a column one pixel
    // wide.
    for (const auto& [window, offset, size] : std::initializer_list<Case>{
             {{540, 960}, {0, 0}, {540, 960}},
             {{768, 1024}, {0, 0}, {768, 1024}},
             {{1000, 700}, {237, 0}, {525, 700}},
             {{1001, 700}, {238, 0}, {525, 700}},
             {{526, 700}, {0, 0}, {526, 700}},
             {{0, 700}, {0, 0}, {1, 700}},
         }) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        const Viewport column = Viewport::within(window);
        EXPECT_EQ(column._offset, offset);
        EXPECT_EQ(column._size, size);
    }
}

} // namespace
} // namespace tw
