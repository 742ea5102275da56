/*
 * Pins down the generator's exact output for a seed, the bounds of integer ranges and the
 * independence of neighbouring seeds.
 */
#include "engine/random.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace tw {
namespace {

using testing::ElementsAre;

std::set<int> draws_between(int from, int to) {
    Random random{7};
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(random.range(from, to));
    }
    return drawn;
}

TEST(Random, TheSequenceNeverChanges) {
    RandomBits bits{0};
    EXPECT_EQ(bits.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(bits.between(0, 1000), 431);
}

TEST(Random, IntegerRangesExcludeTheirSecondBound) {
    EXPECT_THAT(draws_between(-1, 2), ElementsAre(-1, 0, 1));
    // The first bound stays included and the second excluded when they are reversed, and equal
    // bounds give that number.
    EXPECT_THAT(draws_between(2, -1), ElementsAre(0, 1, 2));
    EXPECT_THAT(draws_between(4, 4), ElementsAre(4));

    // The width of this range does not fit in an int, so computing it as one would overflow.
    const auto whole = draws_between(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(*whole.begin(), -2'000'000'000);
    EXPECT_GT(*whole.rbegin(), 2'000'000'000);
}

TEST(Random, NeighbouringSeedsGiveUnrelatedFirstDraws) {
    std::set<int> steps;
    for (int seed = 0; seed < 200; ++seed) {
        // Adding 10 keeps the difference from going negative before the remainder. Related seeds
        // would favour a few of the ten steps.
        steps.insert((Random{seed + 1}.range(0, 10) - Random{seed}.range(0, 10) + 10) % 10);
    }
    EXPECT_EQ(steps.size(), 10U);
}

} // namespace
} // namespace tw
