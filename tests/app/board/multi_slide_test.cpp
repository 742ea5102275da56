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

    static constexpr LockInfo other_holder{LocksOwners::mutation_push_from_spawn_physical, 0};
};

TEST_F(MultiSlides, ADieGoesRoundCornersAndStopsAtOthers) {
    lay("| 1 . . |\n| 2 3 . |\n| . 4 . |");
    player().multi_slide({1, 1}, {{3, 1}, {3, 3}, {1, 3}});
    EXPECT_EQ(picture(), ". . . / 2 3 . / . 4 1");
    EXPECT_EQ(touches(), 1);
    expect_at_rest();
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
    EXPECT_EQ(picture(), ". . 3 . .");
    expect_at_rest();
}

TEST_F(MultiSlides, ItWaitsForALockedCellOnlyBrieflyAndOnlyWhileTheFingerIsDown) {
    struct Case {
        Seconds _locked_for;
        bool _is_lifted;
        std::string _result;
    };
    for (const Case& test : {Case{0.5s, false, ". . 1"}, Case{0.5s, true, "1 . ."}, Case{1.6s, false, "1 . ."}}) {
        lay("| 1 . . |");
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
        lay("| 3 . . |");
        driver().up(finger({3, 1}));
        driver().wait(1s);
        EXPECT_EQ(picture(), "3 . .");
        expect_at_rest();
    }
}

} // namespace
} // namespace tw
