/*
 * Plays small boards of dice through the test driver and compares the resulting picture, score and
 * events with the rules for merging, pushing, winning and scoring. A test enters a game, lays a
 * board from text, drags an offered die or just lets time pass, and reads the board back as rows
 * joined by slashes. Groups that are already complete when laid merge without a move, so many
 * tests only lay and settle. In the pictures a star marks an immovable die and a trailing o one of
 * the rival's.
 */
#include "board/model/board_logical_state.h"
#include "board/model/die_int_value.h"
#include "board/mutations/mutation_system.h"
#include "board/score_counter.h"
#include "board/tiles/die_orientation.h"
#include "core/events/vfx_events.h"
#include "core/levels/levels_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "play/board_test.h"
#include "presentation/appearance/board_background_control.h"

#include <algorithm>

namespace tw {
namespace {

class Dice : public BoardTest {
protected:
    // Six seconds cover a merge, the turn after it and any chain in these tests. The check
    // afterwards then fails if something is still moving or locked.
    void settle() const {
        driver().wait(6s);
        expect_at_rest();
    }

    [[nodiscard]] bool shows_face(IVec2 cell, int value, bool is_dice_war) const {
        const Quat rotation = tile(cell).parts()._mesh_renderer.node().rotation();
        // A quaternion and its negative are the same rotation, hence the absolute value. A product
        // above 0.9999 means less than about 1.7 degrees apart, and one matching orientation out
        // of those allowed for the value is enough.
        const auto is_shown = [&](Vec3 angles) { return std::abs(glm::dot(from_euler(angles), rotation)) > 0.9999F; };
        return std::ranges::any_of(die_orientations(tile_value_to_die_mesh_index(value, is_dice_war), value), is_shown);
    }

    /// A rival's die on a spawn cell, with one of its dice below it, beside a row that merges in the rival's favour.
    void lay_push() {
        // The three 0s in the middle row merge in the rival's favour. The spawn cell is {1, 1},
        // filled by the next line, so its column reads 5, 4, free cell: a push moves both dice
        // down by one.
        lay("| @ _ _ _ _ |\n| *4o _ *0o *0o 0 |\n| . _ . . . |");
        put({1, 1}, "immovable_5o");
    }
};

TEST_F(Dice, ADroppedDieMergesWhereItLandsAndChainsOnceItHasTurned) {
    enter("sevens");
    lay("| 0 0 . 1 |\n| . . 1 . |");
    const int before = points();
    player().drag_to_cell(offer({"0", {}}), {3, 1});
    driver().wait(1s);
    // The new 1 already touches two other 1s, but it is still turning and so does not count for a
    // group yet.
    EXPECT_EQ(picture(), ". . 1 1 / . . 1 .");
    settle();
    EXPECT_EQ(picture(), ". . 2 . / . . . .");
    // A die scores its value plus one: three 0s give 3, and the three 1s of the chain give 6.
    EXPECT_EQ(points() - before, 3 + 6);
}

TEST_F(Dice, TheLargestGroupMergesFirstAndUsesUpTwoDice) {
    enter("sevens");
    lay("| 0 0 0 . . |\n| . . . . . |\n| 3 3 3 3 . |");
    const auto texts = count<EventRisingText>();
    const auto destroyed = count<EventTileDestroy>();
    // Stops in the frame of the first merge, while the smaller group is still whole. The limit
    // keeps the loop finite if nothing merges.
    for (int frame = 0; frame < 10 && *destroyed == 0; ++frame) {
        driver().step();
    }
    EXPECT_EQ(picture(), "0 0 0 . . / . . . . . / 4 4 . . .");
    EXPECT_EQ(*texts, 4 + 1);
    settle();
    // Both merges cost two dice: four 3s left two 4s, and three 0s leave one 1. The pair of 4s is
    // too small to go on.
    EXPECT_EQ(picture(), "1 . . . . / . . . . . / 4 4 . . .");
}

TEST_F(Dice, ARisenDieComesToRestOnItsNewFace) {
    enter("sevens");
    // For value 1 the row is 0 . 0 and the third 0 is dropped between them, where the risen 1 has
    // to stay.
    for (int value = 1; value <= die_value_seven; ++value) {
        lay(fmt::format("| {0} . {0} |", value - 1));
        // The spin of the drop is still running when that of the merge begins.
        player().drag_to_cell(offer({std::to_string(value - 1), {}}), {2, 1});
        settle();
        EXPECT_TRUE(shows_face({2, 1}, value, false)) << picture();
    }
}

TEST_F(Dice, EveryDieOfABattleShowsItsFaceAfterASpin) {
    launch("conquest");
    components()._levels_manager->level_create(GameMode::SlidingLineOne, 0, false);
    lay("| . |");
    for (int value = 0; value <= die_value_highest; ++value) {
        put({1, 1}, std::to_string(value));
        // The turn takes half a second and the wait a whole one, so the rotation read is the final
        // one.
        tile({1, 1}).die_rotate_to(0.5s, {});
        driver().wait(1s);
        EXPECT_TRUE(shows_face({1, 1}, value, true)) << value;
    }
}

TEST_F(Dice, ThreeSevensWinBeforeTheyCanMerge) {
    enter("sevens");
    lay("| 6 . 6 |");
    const int before = points();
    player().drag_to_cell(offer({"6", {}}), {2, 1});
    driver().wait(0.5s);
    EXPECT_EQ(picture(), "6 6 6");
    EXPECT_TRUE(state()._level->_is_won);
    // Three dice of value 6 count seven each.
    EXPECT_EQ(points() - before, 21);
}

TEST_F(Dice, WhoGetsTheRisenDiceDependsOnWhoseWentIn) {
    enter("dice-duel");
    // The larger side gets the risen die, so two against one decides both ways. Four dice leave
    // two, and at two against two each side gets one.
    for (const auto& [row, result] : std::initializer_list<std::pair<const char*, const char*>>{
             {"| 0 0 0 . |", "1 . . ."},
             {"| 0 0 *0o . |", "1 . . ."},
             {"| 0 *0o *0o . |", "*1o . . ."},
             {"| 0 0 *0o *0o |", "1 *1o . ."},
         }) {
        lay(row);
        settle();
        EXPECT_EQ(picture(), result) << row;
    }
}

TEST_F(Dice, AMergeForTheRivalPushesItsLineInAndTheSpawnCellIsRefilled) {
    enter("dice-duel");
    lay_push();
    settle();
    // The value of the refilled spawn cell is left open, so the picture is compared from the
    // second cell on and the first is checked for its owner alone.
    EXPECT_TRUE(picture().ends_with("_ _ _ _ / *5o _ *1o . . / *4o _ . . .")) << picture();
    EXPECT_TRUE(TileState::tile_value_is_belong_to_opponent(board().board().board_get_tile({1, 1})));
}

TEST_F(Dice, APushThatThePlayersDieBlocksIsLost) {
    enter("dice-duel");
    lay_push();
    // Replaces the rival's 4 below the spawn cell with one of the player's, which does not give
    // way to the push.
    put({1, 2}, "4");
    settle();
    EXPECT_EQ(picture(), "*5o _ _ _ _ / 4 _ *1o . . / . _ . . .");

    // Clearing the way afterwards must not bring the push back: the 5 stays on the spawn cell.
    player().multi_slide({1, 2}, {{1, 3}});
    settle();
    EXPECT_EQ(picture(), "*5o _ _ _ _ / . _ *1o . . / 4 _ . . .");
}

TEST_F(Dice, ARestartAtAnyMomentOfAMergeOrAPushLeavesNothingOwedOrLocked) {
    enter("dice-duel");
    // The frame counts are dense at the start and reach 90, to interrupt the merge and the push at
    // different stages.
    for (const int frames : {1, 2, 3, 4, 5, 6, 8, 30, 90}) {
        SCOPED_TRACE(frames);
        lay_push();
        driver().step(frames);
        // The new board has just the spawn cell and a free one below. A push still owed from the
        // old board would move the 2 down.
        lay("| @ |\n| . |");
        put({1, 1}, "immovable_2o");
        driver().wait(2.5s);
        EXPECT_EQ(picture(), "*2o / .");
        expect_at_rest();
    }
}

TEST_F(Dice, ADraggedDieWarnsOfItsMergeOnlyWhileItIsHeld) {
    enter("dice-duel");
    lay("| . . . . |\n| *2o *2o . . |");
    const auto frame_color = [this] {
        return board().background().tile_background_control_get({1, 2})->_frame_sprite_renderer->color();
    };
    const Color at_rest = frame_color();
    driver().down(offer({"2", {}}));
    // Cell {3, 2} is beside the pair of 2s, so the frame behind them changes colour. From {4, 1}
    // the die would touch neither.
    driver().move(player().finger_for_drag(player().at({3, 2})));
    EXPECT_NE(frame_color(), at_rest);
    driver().move(player().finger_for_drag(player().at({4, 1})));
    EXPECT_EQ(frame_color(), at_rest);
}

TEST_F(Dice, TheRivalsFirstDiceJoinNoGroupBeforeTheFirstMove) {
    enter("dice-duel");
    for (const bool has_moved : {false, true}) {
        SCOPED_TRACE(has_moved ? "after a move" : "before the first move");
        // Whatever face comes up most, a die on the spawn cell would often complete a group.
        int merged = 0;
        for (int seed = 0; seed < 10; ++seed) {
            // The spawn cell in the centre touches a pair of 3s, of 4s and of 5s, so any of these
            // three values would complete a group.
            lay("| . 3 3 . |\n| 4 @ 5 . |\n| 4 . 5 . |");
            EXPECT_TRUE(TileState::tile_value_is_vacant(board().board().board_get_tile({2, 2})));
            if (has_moved) {
                // Recorded by hand, so that a move counts as made while the board stays as it was
                // laid.
                board().mutation_system()._mutation_event_history.event_add(MutationEvent::release_after_drag_one, {});
            }
            board().random().reseed(seed);
            const int before = points();
            settle();
            // Leaves out the die on the spawn cell, whose value depends on the seed, and compares
            // everything around it.
            const bool is_kept = picture().starts_with(". 3 3 . / 4 ") && picture().ends_with(" 5 . / 4 . 5 .");
            merged += is_kept ? 0 : 1;
            if (!has_moved) {
                EXPECT_TRUE(TileState::tile_value_is_belong_to_opponent(board().board().board_get_tile({2, 2})));
                EXPECT_TRUE(is_kept) << picture();
                EXPECT_EQ(points(), before);
            }
        }
        // Once the player has moved, the rival's dice come as drawn, and some complete a group.
        EXPECT_EQ(merged > 0, has_moved);
    }
}

TEST_F(Dice, TheScoreIsShownRoundedDown) {
    enter("sevens");
    ScoreCounter& score = *components()._score_counter;
    score.reset_start_score(-12.5F);
    score.reset();
    // Down means away from zero for a negative score. Two of the rival's 4s then add 20, since the
    // rival's dice count double: (4 + 1) * 2 * 2.
    EXPECT_EQ(score.score_get(), -13);
    score.score_add(ScoreInfo{._type = 4, ._amount = 2, ._is_opponent = true});
    EXPECT_EQ(score.score_get(), 7);
    score.score_multiply(1.3F);
    EXPECT_EQ(score.score_get(), 9);
}

} // namespace
} // namespace tw
