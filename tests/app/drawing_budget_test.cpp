/*
 * Draws the scene of a running game into an offscreen window and holds the number of draw calls to
 * a limit.
 */
#include "engine/render/renderer.h"
#include "platform/window.h"
#include "play/game_test.h"

namespace tw {
namespace {

using DrawingBudgetTest = GameTest;

TEST_F(DrawingBudgetTest, TheLargestBoardTakesAtMostEightyDrawCalls) {
    launch("numbers");
    press("main/play_3");
    close_popups();
    driver().wait(5s);
    ASSERT_EQ(state()._window, "game");

    const Window window{{._size = _options._size, ._is_offscreen = true}};
    Renderer renderer;
    // The count is read after this single draw, so it covers one frame.
    renderer.draw(driver().session().scene());
    EXPECT_LE(renderer.draw_call_count(), 80);
}

} // namespace
} // namespace tw
