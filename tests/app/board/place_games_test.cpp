#include "core/levels/levels_manager.h"
#include "play/board_test.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>

namespace tw {
namespace {

class PlaceGame : public BoardTest, public testing::WithParamInterface<std::string> {
protected:
    struct SpareLine {
        float _left, _right;
        int _tiles;
    };

    /// The lines of the outside list, by their height on the screen.
    [[nodiscard]] std::map<int, SpareLine> spare_lines() const {
        const DriverState seen = state();
        std::map<int, SpareLine> lines;
        for (const DriverState::Cell& spare : seen._board->_outside) {
            const int y = static_cast<int>(std::lround(spare._at.y));
            auto [found, is_new] = lines.try_emplace(y, SpareLine{spare._at.x, spare._at.x, 0});
            found->second = {std::min(found->second._left, spare._at.x), std::max(found->second._right, spare._at.x),
                             found->second._tiles + 1};
        }
        return lines;
    }

    [[nodiscard]] float middle_of_board() const {
        const std::vector<DriverState::Cell> frame_row = state()._board->_cells.front();
        return (frame_row.front()._at.x + frame_row.back()._at.x) * 0.5F;
    }
};

TEST_P(PlaceGame, IsWonByDragsAtTheLowestAndTheHighestDifficulty) {
    for (const float difficulty : {0.0F, 1.0F}) {
        SCOPED_TRACE(difficulty);
        enter(GetParam(), difficulty);
        const int level = state()._level->_id;
        ASSERT_FALSE(state()._level->_is_won);
        ASSERT_TRUE(player().win_by_drags()) << picture();
        driver().step(2);
        EXPECT_TRUE(state()._level->_is_won);

        driver().wait(8s);
        close_popups();
        EXPECT_EQ(state()._level.value()._id, level + 1);
        expect_at_rest();
    }
}

TEST_P(PlaceGame, TheLongestOutsideListIsOnTheScreenAndCanBePlaced) {
    enter(GetParam(), 1.0F);
    LevelsManager& levels = *components()._levels_manager;
    const int last = static_cast<int>(levels.level_get_amount(GameMode::GAME_MODE_LAST)) - 1;
    levels.level_create(GameMode::GAME_MODE_LAST, last, false);
    driver().step();
    const Rect screen{Vec2{0.0F}, Vec2{_options._size}};
    const Vec2 half_tile = (player().at({1, 1}) - player().at({0, 0})) * 0.5F;
    const DriverState seen = state();
    for (const DriverState::Cell& spare : seen._board->_outside) {
        EXPECT_TRUE(screen.contains(spare._at - half_tile) && screen.contains(spare._at + half_tile)) << spare._text;
    }
    EXPECT_TRUE(player().win_by_drags()) << picture();
}

TEST_P(PlaceGame, EachLineOfSpareTilesStandsInTheMiddleUnderTheBoard) {
    enter(GetParam(), 0.0F);
    const std::map<int, SpareLine> lines = spare_lines();
    ASSERT_FALSE(lines.empty());
    for (const auto& [y, line] : lines) {
        EXPECT_NEAR((line._left + line._right) * 0.5F, middle_of_board(), 1.0F) << "the line at " << y;
    }
}

TEST_P(PlaceGame, ManySpareTilesShareTheirLinesEvenly) {
    enter(GetParam(), 1.0F);
    LevelsManager& levels = *components()._levels_manager;
    levels.level_create(GameMode::GAME_MODE_LAST,
                        static_cast<int>(levels.level_get_amount(GameMode::GAME_MODE_LAST)) - 1, false);
    driver().step();
    const std::map<int, SpareLine> lines = spare_lines();
    ASSERT_GE(lines.size(), 2U);
    const auto [fewest, most] =
        std::ranges::minmax(lines | std::views::values | std::views::transform(&SpareLine::_tiles));
    EXPECT_LE(most - fewest, 1);
    for (const auto& [y, line] : lines) {
        EXPECT_NEAR((line._left + line._right) * 0.5F, middle_of_board(), 1.0F) << "the line at " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlaceGame,
                         testing::Values("sums-place", "words-place", "lines-place", "groups-place"), name_as_test);

} // namespace
} // namespace tw
