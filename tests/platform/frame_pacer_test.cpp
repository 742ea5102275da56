/*
 * Drives the pacer with a virtual clock, one display frame at a time, and compares the steps and
 * drawings it grants with the expected rates.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(FramePacer, StepsAt60HzAndDrawsNoMoreThanTheChangeDeserves) {
    struct Case {
        int _display_hz;
        PictureChange _change;
        bool _is_focused;
        int _drawings;
    };
    for (const Case& run :
         {Case{60, PictureChange::foreground, true, 600}, Case{144, PictureChange::foreground, true, 600},
          Case{30, PictureChange::foreground, true, 300}, Case{144, PictureChange::ambient, true, 300},
          Case{60, PictureChange::foreground, false, 100}, Case{60, PictureChange::none, true, 0}}) {
        VirtualClock clock;
        FramePacer pacer(clock);
        int steps = 0;
        int drawings = 0;
        while (clock.elapsed() < 10s) {
            const int due = pacer.take_due_steps();
            steps += due;
            // A drawing is asked for only when a step was due, so a 144 Hz display still gets
            // about 600 drawings in ten seconds, not 1440.
            drawings += due > 0 && pacer.take_due_drawing(run._change, run._is_focused) ? 1 : 0;
            clock.advance(Duration{1s} / run._display_hz);
        }
        EXPECT_NEAR(steps, 600, 1) << run._display_hz;
        EXPECT_NEAR(drawings, run._drawings, 1) << run._display_hz;
    }
}

TEST(FramePacer, LetsALongStallGo) {
    VirtualClock clock;
    FramePacer pacer(clock);
    clock.advance(1h);
    EXPECT_LT(pacer.take_due_steps(), 10);
    // At 60 Hz an hour is worth 216000 steps. The second call shows that they are dropped, not
    // handed out later.
    EXPECT_EQ(pacer.take_due_steps(), 0);
}

} // namespace
} // namespace tw
