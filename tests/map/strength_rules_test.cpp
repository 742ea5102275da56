/*
 * Pins the strength formulas to worked numbers: the fee for entering, the time that is made up
 * for, and the growth and wear that neighbours cause.
 */
#include "map/records/map_state.h"
#include "map/strength_rules.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(StrengthRules, TheEntryFeeFollowsTheFillUpToFifty) {
    for (const auto& [strength, fee] : {std::pair{0, 0.0F}, {30, -25.0F}, {90, -50.0F}}) {
        // The maximum is 60, so 30 is half full and costs 25. By proportion 90 would cost 75, but
        // the fee stops at 50.
        EXPECT_EQ(entry_fee({._strength_current = strength, ._strength_considered_max = 60}), fee);
    }
}

TEST(StrengthRules, ImplausibleIntervalsCountAsFiveSeconds) {
    for (const auto& [interval, counted] : {std::pair{0.5F, 0.5F}, {10.0F, 10.0F}, {10.5F, 5.0F}, {-3600.0F, 5.0F}}) {
        EXPECT_EQ(time_to_make_up_for(Seconds{interval}).count(), counted);
    }
}

TEST(StrengthRules, NeighboursOfTheOpponentSpeedGrowthAndCauseWear) {
    const OpponentNeighbours half_full{._strength = 50.0F, ._full_strength = 100.0F};
    EXPECT_NEAR(growth(100.0F, {}, 5s), 1.39F, 0.01F);
    EXPECT_NEAR(growth(100.0F, half_full, 5s), 1.91F, 0.01F);
    EXPECT_EQ(wear(100.0F, {}, 5s), 0.0F);
    EXPECT_NEAR(wear(100.0F, half_full, 5s), 1.04F, 0.01F);
}

} // namespace
} // namespace tw
