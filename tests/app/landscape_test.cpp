/*
 * Plays the same short game twice, once in a window of exactly the column's size and once in a
 * wider one, and compares what the driver reports and draws. Each run returns its state and
 * picture by value, so both outlive the game they came from. Positions in the wide window must be
 * those of the narrow one shifted by a fixed offset, and sizes must not change.
 */
#include "engine/render/bitmap.h"
#include "play/board_test.h"

namespace tw {
namespace {

/// A window wider than 3:4 shows the game in a column in its middle, and the driver plays the very scene of it.
class Landscape : public BoardTest {
protected:
    static constexpr IVec2 window{1000, 700};
    /// Three quarters of its height, in the middle.
    static constexpr IVec2 column{525, 700};
    // 700 × 3/4 is 525, and half of the 475 left over is 237.5, which becomes 237 whole pixels.
    static constexpr Vec2 to_window{237.0F, 0.0F};

    struct Seen {
        DriverState _state;
        Bitmap _picture;
    };

    Seen play_in(IVec2 size) {
        _options._size = size;
        enter("sums-place");
        const std::vector<DriverState::Cell> spares = state()._board->_outside;
        player().drag_to_cell(spares.front()._at, {1, 1});
        driver().wait(2s);
        Seen seen{state(), driver().shot()};
        quit();
        // The saved progress goes after quitting, so the second run starts from the same state as
        // the first.
        std::filesystem::remove_all(_data_folder.path());
        return seen;
    }
};

TEST_F(Landscape, TheDriverShowsTheColumnThatTheWindowShowsAndCountsFromTheWindowsCorner) {
    const Seen narrow = play_in(column);
    const Seen wide = play_in(window);

    ASSERT_EQ(wide._state._controls.size(), narrow._state._controls.size());
    for (std::size_t index = 0; index < wide._state._controls.size(); ++index) {
        const DriverState::Control& control = wide._state._controls[index];
        SCOPED_TRACE(control._id);
        EXPECT_EQ(control._rect._min, narrow._state._controls[index]._rect._min + to_window);
        EXPECT_EQ(control._rect._size, narrow._state._controls[index]._rect._size);
    }
    const std::vector<DriverState::Cell>& spares = wide._state._board->_outside;
    ASSERT_EQ(spares.size(), narrow._state._board->_outside.size());
    for (std::size_t index = 0; index < spares.size(); ++index) {
        EXPECT_EQ(spares[index]._at, narrow._state._board->_outside[index]._at + to_window);
        EXPECT_GT(spares[index]._at.x, to_window.x);
        EXPECT_LT(spares[index]._at.x, to_window.x + static_cast<float>(column.x));
    }
    EXPECT_EQ(wide._state._board->_cells[1][1]._at, narrow._state._board->_cells[1][1]._at + to_window);

    ASSERT_EQ(wide._picture._size, window);
    for (const int y : {0, 350, 699}) {
        // The left bar is columns 0 to 236, and 236 mirrors to 763, inside the right bar that
        // starts at 237 + 525 = 762.
        for (const int x : {0, 236}) {
            EXPECT_EQ(wide._picture.pixel({x, y}), wide._picture.pixel({999 - x, y})) << "a bar on either side";
        }
        for (int x = 0; x < column.x; ++x) {
            ASSERT_EQ(wide._picture.pixel({x + static_cast<int>(to_window.x), y}), narrow._picture.pixel({x, y}))
                << x << " " << y;
        }
    }
}

} // namespace
} // namespace tw
