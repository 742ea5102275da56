/*
 * Copies the "sums-swap" game into a temporary folder, swaps one rule name in its definition for
 * another word, and expects the launch to throw a content error.
 */
#include "engine/content.h"
#include "platform/files.h"
#include "play/game_test.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using GameWithoutRule = GameTest;

TEST_F(GameWithoutRule, IsRefusedAtTheStart) {
    const TemporaryFolder folder;
    copy(games_folder() / "sums-swap", folder.path(), std::filesystem::copy_options::recursive);
    std::string definition = read_whole_file(folder.path() / "game.json");
    const std::string_view rule = "build_for_math";
    // The rule must occur in the definition, or replace throws std::out_of_range.
    replace_file(folder.path() / "game.json", definition.replace(definition.find(rule), rule.size(), "story_wenna"));

    EXPECT_THAT([&] { launch(folder.path()); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("a switch that says how a board is won")));
}

} // namespace
} // namespace tw
