/*
 * Pins the numbers behind feature names and the answers of a set parsed from a JSON list, in which
 * an unknown name raises ContentError.
 */
#include "core/features/features.h"

#include "engine/data.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Features, NamesAndValuesKeepTheirPlaces) {
    EXPECT_EQ(feature_count, 82U);
    EXPECT_EQ(feature_from_name("build_for_sliding"), Feature{18});
    EXPECT_EQ(feature_from_name("feature_map"), Feature::feature_map);
    EXPECT_EQ(to_string(Feature{69}), "feature_board");
}

TEST(Features, AnswersForTheSwitchesThatAFileNames) {
    const Features features = Features::from_data(Data::parse(R"(["feature_map", "outside_list"])", "game.json"));
    EXPECT_TRUE(features.is_support_any({Feature::feature_board, Feature::outside_list}));
    EXPECT_FALSE(features.is_support_all({Feature::feature_map, Feature::feature_board}));
    // With nothing asked for, "any" finds no match and "all" finds nothing missing, so the two
    // answers differ.
    EXPECT_FALSE(features.is_support_any({}));
    EXPECT_TRUE(features.is_support_all({}));

    EXPECT_THROW((void)Features::from_data(Data::parse(R"(["feature_mop"])", "game.json")), ContentError);
}

} // namespace
} // namespace tw
