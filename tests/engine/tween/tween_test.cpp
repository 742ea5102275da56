/*
 * Runs tweens and sequences against one scene node and reads back the node's position, the count
 * of live tweens and a log of callback events. Time moves only when a test calls step, and sixty
 * frames make a second, so expected values follow from frame counts. Helpers in the fixture build
 * linear slides along x and callbacks that append to the shared log. The ease curves are checked
 * first, on their own, without a scene.
 */
#include "engine/tween/tweens.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

class TweenTest : public SceneTest {
protected:
    // The callback keeps its own copy of the text, and appends when it runs, so the order of
    // _events is the order in which the callbacks fired.
    Callback note(std::string event) {
        return [this, event] { _events.push_back(event); };
    }
    [[nodiscard]] float x() const { return _node.local_position().x; }
    // With linear easing x is proportional to elapsed time, which lets tests state halfway values
    // exactly.
    Tween slide(float to, Seconds duration) { return tween::move_local_x(_node, to, duration).ease(Ease::linear); }
    std::size_t live_count() { return _scene.system<Tweens>().count(); }

    Node& _node = _scene.root().create_child("node");
    std::vector<std::string> _events;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutALeap) {
    // The last ease has the number ease_count itself, so the loops over eases run up to and
    // including it.
    ASSERT_EQ(static_cast<int>(Ease::in_out_flash), ease_count);
    for (int number = 0; number <= ease_count; ++number) {
        const auto ease = static_cast<Ease>(number);
        EXPECT_EQ(eased(ease, 0.0F), 0.0F);
        EXPECT_EQ(eased(ease, 1.0F), 1.0F);
        // Neighbouring samples lie 0.001 apart and may differ by 0.05, so a curve may climb at
        // fifty times its average speed but may not jump.
        for (float time = 0.0F; time < 1.0F; time += 0.001F) {
            ASSERT_NEAR(eased(ease, time), eased(ease, time + 0.001F), 0.05F) << number << " at " << time;
        }
    }
}

TEST(EaseTest, NumbersNameTheirCurves) {
    // Pairs of an ease's number and its value a quarter of the way through. Reordering the
    // enumeration would make a number pick another curve and fail here.
    const std::vector<std::pair<int, float>> at_a_quarter{{0, 0.4375F},  {1, 0.25F},    {3, 0.3827F},  {7, 0.125F},
                                                          {9, 0.5781F},  {11, 0.0039F}, {15, 0.7627F}, {18, 0.8232F},
                                                          {21, 0.6614F}, {24, 0.9116F}, {27, 0.8174F}, {30, 0.4727F}};
    for (const auto& [number, value] : at_a_quarter) {
        EXPECT_NEAR(eased(static_cast<Ease>(number), 0.25F), value, 0.0002F) << number;
    }
}

// The node moves after the tween is made, yet the slide starts at 1000.1, so the start is read at
// the first update. Six of twelve frames give (1000.1 + 0.1) / 2 = 500.1.
TEST_F(TweenTest, StartsFromTheValueAtItsFirstUpdateAndEndsExactlyEvenOnAnInactiveNode) {
    _node.set_active(false);
    slide(0.1F, 0.2s).on_complete(note("done")).on_kill(note("gone"));
    _node.set_local_position({1000.1F, 0.0F, 0.0F});
    step(6);
    EXPECT_NEAR(x(), 500.1F, 0.01F);
    step(6);
    // Compared exactly: adding a rounded difference to 1000.1 could miss 0.1 slightly, so the last
    // update has to land on the target value itself.
    EXPECT_EQ(x(), 0.1F);
    EXPECT_THAT(_events, ElementsAre("done", "gone"));
    EXPECT_EQ(live_count(), 0U);
}

// Fifteen frames are a quarter of the slide, so x is 1. The ninety paused frames would have
// finished it had they counted; fifteen more after the pause bring x to 2.
TEST_F(TweenTest, APausedSequenceGoesOnFromWhereItStopped) {
    const Sequence sequence = tween::sequence(_node).append(slide(4.0F, 1s));
    step(15);
    sequence.set_paused(true);
    step(90);
    EXPECT_NEAR(x(), 1.0F, 0.001F);
    sequence.set_paused(false);
    step(15);
    EXPECT_NEAR(x(), 2.0F, 0.001F);
}

TEST_F(TweenTest, DelayLoopsRelativeAndFrom) {
    _node.set_local_position({5.0F, 0.0F, 0.0F});
    // Relative makes the goal 5 + 2 = 7. Thirty frames pass in the delay, sixty go up to 7, and
    // fifteen of the way back take off 0.5, which leaves 6.5. The remaining 45 frames return x to
    // 5.
    slide(2.0F, 1s).relative().delay(0.5s).loops(2, Loop::yoyo);
    step(30);
    EXPECT_NEAR(x(), 5.0F, 0.001F);
    step(75);
    EXPECT_NEAR(x(), 6.5F, 0.001F);
    step(45);
    EXPECT_EQ(x(), 5.0F);

    // A from tween puts the node at -1 at once, before any step, and runs to the value the node
    // had, here 5.
    slide(-1.0F, 1s).from();
    EXPECT_EQ(x(), -1.0F);
    step(60);
    EXPECT_EQ(x(), 5.0F);
}

// Destroying the target drops the tween with neither on_complete nor on_kill. The handle outlives
// it, and complete on such a handle does nothing.
TEST_F(TweenTest, VanishesWithItsTargetWithoutCallbacks) {
    const Tween tween = slide(1.0F, 1s).on_complete(note("done")).on_kill(note("gone"));
    _node.destroy();
    step();
    tween.complete();
    EXPECT_FALSE(tween.is_running());
    EXPECT_TRUE(_events.empty());
    EXPECT_EQ(live_count(), 0U);
}

// The first callback changes the set of tweens while complete is going through it. The killed
// third must stay silent, and the slide made inside the callback must not be completed by the same
// call, so x stays at 1.
TEST_F(TweenTest, CompletingATargetRunsCallbacksThatMakeAndKillTweens) {
    Tween third;
    slide(1.0F, 1s).on_complete([&] {
        third.kill();
        slide(7.0F, 1s).on_complete(note("new"));
    });
    tween::scale(_node, Vec3{2.0F}, 1s).on_complete(note("second"));
    third = tween::after(_node, 1s, note("third"));
    // Its target is the root, so completing _node leaves it to run its full second.
    tween::after(_scene.root(), 1s, note("other"));

    tween::complete(_node);
    EXPECT_EQ(x(), 1.0F);
    EXPECT_EQ(_node.local_scale(), Vec3{2.0F});
    EXPECT_THAT(_events, ElementsAre("second"));
    step(60);
    EXPECT_THAT(_events, ElementsAre("second", "other", "new"));
}

// Completing the target from within its own callback must not run that callback again, or it would
// recurse. The exception is logged as one error and does not keep the next tween from finishing.
TEST_F(TweenTest, ACallbackMayKillItsOwnTargetOrThrow) {
    slide(1.0F, 0.1s).on_complete([&] {
        _events.emplace_back("once");
        tween::complete(_node);
        throw std::runtime_error("broken");
    });
    tween::after(_scene.root(), 0.1s, note("next"));
    step(6);
    EXPECT_THAT(_events, ElementsAre("once", "next"));
    EXPECT_EQ(_log.take_errors().size(), 1U);
}

TEST_F(TweenTest, SequenceAppendsJoinsAndInserts) {
    const Sequence sequence = tween::sequence(_node);
    // The slides fill seconds 0 to 1 and 1 to 2. The joined part starts with the second slide,
    // waits 1 s and runs 0.5 s, so it ends at 2.5; the interval then brings the length to 3. The
    // inserted callback sits at 0.5 whatever was appended before it.
    sequence.append(slide(2.0F, 1s).on_complete(note("first")))
        .append(slide(4.0F, 1s))
        .join(tween::after(_node, 0.5s, note("joined")).delay(1s))
        .append_interval(0.5s)
        .append_callback(note("last"))
        .insert_callback(0.5s, note("inserted"))
        .on_complete(note("done"));
    EXPECT_FLOAT_EQ(sequence.duration().count(), 3.0F);
    // Parts belong to their sequence and no longer count as live tweens of their own.
    EXPECT_EQ(live_count(), 1U);
    step(90);
    EXPECT_NEAR(x(), 3.0F, 0.001F);
    // At 1.5 s x is 3. Completing runs what is left in timeline order, so the callbacks at 2.5 and
    // 3 still fire before "done".
    sequence.complete();
    EXPECT_EQ(x(), 4.0F);
    EXPECT_THAT(_events, ElementsAre("inserted", "first", "joined", "last", "done"));
}

// A lap lasts 2 s, so 270 frames are two laps and half a second, and x is back at 1 on its way
// from 0 to 2. A sequence without an end has no final state to jump to: complete only kills it,
// with no further "lap" and no "done".
TEST_F(TweenTest, LoopingSequenceRepeatsItsPartsAndJustStopsWhenCompleted) {
    const Sequence sequence = tween::sequence(_node);
    sequence.append(slide(2.0F, 1s)).append(slide(6.0F, 1s)).append_callback(note("lap"));
    sequence.loops(forever).on_complete(note("done")).on_kill(note("gone"));
    step(270);
    EXPECT_NEAR(x(), 1.0F, 0.001F);
    sequence.complete();
    EXPECT_THAT(_events, ElementsAre("lap", "lap", "gone"));
}

// The part whose target is destroyed stays silent but does not hold up what follows. Once a
// callback kills the sequence, the next callback is dropped although it is due at the same moment.
TEST_F(TweenTest, SequenceSkipsDeadPartsAndStopsWhenAPartKillsIt) {
    Node& other = _scene.root().create_child("other");
    const Sequence sequence = tween::sequence(_node);
    sequence.append(tween::move(other, Vec3{1.0F}, 0.1s).on_complete(note("dead")))
        .append_callback([&] { sequence.kill(); })
        .append_callback(note("too late"))
        .on_complete(note("done"))
        .on_kill(note("gone"));
    other.destroy();
    step(10);
    EXPECT_THAT(_events, ElementsAre("gone"));
}

TEST_F(TweenTest, PunchesAndShakesMoveAndEndWhereTheyBeganUnderEveryEase) {
    // Fractional values make the exact comparison below strict: a rest rebuilt by adding and
    // subtracting offsets would tend to differ in the last bits.
    const Vec3 rest{0.3F, 0.7F, 1.9F};
    _node.set_local_position(rest);
    _node.set_local_scale(rest);
    _node.set_local_euler(rest);
    const Quat rotation = _node.local_rotation();
    for (int number = 1; number <= ease_count; ++number) {
        const auto ease = static_cast<Ease>(number);
        tween::punch_scale(_node, {Vec3{1.0F}, 2, 0.3F}, 0.5s).ease(ease);
        tween::shake_position(_node, {._strength = Vec3{20.0F}, ._is_snapping = true}, 0.5s).ease(ease);
        tween::shake_rotation(_node, {._strength = Vec3{20.0F}}, 0.5s).ease(ease);
        bool have_all_moved = false;
        for (int frame = 0; frame < 30; ++frame) {
            step();
            // The three must differ from rest within the same frame, which shows that they run
            // side by side.
            have_all_moved |= _node.local_scale() != rest && x() != rest.x && _node.local_rotation() != rotation;
        }
        EXPECT_TRUE(have_all_moved) << number;
        // Stops at the first miss, since the next round would start from a displaced node.
        ASSERT_TRUE(_node.local_position() == rest && _node.local_scale() == rest &&
                    _node.local_rotation() == rotation);
    }
}

// From 0 to 340 the short way is 20 degrees backwards, so halfway is -10, read as 350. The jump is
// at its full height of 3 at the same moment.
TEST_F(TweenTest, TurnsTheShortWayOrAllTheWayAndJumps) {
    tween::rotate_local(_node, {0.0F, 0.0F, 340.0F}, 1s).ease(Ease::linear);
    tween::jump_local(_node, {._to = {4.0F, 0.0F, 0.0F}, ._height = 3.0F}, 1s);
    step(30);
    EXPECT_NEAR(_node.local_euler().z, 350.0F, 0.01F);
    EXPECT_NEAR(_node.local_position().y, 3.0F, 0.001F);
    step(30);
    EXPECT_EQ(_node.local_position(), Vec3(4.0F, 0.0F, 0.0F));

    // With beyond_360 the turn keeps its full size: from 340 to 700, halfway is 520, which reads
    // as 160.
    tween::rotate_local(_node, {0.0F, 0.0F, 700.0F}, 1s, Turn::beyond_360).ease(Ease::linear);
    step(30);
    EXPECT_NEAR(_node.local_euler().z, 160.0F, 0.01F);
}

} // namespace
} // namespace tw
