/*
 * Checks in what order the mutation system runs the requests filed with it. Each request is a tile
 * swap that notes its letter as it starts, and the board's callback notes "!" as it ends, so one
 * string of notes holds the whole sequence. Frames are stepped by hand, because the order within a
 * frame matters.
 */
#include "board/mutations/mutation_system.h"
#include "play/board_test.h"

namespace tw {
namespace {

/// Writes down what the scheduler does, with the board's own callback replaced by a note.
class Scheduler : public BoardTest {
protected:
    void SetUp() override {
        enter("sums-swap");
        lay("| 1 2 |");
        driver().step(2);
        system().init(board(), [this] {
            _notes += "!";
            if (_is_clearing) {
                system().clear();
            }
        });
    }

    [[nodiscard]] MutationSystem& system() const { return board().mutation_system(); }

    void file(char name, MutationOccasion occasion = MutationOccasion::once) {
        system().mutation_request({._mutation_event = MutationEvent::swap_two,
                                   ._mutation_occasion = occasion,
                                   ._callback_before_mutation_run = [this, name] { _notes += name; }});
    }

    std::string _notes;
    bool _is_clearing = false;
};

TEST_F(Scheduler, MovesRunInTheirOrderAFrameApartEachFollowedByTheCallback) {
    file('a');
    file('b');
    EXPECT_EQ(_notes, "a");
    driver().step();
    EXPECT_EQ(_notes, "a!b");
    driver().step();
    EXPECT_EQ(_notes, "a!b!");
    EXPECT_FALSE(system().is_running());
}

// After "a!x" the move b is filed while x runs. The next four frames add "!b", "!x", "!y" and
// "!x": b goes ahead of y, the pass begins again at x, and after y it comes round to x.
TEST_F(Scheduler, AMoveInterruptsThePassWhichThenStartsAgain) {
    file('x', MutationOccasion::after_every_board_change);
    file('y', MutationOccasion::after_every_board_change);
    EXPECT_EQ(_notes, "");
    file('a');
    driver().step();
    file('b');
    driver().step(4);
    EXPECT_EQ(_notes, "a!x!b!x!y!x");
}

// The callback after a clears the system, which drops the waiting b and the repeating x. The later
// c does not run either, as no new board has come.
TEST_F(Scheduler, AClearFromTheCallbackStopsEverythingUntilTheNextBoard) {
    _is_clearing = true;
    file('x', MutationOccasion::after_every_board_change);
    file('a');
    file('b');
    driver().step(3);
    file('c');
    driver().step(3);
    EXPECT_EQ(_notes, "a!");
}

TEST_F(Scheduler, ANewBoardCallsBackTwiceUnlessItIsSolvedAtOnce) {
    system().board_init_try_to_mutate();
    driver().step(3);
    EXPECT_EQ(_notes, "!!");

    // Clearing in the first callback suppresses the second, so only one "!" is added to the two
    // already noted.
    _is_clearing = true;
    system().board_init_try_to_mutate();
    driver().step(3);
    EXPECT_EQ(_notes, "!!!");
}

TEST_F(Scheduler, AMoveThatLiesOffTheBoardIsDropped) {
    // Playable cells count from 1, so column 0 lies on the border.
    system().mutation_request_once(MutationEvent::manual_slide, std::vector{IVec2{0, 1}});
    driver().step(3);
    EXPECT_EQ(_notes, "");
    EXPECT_TRUE(_log.contains("mutation_request_once: Tried to add empty for manual_slide."));
}

} // namespace
} // namespace tw
