/*
 * Checks that a colour is lightened just enough to reach a wanted contrast against a dark
 * background, keeping its alpha and hue.
 */
#include "engine/color.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Color, IsLightenedOnlyAsFarAsADarkBackgroundAsks) {
    const Color night = Color::from_rgb(0x181528);
    for (const Color color : {colors::red, Color::from_rgb(0xB800E6), Color::from_rgb(0x3B1FFF, 0.5F)}) {
        const Color lifted = light_enough_on(color, night, 4.5F);
        EXPECT_GE(contrast_ratio(lifted, night), 4.5F);
        EXPECT_LT(contrast_ratio(lifted, night), 4.9F) << "no lighter than it needs";
        EXPECT_EQ(lifted.a, color.a);
        EXPECT_GT(lifted.r - lifted.g, 0.1F * (color.r - color.g)) << "its hue shows";
    }
    // Yellow already has the contrast, so it must come back exactly as it was.
    EXPECT_EQ(light_enough_on(colors::yellow, night, 4.5F), colors::yellow);
    // The largest ratio possible: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(contrast_ratio(colors::black, colors::white), 21.0F, 0.01F);
}

} // namespace
} // namespace tw
