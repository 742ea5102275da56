/*
 * Runs a game inside a test and hands the test a settled screen. launch() ends any earlier run,
 * builds a Driver from _options and waits; press() and close_popups() act through that Driver, so
 * they need a launch first. _options outlives each run and carries the save folder over.
 */
#include "play/game_test.h"

#include "core/save/controller/persistent_data_controller.h"
#include "services/rating/rating_manager.h"

#include <algorithm>
#include <cstdlib>

namespace tw {
namespace {

constexpr Seconds settling_time = 1s;
constexpr int most_popups = 10;

} // namespace

bool is_full_run() {
    return std::getenv("TILEWRIGHT_FULL_CHECK") != nullptr;
}

std::vector<std::string> shipped_games() {
    std::vector<std::string> names;
    for (const GameListing& game : list_games(games_folder())) {
        names.push_back(game._name);
    }
    return names;
}

std::string name_as_test(const testing::TestParamInfo<std::string>& info) {
    std::string name = std::filesystem::path{info.param}.replace_extension().string();
    std::ranges::replace_if(
        name, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '_');
    return name;
}

void GameTest::TearDown() {
    quit();
    // The log is read after quit(), so errors written while the game shuts down count too.
    EXPECT_EQ(_log.take_errors(), std::vector<std::string>{});
}

Driver& GameTest::launch(const std::filesystem::path& game) {
    quit();
    _options._game_folder = games_folder() / game;
    _driver = std::make_unique<Driver>(_options);
    components()._rating_manager->_is_already_asked_this_run = !_may_ask_for_rating;
    _driver->wait(settling_time);
    return *_driver;
}

Driver& GameTest::relaunch() {
    // The clock has to be read before launch(), which destroys the driver it belongs to. The date
    // stays in _options for later launches.
    _options._date = _driver->clock().utc_now() + 1min;
    return launch(_options._game_folder);
}

std::filesystem::path GameTest::save_file() const {
    return _options._data_folder / save_file_name;
}

void GameTest::press(std::string_view id) const {
    _driver->press(id);
    _driver->wait(settling_time);
}

void GameTest::close_popups() const {
    // A pop-up without a close button only gets time to go by itself; after ten rounds the
    // expectation below prints whatever is left.
    for (int closed = 0; closed < most_popups && !state()._popups.empty(); ++closed) {
        _driver->wait(settling_time);
        if (state().find_control("popup/close") != nullptr) {
            press("popup/close");
        }
    }
    EXPECT_EQ(state()._popups, std::vector<std::string>{});
}

} // namespace tw
