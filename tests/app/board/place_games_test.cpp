#include "core/levels/levels_manager.h"
#include "play/board_test.h"

namespace tw {
namespace {

class PlaceGame : public BoardTest, public testing::WithParamInterface<std::string> {};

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

INSTANTIATE_TEST_SUITE_P(Shipped, PlaceGame,
                         testing::Values("sums-place", "words-place", "lines-place", "groups-place"), name_as_test);

} // namespace
} // namespace tw
