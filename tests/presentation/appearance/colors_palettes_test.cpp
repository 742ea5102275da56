/*
 * Checks how a seed is turned into a list of colours and how random hues are kept apart. In the
 * palette tests, greys() builds input that can be traced through the shuffle: the shade tells
 * which entry of a palette came back, the alpha which palette it came from. The hue tests call the
 * list functions directly with a fixed random sequence and look at the gaps between neighbours.
 */
#include "presentation/appearance/colors_palettes.h"

#include "presentation/appearance/hue_lists.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace tw {
namespace {

using testing::UnorderedElementsAreArray;

/// Twelve greys, of which eight are core colours, marked by their alpha.
ColorPalette greys(float mark) {
    ColorPalette palette{._core_colors_last_index = 7};
    for (int index = 0; index < 12; ++index) {
        palette._colors.push_back((colors::white * (static_cast<float>(index) / 40.0F)).with_alpha(mark));
    }
    return palette;
}

std::vector<Color> part_of(const std::vector<Color>& list, int first, int end) {
    return {list.begin() + first, list.begin() + end};
}

TEST(ColorsPalettes, UsesTheCoreColoursUpBeforeTheOthers) {
    const ColorPalette palette = greys(1.0F);
    const ColorsPalettes palettes{{palette}};
    // The amounts ask for nothing, part of the core, all of it, some of the others, and more than
    // the palette's twelve. With 10, the core fills the first eight places in some order and
    // entries 8 and 9 follow; with 15, the last three are not palette colours and go uncompared
    // here.
    for (const int amount : {0, 5, 8, 10, 15}) {
        const std::vector<Color> result = palettes.generate_colors(3, amount);
        ASSERT_EQ(result.size(), amount);
        const int core = std::min(amount, 8);
        const int taken = std::min(amount, 12);
        EXPECT_THAT(part_of(result, 0, core), UnorderedElementsAreArray(part_of(palette._colors, 0, core)));
        EXPECT_THAT(part_of(result, core, taken), UnorderedElementsAreArray(part_of(palette._colors, core, taken)));
    }
}

TEST(ColorsPalettes, TheSeedDecidesThePaletteAndTheOrder) {
    const ColorsPalettes palettes{{greys(0.25F), greys(0.5F), greys(1.0F)}};
    std::set<float> marks;
    std::set<float> leading_shades;
    for (int seed = 0; seed < 40; ++seed) {
        const std::vector<Color> result = palettes.generate_colors(seed, 15);
        EXPECT_EQ(result, palettes.generate_colors(seed, 15));
        marks.insert(result.front().a);
        leading_shades.insert(result.front().r);
    }
    EXPECT_EQ(marks.size(), 3);
    EXPECT_GT(leading_shades.size(), 4);
}

TEST(ColorsPalettes, FurtherColoursKeepTheirDistance) {
    EXPECT_FLOAT_EQ(ColorsPalettes::colour_distance(colors::black, colors::white), 3.0F);

    const std::vector<Color> result = ColorsPalettes{{greys(1.0F)}}.generate_colors(1, 16);
    // Index 12 is the first colour beyond the palette; it is held against the greys and against
    // the colours added before it.
    for (std::size_t added = 12; added < result.size(); ++added) {
        for (std::size_t earlier = 0; earlier < added; ++earlier) {
            EXPECT_GT(ColorsPalettes::colour_distance(result[added], result[earlier]), 0.7F);
        }
    }
}

TEST(HueLists, NeighboursLieAGoldenAngleApart) {
    RandomSequence random{4};
    const std::vector<float> hues = generate_random_hue_list_distinguishable_to_humans(random, 6);
    ASSERT_EQ(hues.size(), 6);
    for (std::size_t index = 1; index < hues.size(); ++index) {
        // Adding 1 before the remainder undoes a wrap: from 0.9 to 0.282 the difference is -0.618,
        // which becomes 0.382.
        EXPECT_NEAR(std::fmod(hues[index] - hues[index - 1] + 1.0F, 1.0F), 137.5078F / 360.0F, 2e-4F);
    }
}

TEST(HueLists, SeparatedHuesAreAddedUntilTheCircleIsFull) {
    const CapturedLog log;
    RandomSequence random{4};
    std::vector<float> hues;
    random_primary_normalized_hue_with_separation(random, hues, 0.1F, 20);

    EXPECT_TRUE(log.contains("Not found place for hue."));
    ASSERT_GE(hues.size(), 5);
    // Repeating the first hue one turn later brings the gap across the end of the circle into the
    // same loop. The loop relies on the hues being in ascending order.
    hues.push_back(hues.front() + 1.0F);
    for (std::size_t index = 1; index < hues.size(); ++index) {
        EXPECT_GE(hues[index] - hues[index - 1], 0.0999F);
    }
}

} // namespace
} // namespace tw
