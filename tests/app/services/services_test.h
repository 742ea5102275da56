/*
 * Gives service tests a private copy of one game, whose settings they can rewrite before launching
 * it, and a way to count logged events.
 */
#pragma once

#include "platform/files.h"
#include "play/game_test.h"

#include <gmock/gmock.h>

namespace tw {

/// Plays a copy of the numbers game whose services lead somewhere.
class ServicesTest : public GameTest {
protected:
    ServicesTest() { copy(games_folder() / "numbers", _game, std::filesystem::copy_options::recursive); }

    /// `members` are those of its settings, as JSON.
    void launch_with(std::string_view members) {
        // Doubled braces are literal ones to the formatter. The members follow a comma, so an
        // empty text would give invalid JSON.
        replace_file(
            _game / "services/settings.json",
            fmt::format(R"({{"promotion_attempts": 3, "seconds_between_promotion_attempts": 5, {}}})", members));
        launch(_game);
    }

    void launch_with_links() {
        launch_with(R"("contact_address": "help@example.org", "store_link": "https://example.org/rate")");
    }

    [[nodiscard]] int times_logged_as_event(std::string_view part) const {
        const std::string events = read_whole_file(_options._data_folder / "analytics.jsonl");
        int times = 0;
        // Counts occurrences in the raw text, so a part of a longer event name counts too.
        for (std::size_t at = events.find(part); at != events.npos; at = events.find(part, at + 1)) {
            ++times;
        }
        return times;
    }

    // Must stay declared before `_game`, whose initializer reads its path.
    TemporaryFolder _content;
    const std::filesystem::path _game = _content.path() / "numbers";
};

} // namespace tw
