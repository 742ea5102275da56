/*
 * Makes reads of JSON content fail in different ways and checks that the error tells the file, the
 * path to the value and what was expected there.
 */
#include "engine/data.h"

#include <gmock/gmock.h>

#include <functional>

namespace tw {
namespace {

TEST(Data, ErrorsNameTheFileThePlaceAndWhatWasExpected) {
    // The trailing comment must be accepted by the parser. The tint has five digits and the
    // position one number, so both have the right JSON type but the wrong form.
    const Data data = Data::parse(R"({"tiles": [{"size": 1.5, "tint": "#12345", "at": [1]}]} // note)", "looks.json");
    const Data tile = data["tiles"].items().front();
    // Each read is wrapped in a function so that it throws inside the matcher, not while the list
    // is built.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { (void)tile["size"].as<int>(); }, "looks.json: tiles[0].size: expected a whole number"},
        {[&] { (void)tile["tint"].as<Color>(); }, "looks.json: tiles[0].tint: expected a colour"},
        {[&] { (void)tile["at"].as<Vec2>(); }, "looks.json: tiles[0].at: expected a list of 2 numbers"},
        {[&] { (void)tile["shape"]; }, R"(looks.json: tiles[0]: expected the key "shape")"},
        {[&] {
             (void)tile["size"].as_one_of<int>({{"big", 1}, {"small", 2}});
         },
         "expected one of big, small"},
        {[] { (void)Data::parse("{\n\"a\": }", "bad.json"); }, "bad.json: expected JSON: parse error at line 2"},
        {[] { (void)Data::load("/nowhere/game.json"); }, "/nowhere/game.json: expected a readable file"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace tw
