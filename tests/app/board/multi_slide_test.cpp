/*
 * Tests dice that follow a held finger from cell to cell. A test lays a board, puts the finger
 * down on a die, moves it and lifts it, then waits for the die to settle before it compares the
 * picture. The finger's place for a pushed die comes from the player's helper and not straight
 * from the cell, so the fixture turns cells, and points between cells, into finger positions.
 * Further tests disturb a slide with locks, new dice, merges and restarts.
 */
#include "board/model/board_locker.h"
#include "board/mutations/mutation_system.h"
#include "play/board_test.h"

namespace tw {
namespace {

class MultiSlides : public BoardTest {
protected:
    void SetUp() override { enter("sevens"); }

    /// Holds the finger still over a cell.
    void push_to(IVec2 cell) const {
        driver().move(finger(cell));
        driver().wait(0.5s);
    }
    [[nodiscard]] Vec2 finger(IVec2 cell) const { return player().finger_for_multi_slide(player().at(cell)); }

    /// Where the finger holds a pushed die over a point given in cells, which may lie between two of them.
    [[nodiscard]] Vec2 finger_between(Vec2 point) const {
        // The point is split into a whole cell and the share of the way to the next one: {3.3, 1}
        // gives cell {3, 1} and share {0.3, 0}, while {0.7, 1} gives cell {0, 1} and share {0.7,
        // 0}.
        const IVec2 cell{std::floor(point.x), std::floor(point.y)};
        const Vec2 share = point - Vec2{cell};
        // Measured between neighbouring cells for each axis by itself, so the cells need not be
        // square.
        const Vec2 pitch{player().at(cell + IVec2{1, 0}).x - player().at(cell).x,
                         player().at(cell + IVec2{0, 1}).y - player().at(cell).y};
        return player().finger_for_multi_slide(player().at(cell)) + share * pitch;
    }

    // Locks a cell under another owner than the slide; unlocking has to name the same holder.
    static constexpr LockInfo other_holder{LocksOwners::mutation_push_from_spawn_physical, 0};
};

TEST_F(MultiSlides, ADieGoesRoundCornersAndStopsAtOthers) {
    lay("| 1 . . |\n| 2 3 . |\n| . 4 . |");
    player().multi_slide({1, 1}, {{3, 1}, {3, 3}, {1, 3}});
    // The 1 runs along the top and down the right side round the 3, then the 4 at {2, 3} stops it
    // at {3, 3}. The whole way counts as one touch.
    EXPECT_EQ(picture(), ". . . / 2 3 . / . 4 1");
    EXPECT_EQ(touches(), 1);
    expect_at_rest();
}

/// The finger moves briskly from point to point, a cell in a tenth of a second, and may rest on each for a while.
TEST_F(MultiSlides, ADieLetGoAfterAStillHoldLandsUnderTheFingerAndAFlickCarriesItOn) {
    struct Case {
        const char* _board;
        IVec2 _from;
        std::vector<Vec2> _way;
        Seconds _held_still;
        const char* _result;
    };
    // After a still hold the nearest cell wins: 3.3 and 2.7 both land on 3. Past the edge the last
    // cell holds, so 4.9 lands on 4 and 0.7 on 1, and a die in the way stops the slide. The last
    // two cases differ only in the hold: let go at 2.3 at once, the die goes on to 3, but after
    // 0.4s it stays on 2.
    const std::initializer_list<Case> cases{
        {"| 1 . . . |", {1, 1}, {{3.3F, 1}}, 0.4s, ". . 1 ."},
        {"| 1 . . . |", {1, 1}, {{2.7F, 1}}, 0.4s, ". . 1 ."},
        {"| 1 . . . |", {1, 1}, {{4.3F, 1}}, 0.4s, ". . . 1"},
        {"| 1 . . . |", {1, 1}, {{4.9F, 1}}, 0.4s, ". . . 1"},
        {"| 1 . . . |", {1, 1}, {{4, 1}, {1.7F, 1}}, 0.4s, ". 1 . ."},
        {"| 1 . . . |", {1, 1}, {{4, 1}, {0.7F, 1}}, 0.4s, "1 . . ."},
        {"| 1 . . 2 |", {1, 1}, {{3.4F, 1}}, 0.4s, ". . 1 2"},
        {"| . . . |\n| . 1 . |\n| . . . |", {2, 2}, {{2, 3.3F}}, 0.4s, ". . . / . . . / . 1 ."},
        {"| . . . |\n| . 1 . |\n| . . . |", {2, 2}, {{2, 0.7F}}, 0.4s, ". 1 . / . . . / . . ."},
        {"| . . . |\n| . 1 . |\n| . . . |", {2, 2}, {{2, 0.7F}, {0.7F, 1}}, 0.4s, "1 . . / . . . / . . ."},
        {"| 1 . . . |", {1, 1}, {{2.3F, 1}}, 0s, ". . 1 ."},
        {"| 1 . . . |", {1, 1}, {{2.3F, 1}}, 0.4s, ". 1 . ."},
    };
    constexpr int frames_a_cell = 6;
    for (const Case& test : cases) {
        lay(test._board);
        Vec2 point{test._from};
        Vec2 at = player().at(test._from);
        driver().down(at);
        for (const Vec2 next : test._way) {
            // From 1 to 3.3 is 2.3 cells, or 13.8 frames, rounded up to 14. At least one frame
            // keeps the division below from dividing by zero when two points coincide.
            const int frames = std::max(1, static_cast<int>(std::ceil(glm::length(next - point) * frames_a_cell)));
            const Vec2 step = (finger_between(next) - at) / static_cast<float>(frames);
            for (int frame = 0; frame < frames; ++frame) {
                at += step;
                driver().move(at);
            }
            // Kept in cells, while at is kept on the screen; both must stand at the same point
            // before the next leg is measured.
            point = next;
            driver().wait(test._held_still);
        }
        driver().up(at);
        driver().wait(1s);
        EXPECT_EQ(picture(), test._result) << test._board << " to " << point.x << ", " << point.y;
        expect_at_rest();
    }
}

TEST_F(MultiSlides, ATapLeavesTheDieWhereItIs) {
    lay("| . . . |\n| . 1 . |\n| . . . |");
    player().tap_cell({2, 2});
    driver().wait(1s);
    EXPECT_EQ(picture(), ". . . / . 1 . / . . .");
    expect_at_rest();
}

TEST_F(MultiSlides, TheDieThatWasSlidIsTheOneThatRises) {
    lay("| 2 2 . . 2 |");
    player().multi_slide({5, 1}, {{3, 1}});
    driver().wait(3s);
    // The slid die completes three 2s in a row at {3, 1}, and the 3 appears there and not on
    // either die that lay still.
    EXPECT_EQ(picture(), ". . 3 . .");
    expect_at_rest();
}

TEST_F(MultiSlides, ItWaitsForALockedCellOnlyBrieflyAndOnlyWhileTheFingerIsDown) {
    struct Case {
        Seconds _locked_for;
        bool _is_lifted;
        std::string _result;
    };
    // A lock of 0.5s is waited out and the die slides to the third cell. It stays put if the
    // finger was lifted meanwhile, or if the lock lasts 1.6s.
    for (const Case& test : {Case{0.5s, false, ". . 1"}, Case{0.5s, true, "1 . ."}, Case{1.6s, false, "1 . ."}}) {
        lay("| 1 . . |");
        // The lock has to be there before the finger comes down, or the die would be taken at once
        // and nothing would wait.
        board()._locker->lock_if_can({1, 1}, other_holder);
        driver().down(player().at({1, 1}));
        if (test._is_lifted) {
            driver().up(player().at({1, 1}));
        }
        driver().wait(test._locked_for);
        board()._locker->unlock({1, 1}, other_holder);
        push_to({3, 1});
        if (!test._is_lifted) {
            driver().up(finger({3, 1}));
        }
        driver().wait(1s);
        EXPECT_EQ(picture(), test._result);
        expect_at_rest();
    }
}

TEST_F(MultiSlides, ADieThatTookTheStartCellIsNotOverwritten) {
    lay("| 1 . . . |");
    driver().down(player().at({1, 1}));
    push_to({4, 1});
    // The 1 is held at {4, 1} by now, so its start cell is free for the 5. On the way back the 1
    // has to stop beside it, at {2, 1}.
    put({1, 1}, "5");
    push_to({1, 1});
    driver().up(finger({1, 1}));
    driver().wait(1s);
    EXPECT_EQ(picture(), "5 1 . .");
    expect_at_rest();
}

TEST_F(MultiSlides, NoDieSpawnsUnderOneThatIsBeingSlid) {
    lay("| @ 1 |");
    put({1, 1}, "4");
    driver().step(10);
    driver().down(player().at({1, 1}));
    // Runs the scheduler while the finger holds the 4, so that a die spawned into that cell would
    // show in the picture.
    board().mutation_system().mutator_collector_scheduler();
    driver().wait(0.5s);
    driver().up(player().at({1, 1}));
    driver().wait(1s);
    EXPECT_EQ(picture(), "4 1");
    expect_at_rest();
}

TEST_F(MultiSlides, ARestartWhileSlidingOrSettlingIsClean) {
    for (const bool is_settling : {false, true}) {
        lay("| 1 . . |");
        driver().down(player().at({1, 1}));
        driver().move(finger({3, 1}));
        if (is_settling) {
            driver().up(finger({3, 1}));
        }
        // No time passes between the slide or the release and the new board, so the old die is
        // still on its way when its board is replaced.
        lay("| 3 . . |");
        driver().up(finger({3, 1}));
        driver().wait(1s);
        // The new 3 lies on the cell where the old slide began, and must not inherit its way to
        // {3, 1}.
        EXPECT_EQ(picture(), "3 . .");
        expect_at_rest();
    }
}

} // namespace
} // namespace tw
