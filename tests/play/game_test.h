#pragma once

#include "driver/driver.h"
#include "support/scene_test.h"

namespace tw {

/// Whether `./check --full` asks for every level and for long runs, in place of a sample.
[[nodiscard]] bool is_full_run();
[[nodiscard]] std::vector<std::string> shipped_games();
/// Names a test after its game or its file.
[[nodiscard]] std::string name_as_test(const testing::TestParamInfo<std::string>& info);

/// Plays a whole game through the driver, with a save folder of its own. The test fails when it leaves an error
/// in the log that it has not taken.
class GameTest : public testing::Test {
protected:
    void TearDown() override;

    /// Starts a shipped game, or the one in a folder given by its absolute path, and lets its menu settle. A game
    /// that runs is quit first; the save folder stays.
    Driver& launch(const std::filesystem::path& game);
    /// Quits, and starts the same game a minute later.
    Driver& relaunch();
    void quit() { _driver.reset(); }

    [[nodiscard]] Driver& driver() const { return *_driver; }
    [[nodiscard]] DriverState state() const { return _driver->state(); }
    [[nodiscard]] Components& components() const { return _driver->session().components(); }

    [[nodiscard]] std::filesystem::path save_file() const;

    /// Presses a control, and waits for the change that follows to settle.
    void press(std::string_view id) const;
    /// Closes whatever pop-ups and help pages show.
    void close_popups() const;

    CapturedLog _log;
    TemporaryFolder _data_folder;
    /// For the next launch.
    DriverOptions _options{._data_folder = _data_folder.path()};
    /// The prompt would come between the levels of every test that plays two.
    bool _may_ask_for_rating = false;

private:
    std::unique_ptr<Driver> _driver;
};

} // namespace tw
