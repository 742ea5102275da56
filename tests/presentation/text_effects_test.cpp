/*
 * Watches the poses of single characters, frame by frame, to tell which parts of a text the
 * effects move and when. The fixture starts the effects on one text, and change_to swaps that text
 * the way the effects require. The tests then follow the sequence of appearing, resting and
 * waving, with the shaking of changed words in between.
 */
#include "presentation/text_effects/text_effects.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "support/scene_test.h"

namespace tw {
namespace {

class TextEffectsTest : public SceneTest {
protected:
    TextEffectsTest() {
        step();
        _effects.animate_text_start(_text);
    }

    // The new text has to be set between the pause and the resume, so that the effects can compare
    // old words with new ones.
    void change_to(std::string text) {
        _effects.animate_text_pause_before_change();
        _text.set_text(std::move(text));
        _effects.animate_text_resume_with_new_text();
    }

    /// Runs on, and answers the text with a caret for each character that moved meanwhile.
    std::string moved_within(int frames) {
        // A caret is never taken back, so one moved frame is enough to mark a character for the
        // whole span.
        std::string marks = _text.plain_text();
        for (int frame = 0; frame < frames; ++frame) {
            step();
            for (std::size_t index = 0; index < marks.size(); ++index) {
                const CharacterPose pose = _text.pose(index);
                // The w of a unit quaternion is close to 1 or -1 when there is no rotation, hence
                // the absolute value. The limit lets through turns of up to about 1.6 degrees.
                if (pose._offset != Vec3{0.0F} || std::abs(from_euler(pose._rotation).w) < 0.9999F) {
                    marks[index] = '^';
                }
            }
        }
        return marks;
    }

    // Gives 3600 when no tween starts by then, which fails the upper bounds that callers set.
    int frames_until_motion() {
        int frames = 0;
        for (; frames < 3600 && !tween::is_tweening(_text); ++frames) {
            step();
        }
        return frames;
    }

    Text& _text = _scene.root().add<Text>("a C__ sat _N it");
    TextEffects& _effects = _scene.root().add<TextEffects>();
};

TEST_F(TextEffectsTest, ATextAppearsRestsAndThenWaves) {
    EXPECT_EQ(moved_within(60), "^^^^^^^^^^^^^^^");
    EXPECT_EQ(moved_within(590), _text.text());
    EXPECT_LT(frames_until_motion(), 1220);
    EXPECT_EQ(moved_within(60), "^^^^^^^^^^^^^^^");
}

TEST_F(TextEffectsTest, OnlyTheWordsThatChangedShake) {
    run_for(2s);
    change_to("a C_T sat _N it");
    EXPECT_EQ(moved_within(70), "a ^^^ sat _N it");
    change_to("a CAP sat ON it");
    EXPECT_EQ(moved_within(70), "a ^^^ sat ^^ it");
    EXPECT_EQ(moved_within(1), _text.text());
}

TEST_F(TextEffectsTest, AChangeKeepsTheRestOfTheWaitAndRepeatsAnInterruptedWave) {
    // Each change comes sooner than the shortest wait, so a wave comes only if the waits add up.
    run_for(2s);
    int frames = 0;
    for (; frames < 1900 && !tween::is_tweening(_text); ++frames) {
        if (frames % 300 == 0) {
            // Setting the same text shakes no word, so the tween that ends this loop can only be
            // the wave.
            change_to(_text.text());
        }
        step();
    }
    ASSERT_LT(frames, 1900);

    change_to(_text.text());
    EXPECT_FALSE(tween::is_tweening(_text));
    // The interrupted wave starts over almost at once in place of waiting for a full rest.
    EXPECT_LE(frames_until_motion(), 3);
}

TEST_F(TextEffectsTest, CleaningWhileAWordShakesLeavesNothingRunning) {
    run_for(2s);
    change_to("a CAT sat _N it");
    step(5);
    _effects.animate_text_clean();
    EXPECT_EQ(moved_within(1), _text.text());
    EXPECT_EQ(_scene.routines().count(), 0U);
    EXPECT_FALSE(tween::is_tweening(_text));
}

TEST_F(TextEffectsTest, ANewBoardReplacesEffectsThatStillRun) {
    step(3);
    _effects.animate_text_clean();
    change_to("b D__ ran");
    _effects.animate_text_start(_text);
    step();
    EXPECT_EQ(_scene.system<Tweens>().count(), 1U) << "it appears, and no word shakes";
    run_for(2s);
    // A second routine here would mean that one from the first start had survived.
    EXPECT_EQ(_scene.routines().count(), 1U);
}

} // namespace
} // namespace tw
