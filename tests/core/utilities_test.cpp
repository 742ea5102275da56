/*
 * Checks the helpers for shuffling, weighted drawing, searching, colours and trees against results
 * worked out by hand. Tests of chance either gather many outcomes and look at their spread, or run
 * a twin generator beside the real one and compare draws. Colours and HSV triples share one
 * comparison with a tolerance, as the conversions round.
 */
#include "core/utilities/random_range.h"
#include "core/utilities/tools_colors.h"
#include "core/utilities/tools_controller.h"
#include "core/utilities/tools_order.h"
#include "core/utilities/tree_node.h"

#include <gmock/gmock.h>

#include <set>

namespace tw {
namespace {

using testing::ElementsAre;

void expect_near(Color found, Color expected) {
    const Color difference = found - expected;
    EXPECT_LT(std::abs(difference.r) + std::abs(difference.g) + std::abs(difference.b) + std::abs(difference.a), 1e-4F)
        << found.r << ' ' << found.g << ' ' << found.b << ' ' << found.a;
}

TEST(Shuffle, ReachesEveryOrderOfItsRangeAndTouchesNothingElse) {
    Random random;
    std::set<std::vector<int>> orders;
    for (int seed = 0; seed < 100; ++seed) {
        std::vector list{0, 1, 2, 3, 4};
        // The end is exclusive, so places 1 to 3 move. Three items have 3! = 6 orders.
        ToolsOrder::shuffle(random, list, 1, 4, seed);
        EXPECT_TRUE(list.front() == 0 && list.back() == 4);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6U);
}

TEST(Shuffle, DrawsOnceForEachPlaceFromTheTopDown) {
    std::vector list{0, 1, 2};
    std::vector expected = list;
    RandomSequence random{5};
    RandomSequence twin{5};
    // An end past the list is cut to its size, and the one-item range from 2 to 3 must draw
    // nothing. Two draws remain in all, so the twin is level again at the end.
    ToolsOrder::shuffle(random, list, 0, 99);
    ToolsOrder::shuffle(random, list, 2, 3);

    std::swap(expected[2], expected[twin.next() % 3]);
    std::swap(expected[1], expected[twin.next() % 2]);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(random.next(), twin.next());
}

TEST(RandomRange, ChoosesByWeight) {
    Random random;
    // Weights 1, 0 and 3 yield 1 a quarter of the time, 9 never and 0 otherwise, so 4000 draws sum
    // to about 1000, with a standard deviation near 27.
    const IntRange one_in_four[] = {{1, 1, 1.0F}, {9, 9, 0.0F}, {0, 0, 3.0F}};
    int sum = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        sum += RandomRange::Range(random, one_in_four);
    }
    EXPECT_NEAR(sum, 1000, 100);

    // Without any weight the choice falls to the last range.
    const FloatRange weightless[] = {{0.0F, 1.0F, 0.0F}, {2.0F, 3.0F, 0.0F}};
    const RandomRange::FloatChoice choice = RandomRange::Range(random, weightless);
    EXPECT_EQ(choice._range_index, 1);
    EXPECT_NEAR(choice._value, 2.5F, 0.5F);
    EXPECT_THROW((void)RandomRange::Range(random, std::span<const IntRange>{}), std::invalid_argument);
}

TEST(ToolsController, SearchesStopWhereTheyAreTold) {
    const int array[] = {4, 7, 7};
    EXPECT_EQ(ToolsController::ArrayFindItem(array, 7), 1);
    // The third argument limits how many items are searched: two reach the first 7, one sees just
    // the 4.
    EXPECT_TRUE(ToolsController::ArrayIsItemExist(array, 7, 2));
    EXPECT_FALSE(ToolsController::ArrayIsItemExist(array, 7, 1));
    EXPECT_FALSE(ToolsController::ArrayIsItemExist(array, 5, 9));
    // The bit position wraps at 32: 34 becomes 2, and 5 is binary 101.
    EXPECT_TRUE(ToolsController::bitwise_is_bit_on(5, 34));
}

TEST(ToolsColors, EveryHueSurvivesTheRoundTrip) {
    for (int step = 0; step < 24; ++step) {
        // Hue stops short of 1, which is the same colour as 0 and could not come back as itself.
        const float hue = static_cast<float>(step) / 24.0F;
        const ToolsColors::Hsv hsv = ToolsColors::to_hsv(ToolsColors::from_hsv(hue, 0.6F, 0.8F));
        expect_near({hsv._h, hsv._s, hsv._v}, {hue, 0.6F, 0.8F});
    }
}

TEST(ToolsColors, DerivesColoursWithoutClamping) {
    const Color faint_red = colors::red.with_alpha(0.5F);
    expect_near(ToolsColors::complementary(faint_red), colors::cyan);
    expect_near(ToolsColors::analogous(faint_red)[0], {1.0F, 0.0F, 0.5F});
    expect_near(ToolsColors::to_gray(faint_red), {0.299F, 0.299F, 0.299F});
    // Value 1 and saturation 1.5 give 1 * (1 - 1.5) = -0.5 for green and blue.
    expect_near(ToolsColors::multiply_saturation(faint_red, 1.5F), {1.0F, -0.5F, -0.5F});
    // The factors apply to hue, saturation, value and alpha: green is 0.5 * (1 - 0.5) = 0.25.
    expect_near(ToolsColors::multiply_factor(faint_red, 1.0F, 0.5F, 0.5F, 0.5F), {0.5F, 0.25F, 0.25F, 0.25F});
    expect_near(ToolsColors::set_h(faint_red, 2.0F), colors::black);
    EXPECT_EQ(ToolsColors::log_color_text("a", {1.0F, 0.5F, 0.0F, 0.2F}), "<color=#FF7F00>a</color>");
}

TEST(TreeNode, AHandlerMaySkipAndRemoveNodes) {
    TreeNode<int> root{0};
    const auto grandchild = root.AddChild(1)->AddChild(11);
    root.AddChild(2)->AddChild(21);
    root.AddChild(3);
    EXPECT_FALSE(root.HasChild(11));
    EXPECT_TRUE(grandchild->check_our_predecessor(root));
    EXPECT_FALSE(root.check_our_predecessor(root));

    std::vector<int> visited;
    // Returning false for 1 skips 11. Clearing the root while at 2 drops 3, yet 2 must outlive its
    // removal so that 21 is still reached.
    root.Traverse([&](const int& value) {
        visited.push_back(value);
        if (value == 2) {
            root.Clear();
        }
        return value != 1;
    });
    EXPECT_THAT(visited, ElementsAre(0, 1, 2, 21));
}

} // namespace
} // namespace tw
