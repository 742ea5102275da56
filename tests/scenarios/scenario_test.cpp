/*
 * Plays text files as tests: each line is a command that drives the game or checks its state. One
 * test is made for each scenario file, and it feeds the lines to play in order until one fails.
 * State is read by turning it into JSON and following a dotted path, so checks need no code of
 * their own. Values put aside by remember serve later same and changed checks.
 */
#include "driver/commands.h"
#include "play/game_test.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tw {
namespace {

using Json = nlohmann::json;

const std::filesystem::path scenario_folder = TILEWRIGHT_SCENARIO_FOLDER;

std::vector<std::string> scenario_files() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scenario_folder)) {
        if (entry.path().extension() == ".scenario") {
            files.push_back(entry.path().lexically_relative(scenario_folder).string());
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the order of the tests stable.
    std::ranges::sort(files);
    return files;
}

bool list_has(const Json& list, const std::string& wanted) {
    return std::ranges::any_of(list, [&](const Json& entry) {
        // An entry with an id has to match it exactly. Other entries match when the wanted words
        // occur anywhere in the string or in its text field.
        if (entry.contains("id")) {
            return entry["id"] == wanted;
        }
        return (entry.is_string() ? entry : entry["text"]).get<std::string>().find(wanted) != std::string::npos;
    });
}

class Scenario : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void play(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        std::string subject;
        words >> command >> subject;
        if (command == "game") {
            launch(subject);
            _has_game = true;
        } else if (!_has_game && !command.empty() && !command.starts_with('#')) {
            FAIL() << "expected game NAME before the first command";
        } else if (command == "relaunch") {
            relaunch();
        } else if (command == "close_popups") {
            close_popups();
        } else if (command == "tap_cell") {
            std::size_t row = 0;
            words >> row;
            // The column comes first: "tap_cell 3 1" taps the fourth cell of the second row. A
            // missing row counts as 0, and a position off the board throws, which fails the line.
            driver().tap(state()._board.value()._cells.at(row).at(std::stoul(subject))._at);
        } else if (command == "remember") {
            _remembered[subject] = state_at(subject);
        } else if (command == "expect") {
            expect(subject, words);
        } else if (!command.empty() && !command.starts_with('#')) {
            // Words not handled above go to the driver as a whole line, so an unknown command
            // fails by its answer.
            EXPECT_EQ(execute(driver(), line), R"({"ok":true})");
        }
    }

    bool _has_game = false;

private:
    [[nodiscard]] Json state_at(std::string path) const {
        // A path such as "a.0.b" becomes the JSON pointer "/a/0/b". A path that does not exist
        // throws.
        std::ranges::replace(path, '.', '/');
        return Json::parse(to_json(state())).at(Json::json_pointer{"/" + path});
    }

    void expect(const std::string& path, std::istream& words) const {
        std::string relation;
        std::string operand;
        // The operand is the whole rest of the line, so it may contain spaces.
        std::getline(words >> relation >> std::ws, operand);
        const Json actual = state_at(path);
        if (relation == "==" || relation == "!=") {
            // The operand is parsed as JSON, so a string needs its quotes here, unlike after has
            // and lacks.
            EXPECT_EQ(actual == Json::parse(operand), relation == "==") << actual;
        } else if (relation == "has" || relation == "lacks") {
            EXPECT_EQ(list_has(actual, operand), relation == "has") << actual;
        } else if (relation == "same" || relation == "changed") {
            EXPECT_EQ(actual == _remembered.at(path), relation == "same") << actual << " was " << _remembered.at(path);
        } else {
            FAIL() << "unknown relation " << relation;
        }
    }

    std::map<std::string, Json> _remembered;
};

TEST_P(Scenario, Plays) {
    std::ifstream file(scenario_folder / GetParam());
    int number = 0;
    for (std::string line; !HasFailure() && std::getline(file, line);) {
        SCOPED_TRACE(fmt::format("{}:{}: {}", GetParam(), ++number, line));
        // An exception becomes a failure of this line, and the loop condition then ends the
        // scenario.
        EXPECT_NO_THROW(play(line));
    }
    EXPECT_TRUE(_has_game) << "a scenario that plays nothing";
}

INSTANTIATE_TEST_SUITE_P(Files, Scenario, testing::ValuesIn(scenario_files()), name_as_test);

} // namespace
} // namespace tw
