#include "board/gestures/board_gestures.h"
#include "board/model/board_logical_state.h"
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

    /// The last level of the hardest mode, at full difficulty, has the most spare tiles.
    void enter_the_longest_level() {
        enter(GetParam(), 1.0F);
        LevelsManager& levels = *components()._levels_manager;
        levels.level_create(GameMode::GAME_MODE_LAST,
                            static_cast<int>(levels.level_get_amount(GameMode::GAME_MODE_LAST)) - 1, false);
        driver().step();
    }

    /// Where the board stands and how large it is: the middles of the first and the last cell of its frame.
    [[nodiscard]] std::pair<Vec2, Vec2> frame_corners() const {
        const DriverState seen = state();
        return {seen._board->_cells.front().front()._at, seen._board->_cells.back().back()._at};
    }

    static void expect_same_place(const std::pair<Vec2, Vec2>& seen, const std::pair<Vec2, Vec2>& expected) {
        EXPECT_LE(glm::distance(seen.first, expected.first), 2.0F);
        EXPECT_LE(glm::distance(seen.second, expected.second), 2.0F);
    }

    /// Each face shows whole below the board's frame and beside every other, none covering another.
    void expect_spare_tiles_apart_below_the_board_and_inside_the_window() const {
        const float below_board = state()._board->_cells.back().front()._at.y;
        const Vec2 column{board().scene().screen()._size};
        const Rect window{driver().from_scene({0.0F, column.y}), column};
        for (const TileData& spare : board()._outside_tiles_list) {
            SCOPED_TRACE(spare._tile_state->serialize());
            const Rect seen = face(*spare._tile_control);
            EXPECT_GT(seen._min.y, below_board);
            EXPECT_TRUE(window.contains(seen._min) && window.contains(seen.max()));
            for (const TileData& other : board()._outside_tiles_list) {
                EXPECT_TRUE(&other == &spare || face(*other._tile_control).intersection(seen).is_empty());
            }
        }
    }

    /// A finger that presses a spare tile's face near its corners takes that tile, and gives it back to its place.
    void expect_each_spare_tile_picked_up_right_to_its_edges() const {
        for (const Vec2 corner : {Vec2{-0.45F}, Vec2{0.45F}}) {
            for (const TileData& spare : std::vector<TileData>{board()._outside_tiles_list}) {
                const Vec2 finger = face(*spare._tile_control).center() + face(*spare._tile_control)._size * corner;
                SCOPED_TRACE(fmt::format("{} at {} {}", spare._tile_state->serialize(), finger.x, finger.y));
                driver().down(finger);
                driver().move(player().finger_for_drag(finger));
                EXPECT_TRUE(board().gestures().is_dragging(*spare._tile_control));
                driver().up(player().finger_for_drag(finger));
                driver().wait(0.5s);
            }
        }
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
    enter_the_longest_level();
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
    enter_the_longest_level();
    const std::map<int, SpareLine> lines = spare_lines();
    ASSERT_GE(lines.size(), 2U);
    const auto [fewest, most] =
        std::ranges::minmax(lines | std::views::values | std::views::transform(&SpareLine::_tiles));
    EXPECT_LE(most - fewest, 1);
    for (const auto& [y, line] : lines) {
        EXPECT_NEAR((line._left + line._right) * 0.5F, middle_of_board(), 1.0F) << "the line at " << y;
    }
}

/// Every tile that stood loose on the board is let go where no cell takes it. The board stays where the player found
/// it, so that the next tile is picked up where it was seen, and the spare tiles stand closer and smaller where the
/// window has no room for their usual lines.
TEST_P(PlaceGame, TilesDroppedWhereNoCellTakesThemJoinTheSpareTilesAndTheBoardCanStillBeWon) {
    for (const IVec2 window : {IVec2{540, 960}, IVec2{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        _options._size = window;
        enter_the_longest_level();
        const std::pair<Vec2, Vec2> found = frame_corners();
        std::vector<IVec2> loose;
        for (const IVec2 cell : board().board().find_all_movable_tiles()) {
            if (!board().board_data_tile_control_get(cell)->position_in_outside_list()) {
                loose.push_back(cell);
            }
        }
        ASSERT_GE(loose.size(), 2U) << picture();
        const float first_pitch = player().at({1, 1}).x - player().at({0, 1}).x;
        const Vec2 just_above_the_top_row = player().at({1, 0}) - Vec2{0.0F, first_pitch * 0.4F};
        for (std::size_t index = 0; index < loose.size(); ++index) {
            const Vec2 drop = index == 0 ? just_above_the_top_row : player().at({0, 2});
            SCOPED_TRACE(fmt::format("tile {} dropped at {} {}", index, drop.x, drop.y));
            const std::string text = board().board().board_get_tile(loose[index])->serialize();
            const std::size_t spares = state()._board->_outside.size();
            driver().drag(player().at(loose[index]), player().finger_for_drag(drop));
            driver().wait(1s);

            const DriverState seen = state();
            ASSERT_EQ(seen._board->_outside.size(), spares + 1);
            expect_same_place(frame_corners(), found);
            EXPECT_TRUE(std::ranges::any_of(seen._board->_outside,
                                            [&](const DriverState::Cell& spare) { return spare._text == text; }));
            expect_spare_tiles_apart_below_the_board_and_inside_the_window();
        }
        expect_each_spare_tile_picked_up_right_to_its_edges();
        // A narrower window leaves the lines less room, and the first one more again, though it changes while the
        // board is hidden behind another window.
        driver().resize(IVec2{window.x * 3 / 4, window.y});
        driver().step(3);
        expect_spare_tiles_apart_below_the_board_and_inside_the_window();
        press("game/settings");
        driver().resize(window);
        driver().step(3);
        press("settings/back");
        expect_spare_tiles_apart_below_the_board_and_inside_the_window();
        ASSERT_TRUE(player().win_by_drags()) << picture();
        driver().step(2);
        EXPECT_TRUE(state()._level->_is_won);
        // Each tile that went back onto the board has its full size there.
        expect_at_rest();
        quit();
        std::filesystem::remove_all(_data_folder.path());
    }
}

/// A window of another shape is no move of the player's: the board takes its shape as a level started in it would.
TEST_P(PlaceGame, AResizedWindowFitsTheBoardAsALevelStartedInIt) {
    for (const IVec2 size : {IVec2{768, 960}, IVec2{540, 760}}) {
        SCOPED_TRACE(size.x);
        enter_the_longest_level();
        driver().resize(size);
        driver().step(3);
        const std::pair<Vec2, Vec2> resized = frame_corners();
        restart();
        driver().step(3);
        expect_same_place(frame_corners(), resized);
        quit();
        std::filesystem::remove_all(_data_folder.path());
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlaceGame,
                         testing::Values("sums-place", "words-place", "lines-place", "groups-place"), name_as_test);

} // namespace
} // namespace tw
