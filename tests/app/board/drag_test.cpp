/*
 * Drags tiles and boosters with a simulated finger and checks where they land, what they strike
 * and where they go when no cell takes them. The first tests move tiles between the board and the
 * list of spare tiles outside it, also across a restart or a change of the window in mid-drag. The
 * Strike fixture offers boosters instead and compares the tiles marked during a drag with those
 * removed on release. A drag is a press, one or more moves and a release, and many tests then wait
 * a second for the tile to slide to its place before they compare positions.
 */
#include "board/model/tile_state.h"
#include "core/levels/levels_manager.h"
#include "core/save/format/booster_type.h"
#include "engine/render/sprite_renderer.h"
#include "play/board_test.h"
#include "presentation/appearance/board_background_control.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace tw {
namespace {

using Drag = BoardTest;

TEST_F(Drag, ATileLandsOnTheNearestFreeCellThatThePreviewShowed) {
    enter("sums-place");
    lay("| 1 2 3 . |\n| 4 5 6 7 |");
    // The cell aimed at holds the 3. The nearest free one is {4, 1}, one step to the right.
    const Vec2 over_taken_cell = player().finger_for_drag(player().at({3, 1}));
    driver().down(player().at({1, 2}));
    driver().move(over_taken_cell);
    EXPECT_TRUE(board().background().position_indication_internal_is_exist({4, 1}));

    driver().up(over_taken_cell);
    driver().wait(1s);
    EXPECT_EQ(picture(), "1 2 3 4 / . 5 6 7");
    EXPECT_FALSE(board().background().position_indication_internal_is_exist({4, 1}));
    // Press, move and release together count as one touch.
    EXPECT_EQ(touches(), 1);
    expect_at_rest();
}

TEST_F(Drag, TheTileKeepsUpWithAMovingFinger) {
    enter("sums-place");
    lay("| 1 . . . . |");
    const Vec2 start = player().at({1, 1});
    // The way from column 1 to column 5 in twentieths, a fifth of a cell a frame. Ten such moves
    // bring the finger to column 3, and the tile may lag behind by no more than 0.15.
    const Vec2 step = (player().at({5, 1}) - start) / 20.0F;
    driver().down(start);
    for (int frame = 1; frame <= 10; ++frame) {
        driver().move(start + step * static_cast<float>(frame));
    }
    EXPECT_NEAR(tile({1, 1}).node().local_position().x, position_in_board_to_local_position({3, 1}).x, 0.15F);
}

TEST_F(Drag, WithoutAFreeCellNearbyATileLeavesTheBoardAndCanComeBack) {
    enter("sums-place");
    lay("| 1 2 3 4 |\n| 5 6 7 8 |");
    // The whole board is taken, and the cell the tile came from is three columns away, too far to
    // count as nearby. The tile therefore joins the outside list.
    player().drag_to_cell(player().at({1, 1}), {4, 2});
    EXPECT_EQ(picture(), ". 2 3 4 / 5 6 7 8");
    ASSERT_EQ(state()._board->_outside.size(), 1U);

    // It slides under the board, where the spare tiles wait.
    driver().wait(1s);
    const Vec2 spare = state()._board->_outside.front()._at;
    // In window coordinates y grows downwards, so a larger y than that of the last row is below
    // the board.
    EXPECT_GT(spare.y, state()._board->_cells.back().front()._at.y);
    player().drag_to_cell(spare, {1, 1});
    EXPECT_EQ(picture(), "1 2 3 4 / 5 6 7 8");
    driver().wait(1s);
    expect_at_rest();
}

TEST_F(Drag, ASpareTileThatNoCellTakesSlidesBackToItsPlaceInTheList) {
    enter("words-place");
    const DriverState::Cell spare = state()._board->_outside.front();
    // Five pixels from the top edge of the window no cell is near enough to take the tile.
    driver().drag(spare._at, player().finger_for_drag({spare._at.x, 5.0F}));
    driver().wait(1s);
    EXPECT_EQ(state()._board->_outside.front()._text, spare._text);
    EXPECT_LT(glm::distance(state()._board->_outside.front()._at, spare._at), 1.0F);
    EXPECT_EQ(touches(), 1);
}

TEST_F(Drag, ATileCannotBeLostBeyondTheWindow) {
    enter("sums-place");
    lay("| 1 2 |");
    // Lets go of the tile 900 pixels to the left of the window.
    driver().drag(player().at({1, 1}), {-900.0F, 600.0F});
    driver().wait(1s);
    const Vec2 spare = state()._board->_outside.at(0)._at;
    // The extra parentheses are needed: the preprocessor would split the macro's argument at a
    // comma inside braces.
    EXPECT_TRUE((Rect{Vec2{0.0F}, Vec2{_options._size}}.contains(spare)));
    player().drag_to_cell(spare, {1, 1});
    EXPECT_EQ(picture(), "1 2");
}

TEST_F(Drag, ARestartInMidDragDropsNothingOnTheNextBoard) {
    enter("words-place");
    driver().down(state()._board->_outside.front()._at);
    driver().move(player().at({2, 2}));
    // The finger is still down here. The moves and the release that follow belong to a drag whose
    // board is gone, and must neither place a tile nor count as a touch.
    restart();
    const std::string fresh = picture();
    driver().move(player().at({1, 1}));
    driver().up(player().at({1, 1}));
    driver().wait(1s);
    EXPECT_EQ(picture(), fresh);
    EXPECT_EQ(touches(), 0);
    expect_at_rest();
    // Winning the new board by drags shows that the abandoned one has left no tile or cell locked.
    EXPECT_TRUE(player().win_by_drags());
}

TEST_F(Drag, TheBlanksLeftOutsideFlyIntoTheGapsOfAWonBoard) {
    enter("sums-place");
    lay("| 1 = 1 2 |");
    driver().drag(player().at({4, 1}), player().finger_for_drag(player().off_the_board()));
    driver().wait(1s);
    // The row now reads 1 = 1 with a gap at the end, and the spare 2 still keeps it from being
    // won.
    ASSERT_FALSE(state()._level->_is_won);

    // Turns the spare 2 into a blank in place, so that nothing of value is left outside.
    TileControl& spare = *board()._outside_tiles_list.at(0)._tile_control;
    *spare.get_state_for_read_only() = TileState{TileType::tile_blank, -1, "", false, false, {}, {-1, -1}};
    // Putting the 1 back on its own cell changes nothing on the board, but the release makes the
    // game judge it again. The blank then has to fly into the gap at {4, 1}.
    player().drag_to_cell(player().at({1, 1}), {1, 1});
    driver().wait(1.1s);
    EXPECT_TRUE(state()._level->_is_won);
    EXPECT_EQ(spare.node().local_position(), position_in_board_to_local_position({4, 1}));
}

TEST_F(Drag, TheOutsideListStaysOnTheScreenWhenTheWindowGetsNarrower) {
    // Set before the game is entered, so that the list is first laid out for the wide window.
    _options._size = {768, 1024};
    enter("words-place", 1.0F);
    components()._levels_manager->level_create(GameMode::GAME_MODE_LAST, 0, false);
    driver().resize(IVec2{400, 1024});
    driver().step(3);
    const DriverState seen = state();
    for (const DriverState::Cell& spare : seen._board->_outside) {
        EXPECT_TRUE((Rect{Vec2{0.0F}, {400.0F, 1024.0F}}.contains(spare._at))) << spare._text;
    }
}

TEST_F(Drag, ASpareTileInTheFingerStaysThereWhenTheWindowChangesAndThenTakesItsNewPlace) {
    // With this many spare tiles, a wider window takes fewer lines.
    _options._size = {768, 1024};
    enter("words-place", 1.0F);
    components()._levels_manager->level_create(GameMode::GAME_MODE_LAST, 0, false);
    driver().step();
    TileControl& spare = *board()._outside_tiles_list.back()._tile_control;
    const Vec2 finger = state()._board->_outside.back()._at;
    // Kept for comparison: the test means something only if the list really gives the tile another
    // place.
    const std::optional<Vec3> old_place = spare.position_in_outside_list();
    driver().down(finger);
    driver().move(finger + Vec2{0.0F, 40.0F});
    // Ten frames let the tile finish rising before its height is taken as the reference.
    driver().step(10);
    const float lifted = spare.node().local_position().z;
    // Lifted tiles have a negative z.
    ASSERT_LT(lifted, -0.5F);

    // Wider than the column of any window, whose camera would keep the lines as they are: the scene itself, to have
    // the list laid out anew while the finger holds a tile.
    board().scene().set_screen({._size = {1200, _options._size.y}});
    // Had the new layout sent the held tile to its place, z would already drift away from the
    // lifted height within these frames.
    for (int frame = 0; frame < 4; ++frame) {
        driver().step();
        EXPECT_NEAR(spare.node().local_position().z, lifted, 0.05F) << frame;
    }
    ASSERT_NE(spare.position_in_outside_list(), old_place);
    driver().up(finger + Vec2{0.0F, 40.0F});
    driver().wait(1s);
    // The release must use the place from the new layout, not the one the tile was picked up from.
    EXPECT_EQ(spare.node().local_position(), spare.position_in_outside_list());
    EXPECT_FALSE(spare.lock_for_touch_is_locked());
}

// Boosters are offered as tiles outside the board and dropped on a cell. The helpers list cells in
// one common order, so that marked, struck and emptied ones can be compared directly.
class Strike : public BoardTest {
protected:
    // The tile's value is the number of the booster type and its text a b with that number, so
    // type 0 gives b0. Returns where the finger can pick it up.
    [[nodiscard]] Vec2 offer_booster(BoosterType type) const {
        const int value = static_cast<int>(type);
        return offer({TileType::tile_booster, value, fmt::format("b{}", value), false, false, {-1, -1}, {}});
    }

    void drop(BoosterType type, IVec2 cell) const { player().drag_to_cell(offer_booster(type), cell); }

    // Row first, then column: {3, 1} comes before {1, 2}. Sorting and the set difference further
    // down must share this order.
    static constexpr auto reading_order = [](IVec2 cell) { return std::pair{cell.y, cell.x}; };

    /// The cells of the board whose tiles pass, row by row.
    [[nodiscard]] std::vector<IVec2> cells_of(const std::function<bool(const TileControl&)>& is_wanted) const {
        std::vector<IVec2> cells;
        for (const TileControl* tile : board()._tiles_list) {
            // The list also holds the tiles that wait outside, which have no cell to report.
            if (!tile->is_outside() && is_wanted(*tile)) {
                cells.push_back(tile->position_in_board());
            }
        }
        std::ranges::sort(cells, {}, reading_order);
        return cells;
    }
    /// Those that show that they would be struck.
    [[nodiscard]] std::vector<IVec2> marked() const {
        return cells_of([](const TileControl& tile) { return tile.parts()._strike_mark.is_enabled(); });
    }
    [[nodiscard]] std::vector<IVec2> taken() const {
        // Tiles with the border value stand for empty cells and are left out.
        return cells_of(
            [](const TileControl& tile) { return !tile.get_state_for_read_only()->tile_value_is_border(); });
    }
};

TEST_F(Strike, EachBoosterRemovesAndScoresWhatItReaches) {
    struct Case {
        BoosterType _type;
        IVec2 _cell;
        std::string _left;
        int _points;
    };
    enter("dice-duel");
    // A die gives its value plus one, and a rival's die twice that, so the 4 of the rival alone
    // gives 10. Around {2, 2} the bunch takes 0 1 2, the rival's 4, the 5 and 1 2 3: 6 + 10 + 6 +
    // 9 = 31. The middle line gives 10 + 6 + 1 = 17, and the last column 4 + 1 + 5 = 10.
    for (const auto& [type, cell, left, gain] : {
             Case{BoosterType::remove_one, {1, 2}, "0 1 2 3 / . . 5 0 / 1 2 3 4", 10},
             Case{BoosterType::remove_bunch_close, {2, 2}, ". . . 3 / . . . 0 / . . . 4", 31},
             Case{BoosterType::remove_line, {2, 2}, "0 1 2 3 / . . . . / 1 2 3 4", 17},
             Case{BoosterType::remove_column, {4, 3}, "0 1 2 . / *4o . 5 . / 1 2 3 .", 10},
         }) {
        SCOPED_TRACE(to_string(type));
        lay("| 0 1 2 3 |\n| *4o . 5 0 |\n| 1 2 3 4 |");
        const int before = points();
        // Counted before the booster is offered, so an equal number after the drop means that it
        // was used up.
        const std::size_t outside = board()._outside_tiles_list.size();
        drop(type, cell);
        EXPECT_EQ(picture(), left);
        EXPECT_EQ(points() - before, gain);
        EXPECT_EQ(board()._outside_tiles_list.size(), outside);
        driver().wait(1s);
        expect_at_rest();
    }
}

TEST_F(Strike, ABoosterStrikesOnlyTheCellUnderItAndIsKeptWhenThatTakesNothing) {
    struct Case {
        BoosterType _type;
        IVec2 _aim;
        IVec2 _hit;
        std::string _left;
    };
    enter("sevens");
    // Each aim strikes nothing, though the cells beside it reach a die.
    for (const auto& [type, aim, hit, left] : {
             Case{BoosterType::remove_one, {2, 2}, {3, 1}, ". . . / . . . / 1 . 1"},
             Case{BoosterType::remove_bunch_close, {1, 1}, {2, 1}, ". . . / . . . / 1 . 1"},
             Case{BoosterType::remove_line, {1, 2}, {2, 3}, ". . 1 / . . . / . . ."},
             Case{BoosterType::remove_column, {2, 1}, {3, 2}, ". . . / . . . / 1 . ."},
         }) {
        SCOPED_TRACE(to_string(type));
        lay("| . . 1 |\n| . . . |\n| 1 . 1 |");
        static_cast<void>(offer_booster(type));
        TileControl& booster = *board()._outside_tiles_list.back()._tile_control;
        // Outside the three columns and above the first row, so the waiting booster covers no cell
        // that is aimed at. Being its place in the list, it is also where a refused booster
        // returns to.
        constexpr IVec2 waiting{4, 0};
        booster.position_in_outside_list_set(position_in_board_to_local_position(waiting));
        // This count includes the booster: unchanged after the miss, one less after the hit.
        const std::size_t outside = board()._outside_tiles_list.size();
        const int before = points();

        player().drag_to_cell(player().at(waiting), aim);
        EXPECT_EQ(picture(), ". . 1 / . . . / 1 . 1");
        EXPECT_EQ(points(), before);
        ASSERT_EQ(board()._outside_tiles_list.size(), outside) << "it is used up";
        driver().wait(1s);
        EXPECT_EQ(booster.node().local_position(), booster.position_in_outside_list());

        player().drag_to_cell(player().at(waiting), hit);
        EXPECT_EQ(picture(), left);
        EXPECT_EQ(board()._outside_tiles_list.size(), outside - 1);
    }
}

TEST_F(Strike, WhileItIsHeldTheTilesThatItWouldStrikeShowIt) {
    struct Case {
        BoosterType _type;
        IVec2 _aim;
        std::vector<IVec2> _struck;
    };
    enter("sevens");
    // The struck cells are listed in reading order, and empty ones in reach are left out: around
    // {1, 1} the bunch covers {1, 2} too, but nothing lies there.
    for (const auto& [type, aim, struck] : {
             Case{BoosterType::remove_one, {2, 2}, {{2, 2}}},
             Case{BoosterType::remove_one, {1, 2}, {}},
             Case{BoosterType::remove_bunch_close, {1, 1}, {{1, 1}, {2, 1}, {2, 2}}},
             Case{BoosterType::remove_line, {2, 3}, {{1, 3}, {3, 3}}},
             Case{BoosterType::remove_column, {3, 1}, {{3, 2}, {3, 3}}},
         }) {
        SCOPED_TRACE(fmt::format("{} at {} {}", to_string(type), aim.x, aim.y));
        lay("| 1 2 . |\n| . 3 4 |\n| 5 . 1 |");
        const Vec2 from = offer_booster(type);
        const Vec2 over = player().finger_for_drag(player().at(aim));
        driver().down(from);
        // Twelve small moves take the booster across other cells on its way. Marks set there must
        // be gone again when it stops over the aim.
        for (int frame = 1; frame <= 12; ++frame) {
            driver().move(from + (over - from) * static_cast<float>(frame) / 12.0F);
        }
        driver().step(3);
        EXPECT_EQ(marked(), struck);

        // Taken while the booster is still held, so the difference to the board after the release
        // is exactly what it struck.
        const std::vector<IVec2> held = taken();
        driver().up(over);
        driver().wait(1s);
        std::vector<IVec2> emptied;
        // Works on sorted ranges, which cells_of delivers.
        std::ranges::set_difference(held, taken(), std::back_inserter(emptied), std::ranges::less{}, reading_order,
                                    reading_order);
        EXPECT_EQ(emptied, struck);
        EXPECT_TRUE(marked().empty());
    }
}

TEST_F(Strike, AHammerWithNothingToHitIsKept) {
    enter("sevens");
    lay("| . . . 1 |\n| . . . . |");
    const std::size_t outside = board()._outside_tiles_list.size();
    drop(BoosterType::remove_one, {1, 2});
    EXPECT_EQ(picture(), ". . . 1 / . . . .");
    // One more than before, as the count was taken before the hammer was offered and the hammer is
    // still there.
    EXPECT_EQ(board()._outside_tiles_list.size(), outside + 1);
}

TEST_F(Strike, ABoosterThatStrikesNothingIsRefusedAndTheDragEnds) {
    enter("sevens");
    lay("| 1 . . |");
    // This type has no cells to strike, unlike the other boosters dropped here.
    static_cast<void>(offer_booster(BoosterType::double_points));
    TileControl& refused = *board()._outside_tiles_list.back()._tile_control;
    // Out of the way of the next tile offered.
    constexpr IVec2 waiting{4, 0};
    refused.position_in_outside_list_set(position_in_board_to_local_position(waiting));
    player().drag_to_cell(player().at(waiting), {1, 1});
    // The refusal is logged as one error, which is taken out of the log here.
    EXPECT_EQ(_log.take_errors().size(), 1U);
    // It goes back where it waited, rather than stay lifted over the cell.
    driver().wait(1s);
    EXPECT_EQ(refused.node().local_position(), refused.position_in_outside_list());
    // A drag that had not ended would keep this next die from being picked up and placed.
    player().drag_to_cell(offer({"2", {}}), {3, 1});
    EXPECT_EQ(picture(), "1 . 2");
}

TEST_F(Strike, RemovingATurningDieReleasesItsCell) {
    enter("sevens");
    lay("| 0 0 0 |\n| . . . |");
    // Ten frames are enough for the three 0s to become a 1 at {1, 1}, but not for its turn to end.
    driver().step(10);
    ASSERT_EQ(picture(), "1 . . / . . .");
    drop(BoosterType::remove_one, {1, 1});
    driver().step(10);
    EXPECT_EQ(picture(), ". . . / . . .");
    // Just a few frames after the removal, no lock of the interrupted turn may remain on the cell.
    expect_at_rest();
}

} // namespace
} // namespace tw
