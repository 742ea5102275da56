/*
 * Runs coroutines on a component and checks in which frames they get to run. The routines call
 * note, which records the current frame number, and each test compares that list with the frames
 * worked out from its waits. Frames are stepped by hand at 60 to the second, so half a second is
 * 30 frames.
 */
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

class RoutineTest : public SceneTest {
protected:
    Routine note_around(Wait pause) {
        note();
        co_await pause;
        note();
    }

    // Stopping does not cut off the running code: the first note still happens, and the routine
    // ends at the wait that follows, so the second note is never reached.
    Routine stop_at_once() {
        _handle.stop();
        note();
        co_await next_frame();
        note();
    }

    Routine wait_for_others(RoutineHandle other) {
        co_await note_around(wait(0.5s));
        co_await other;
        note();
    }

    Routine fail_inside() {
        co_await fail();
        note();
    }

    static Routine fail() {
        co_await next_frame();
        throw std::runtime_error("broken");
    }

    void note() { _frames.push_back(_scene.frame()); }

    Component& _owner = _scene.root().create_child("owner").add<Component>();
    RoutineHandle _handle;
    std::vector<std::int64_t> _frames;
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsWholeFrames) {
    for (const auto& [pause, frames] :
         {std::pair{next_frame(), 1}, {wait(0s), 1}, {wait(0.5s), 30}, {wait_real(2s), 120}}) {
        _frames.clear();
        const std::int64_t start = _scene.frame();
        _owner.start_routine(note_around(pause));
        // More than the longest wait of 120 frames, so that every case has ended and the count
        // below can be zero.
        step(200);
        EXPECT_THAT(_frames, ElementsAre(start, start + frames));
    }
    EXPECT_EQ(_scene.routines().count(), 0U);
}

TEST_F(RoutineTest, OnlyRealWaitsCountTimeThatWasNotStepped) {
    const RoutineHandle in_game_time = _owner.start_routine(note_around(wait(5s)));
    const RoutineHandle in_real_time = _owner.start_routine(note_around(wait_real(5s)));
    // Moves the real clock by 10 seconds without any frames. The single step then adds only one
    // frame of game time, far short of 5 seconds.
    _clock.advance(10s);
    step();
    EXPECT_TRUE(in_game_time.is_running());
    EXPECT_FALSE(in_real_time.is_running());
}

TEST_F(RoutineTest, CanStopItselfBeforeItsFirstWait) {
    // The handle is passed in to be filled before the body first runs, since the routine uses it
    // at once.
    _owner.start_routine(stop_at_once(), _handle);
    EXPECT_FALSE(_handle.is_running());
    step(3);
    EXPECT_THAT(_frames, ElementsAre(0));
}

TEST_F(RoutineTest, AwaitsInnerRoutinesAndHandles) {
    _owner.start_routine(wait_for_others(_owner.start_routine(note_around(wait(1s)))));
    step(100);
    // Both routines note at 0, the inner wait ends at 30, and the awaited routine ends at 60. The
    // waiting one resumes in that same frame.
    EXPECT_THAT(_frames, ElementsAre(0, 0, 30, 60, 60));
}

TEST_F(RoutineTest, EndsWithItsOwner) {
    _owner.start_routine(note_around(next_frame()));
    // Switching the owner off ends the first routine for good, and switching it on again does not
    // resume it.
    _owner.node().set_active(false);
    _owner.node().set_active(true);
    _owner.start_routine(note_around(wait(0.1s)));
    _owner.node().destroy();
    step(30);
    EXPECT_THAT(_frames, ElementsAre(0, 0));
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsLogged) {
    _handle = _owner.start_routine(fail_inside());
    step(2);
    EXPECT_FALSE(_handle.is_running());
    EXPECT_THAT(_frames, ElementsAre());
    // Two routines end, but the exception is logged once.
    EXPECT_EQ(_log.take_errors().size(), 1U);
}

} // namespace
} // namespace tw
