/*
 * Checks the switch that shows or hides the overlay's label after quick presses, and the frame
 * rate and play time written on that label.
 */
#include "core/overlay/debug_in_production.h"
#include "core/overlay/mobile_utils_script.h"
#include "engine/text/text.h"
#include "support/scene_test.h"

namespace tw {
namespace {

class OverlayTest : public SceneTest {
protected:
    void press(int times, Duration gap = {}) {
        for (int count = 0; count < times; ++count) {
            _clock.advance(gap);
            _switch.trigger_button_pressed();
        }
    }

    // The order matters, since each of these is passed to the one declared after it.
    Text& _label = _scene.root().create_child("label").add<Text>();
    MobileUtilsScript& _overlay = _scene.root().add<MobileUtilsScript>(_label);
    DebugInProduction& _switch = _scene.root().add<DebugInProduction>(_overlay);
};

// Presses fall at 0.8, 1.6, 2.4, 3.2 and 4.0 s, a span of 3.2 s and too long. The sixth at 4.6 s
// leaves 1.6 to 4.6 as the last five, exactly 3 s, which still counts.
TEST_F(OverlayTest, TheLastFivePressesMustLieWithinThreeSeconds) {
    step();
    press(4, 800ms);
    _clock.set_utc_now(_clock.utc_now() - 1h);
    press(1, 800ms);
    EXPECT_FALSE(_label.is_enabled());
    press(1, 600ms);
    EXPECT_TRUE(_label.is_enabled());

    // A switch clears the history, otherwise these four and the press before them would already
    // make five.
    press(4);
    run_for(1.5s);
    EXPECT_TRUE(_label.is_enabled());
    press(1);
    EXPECT_TRUE(_label.is_enabled()) << "until the second being measured ends";
    run_for(1s);
    EXPECT_FALSE(_label.is_enabled());
}

// One draw is marked per two steps, so the 30 counts draws. The 187.9 s at run(true) are cut to
// 187, or 3:07.
TEST_F(OverlayTest, ItCountsDrawnFramesAndShowsWhenTheMeasurementBegan) {
    step();
    _clock.advance(187'900ms);
    _overlay.run(true);
    for (int frame = 0; frame < 32; ++frame) {
        _scene.mark_drawn();
        step(2);
    }
    EXPECT_EQ(_label.text(), "FPS: 30\nPlay time: 3:07");
}

} // namespace
} // namespace tw
