/*
 * Checks the rules behind moves: which cells changed last, how a merge sorts its dice, which
 * warning precedes it, and where a released tile settles. The history and the slide momentum
 * remember earlier calls, so their tests depend on the order of calls and start each sequence with
 * a new object. The merge functions work from the given board alone.
 */
#include "board/building/board_geometry.h"
#include "board/gestures/slide_momentum.h"
#include "board/mutations/merge_plan.h"
#include "board/mutations/mutation_history.h"
#include "board/rules/puzzle.h"
#include "core/catalogue/level_file.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using Cells = std::vector<IVec2>;

TEST(MutationHistory, ItLooksBackNoFartherThanThePlayersLastMove) {
    MutationEventHistory history;
    const auto recent = [&history](const Cells& cells) {
        return history.find_most_recent_changed_positions_since_last_user_interaction(cells);
    };
    // This merge comes before the player's drag, so a search that stops at the drag does not find
    // {1, 1}.
    history.event_add(MutationEvent::merge_three_auto, {{1, 1}});
    history.event_add(MutationEvent::release_after_drag_one, {{3, 1}, {2, 1}, {3, 1}});
    history.event_add(MutationEvent::push_from_spawn, {{4, 1}});

    EXPECT_EQ(recent({{1, 1}}), Cells{});
    // The drag itself is still searched. Its repeated {3, 1} is reported once, in the order of
    // recording.
    EXPECT_EQ(recent({{1, 1}, {2, 1}, {3, 1}}), (Cells{{3, 1}, {2, 1}}));
    // Only the newest event that touches one of the cells answers, so {2, 1} from the older drag
    // is left out.
    EXPECT_EQ(recent({{2, 1}, {4, 1}}), (Cells{{4, 1}}));
}

TEST(MutationHistory, EachTypeKeepsItsTenNewestEntries) {
    MutationEventHistory history;
    history.event_add(MutationEvent::spawn_auto, {});
    // Eleven entries go in and the one for column 0 drops out. The spawn entry is older still but
    // stays, because the limit applies to each type by itself.
    for (int column = 0; column <= 10; ++column) {
        history.event_add(MutationEvent::merge_three_auto, {{column, 1}});
    }
    EXPECT_EQ(history.event_amount_by_type(MutationEvent::merge_three_auto), 10);
    EXPECT_EQ(history.event_amount_by_type(MutationEvent::spawn_auto), 1);
    EXPECT_EQ(history.find_most_recent_changed_positions_since_last_user_interaction({{0, 1}}), Cells{});
    history.clear();
    // The counter counts 1 + 11 additions, including the dropped one, and clearing does not reset
    // it.
    EXPECT_EQ(history.get_changes_counter(), 12U);
}

TEST(MergePlan, TheDiceNearestToTheOriginRiseAndThoseOnSpawnCellsGo) {
    const BoardLogicalState board = board_data_to_board_state(parse_board("| @ @ . |\n| . . . |"));
    const MergePlan plan = plan_merge(board, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}}, {1, 2});
    // {1, 1} is next to the origin {1, 2} but lies on a spawn cell, so it goes, while the farther
    // {3, 1} rises.
    EXPECT_EQ(plan._evolving, (Cells{{1, 2}, {2, 2}, {3, 1}}));
    EXPECT_EQ(plan._removed, (Cells{{1, 1}, {2, 1}}));
}

TEST(MergeWarning, ItDependsOnWhoHasMoreDiceInTheGroup) {
    // A 2 is meant for the vacant {1, 1}, and an o marks the rival's dice. The rival holds both
    // adjoining twos in the first row, two of three in the second and one of two in the third. In
    // the last row the 3 parts the twos.
    const std::initializer_list<std::pair<const char*, MergeIndicationType>> cases{
        {"| . 2o 2o 3 |", MergeIndicationType::push_from_spawn},
        {"| . 2 2o 2o |", MergeIndicationType::another_die_creation},
        {"| . 2 2o 3o |", MergeIndicationType::regular},
        {"| . 2o 3 2o |", MergeIndicationType::regular},
    };
    for (const auto& [row, expected] : cases) {
        const BoardLogicalState board = board_data_to_board_state(parse_board(row));
        EXPECT_EQ(warning_regarding_merge(board, 2, {1, 1})._merge_indication_type, expected) << row;
    }
}

TEST(SlideMomentum, OnlyAFlickTowardTheNextCellCarriesTheTileThere) {
    const BoardLogicalState board = board_data_to_board_state(parse_board("| . . . |\n| . . . |\n| . . . |"));
    // The tile is 0.4 above the middle and so still within its cell, which reaches 0.9 each way.
    // Up in the world means a smaller row number, hence {2, 1} as the next cell.
    const Vec3 a_little_up = position_in_board_to_local_position({2, 2}) + Vec3{0.0F, 0.4F, 0.0F};
    const CellsUnderTile cells = from_board_offset_in_world_units_to_tile_position_exact(board, a_little_up);
    for (const auto& [speed, expected] : {std::pair{0.1F, IVec2{2, 1}}, {-0.1F, {2, 2}}, {0.001F, {2, 2}}}) {
        SlideMomentum momentum;
        // The first call only settles on the tile's own cell, whatever the speed; a flick counts
        // from the second call on.
        EXPECT_EQ(momentum.settle_cell(cells, {0.0F, speed, 0.0F}), IVec2(2, 2));
        EXPECT_EQ(momentum.settle_cell(cells, {0.0F, speed, 0.0F}), expected) << speed;
    }
}

/// Each case is a tile's way: where it stands, a little off the middle of a cell, and the finger's step there.
TEST(SlideMomentum, TheTileSettlesInsideTheBoardAndOnlyAMovingFingerCarriesItOn) {
    struct Place {
        IVec2 _cell;
        float _off_to_the_right;
        float _speed_to_the_right;
        std::optional<IVec2> _settles_on;
    };
    const BoardLogicalState board = board_data_to_board_state(parse_board("| . . . |"));
    // The first way pushes against the frame and stays on {3, 1}. The second is carried to {3, 1},
    // but returns to {2, 1} as soon as the finger rests. The last settles from the frame on the
    // nearest inner cell, and gives no cell when it is off the board.
    const std::initializer_list<std::vector<Place>> ways{
        {{{3, 1}, 0.4F, 0.1F, IVec2{3, 1}}, {{3, 1}, 0.4F, 0.1F, IVec2{3, 1}}, {{2, 1}, 0.4F, 0.006F, IVec2{2, 1}}},
        {{{2, 1}, 0.4F, 0.1F, IVec2{2, 1}}, {{2, 1}, 0.4F, 0.1F, IVec2{3, 1}}, {{2, 1}, 0.4F, 0.0F, IVec2{2, 1}}},
        {{{2, 1}, -0.4F, -0.1F, IVec2{2, 1}}, {{1, 1}, 0.4F, 0.0F, IVec2{1, 1}}, {{1, 1}, -0.4F, 0.0F, IVec2{1, 1}}},
        {{{4, 1}, -0.4F, 0.1F, IVec2{3, 1}}, {{5, 1}, 0.0F, 0.1F, std::nullopt}},
    };
    for (const std::vector<Place>& way : ways) {
        // Shared by the whole way, because each answer depends on the steps before it.
        SlideMomentum momentum;
        for (const Place& place : way) {
            const Vec3 position =
                position_in_board_to_local_position(place._cell) + Vec3{place._off_to_the_right, 0, 0};
            const CellsUnderTile cells = from_board_offset_in_world_units_to_tile_position_exact(board, position);
            EXPECT_EQ(momentum.settle_cell(cells, {place._speed_to_the_right, 0.0F, 0.0F}), place._settles_on)
                << place._cell.x << " + " << place._off_to_the_right;
        }
    }
}

} // namespace
} // namespace tw
