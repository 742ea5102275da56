/*
 * Checks that progress outlasts a process killed while it saves, a full disk, a read-only folder
 * and a damaged file. The kill test forks a child that saves a rising counter without end and
 * reports through shared memory which state it loaded and which it is saving; the parent kills it
 * after a random delay and compares the next start with that report. The other tests put up a disk
 * fault for the length of a block, win levels under it, and then look at the log, the files and
 * the victories that a later launch finds.
 */
#include "core/save/controller/persistent_data_controller.h"
#include "platform/files.h"
#include "play/game_test.h"
#include "play/random_player.h"
#include "play/tap_solver.h"
#include "support/disk_faults.h"

#include <gmock/gmock.h>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace tw {
namespace {

namespace fs = std::filesystem;

/// It has a hundred levels, and so the largest kind of save.
constexpr std::string_view game = "sums-swap";

class SaveSafety : public GameTest {
protected:
    [[nodiscard]] PersistentDataController& save() const { return *components()._persistent_data_controller; }

    [[nodiscard]] std::uint32_t victories() const {
        std::uint32_t sum = 0;
        for (const LevelScore& score : save().get_game_mode_save(GameMode::SlidingLineOne)._level_scores) {
            sum += score._play_victories;
        }
        return sum;
    }

    /// The save file, and all that is named after it.
    [[nodiscard]] std::ptrdiff_t count_files() const {
        return std::count_if(fs::directory_iterator{_data_folder.path()}, {},
                             [this](const fs::path& file) { return file.string().starts_with(save_file().string()); });
    }

    // A failed step ends just this helper. The test that called it goes on, with the failure
    // recorded.
    void win_a_level() {
        ASSERT_TRUE(enter_a_level(driver()));
        ASSERT_TRUE(win_by_taps(driver()));
        ASSERT_TRUE(return_to_menu(driver()));
    }

    void expect_only_failed_saves_in_the_log() {
        using namespace testing;
        // The log must hold at least one error, or the disk fault had no effect, and each error
        // must be about saving.
        EXPECT_THAT(_log.take_errors(), AllOf(Not(IsEmpty()), Each(HasSubstr("could not save_if_dirty file"))));
    }

    /// Going to the background is one of the moments at which the game saves.
    void pause_and_resume() {
        driver().set_paused(true);
        driver().set_paused(false);
    }
};

/// What a game in a process of its own tells the test. Its states are numbered by a counter that it saves.
struct Report {
    // Lies below all the counter's values, which start at zero, so it cannot be taken for a loaded
    // state.
    static constexpr int nothing = -1;

    std::atomic<int> _loaded = nothing;
    std::atomic<int> _being_saved = nothing;
};

class KilledWhileSaving : public SaveSafety {
protected:
    ~KilledWhileSaving() override { munmap(&_report, sizeof(Report)); }

    /// Answers the state that the game started with.
    int start_and_kill_after(std::chrono::microseconds delay) {
        // Cleared before the fork, or the answer of the previous child would end the wait below
        // too early.
        _report._loaded = Report::nothing;
        const pid_t process = fork();
        if (process < 0) {
            throw std::system_error(errno, std::generic_category(), "fork");
        }
        if (process == 0) {
            save_for_ever();
        }
        // Waits until the child has loaded its save. A child that dies first is noticed here, and
        // the value returned for it matches no expected state, so the test fails instead of
        // hanging.
        while (_report._loaded == Report::nothing) {
            if (waitpid(process, nullptr, WNOHANG) == process) {
                return Report::nothing;
            }
            std::this_thread::sleep_for(1ms);
        }
        // The delay starts once loading is over, so the kill lands in the loop that saves.
        std::this_thread::sleep_for(delay);
        // This signal cannot be caught, so the child gets no chance to finish a write or tidy up.
        kill(process, SIGKILL);
        // Waits until the child is gone, so that its report no longer changes and the next game
        // does not overlap with it.
        waitpid(process, nullptr, 0);
        return _report._loaded;
    }

    // The mapping is shared, so that the parent sees what the child writes after the fork.
    // Ordinary memory would be copied, and each process would see its own.
    Report& _report =
        *new (mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Report;

private:
    // Runs in the child. With noexcept an exception ends that process instead of unwinding into a
    // second copy of the test runner.
    [[noreturn]] void save_for_ever() noexcept {
        // Takes the child down with its parent, as its loop has no other end.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        launch(game);
        // Set before the loaded state, because the parent stops waiting as soon as it sees that
        // one and may then read both.
        _report._being_saved = save().get_rating_later_times();
        _report._loaded = save().get_rating_later_times();
        while (true) {
            // The counter is raised before the write begins, and the next round waits for the
            // writer. At most one state is thus under way: a kill while 7 is being saved leaves 7
            // or 6 on the disk.
            save().record_rating_later_times(++_report._being_saved, true);
            save().wait_for_writer();
        }
    }
};

TEST_F(KilledWhileSaving, AGameStartsAgainWithTheLastStateOrTheOneBefore) {
    constexpr int longest_delay_in_microseconds = 20'000;
    Random random{1};
    int last = 0;
    for (int round = 0; round < (is_full_run() ? 1000 : 25); ++round) {
        const int loaded =
            start_and_kill_after(std::chrono::microseconds{random.range(0, longest_delay_in_microseconds)});
        // Before the first save both choices are 0, as the one before is held at zero.
        ASSERT_THAT(loaded, testing::AnyOf(last, std::max(last - 1, 0))) << "round " << round;
        last = _report._being_saved;
    }
    // Without this the test would pass even if each child had been killed before it began to save.
    EXPECT_GT(last, 0);

    launch(game);
    // One more start and an undisturbed save, after which the save file must be the one file left.
    save().record_rating_is_rated(true, true);
    quit();
    EXPECT_EQ(count_files(), 1) << "the writes that were cut off have left files behind";
}

TEST_F(SaveSafety, OnAFullDiskTheGamePlaysOnAndKeepsItsEarlierSave) {
    launch(game);
    win_a_level();
    {
        const FullDisk full;
        win_a_level();
        // Still inside the block, so the second win cannot reach the disk when the game is closed.
        // One victory is left.
        relaunch();
    }
    expect_only_failed_saves_in_the_log();
    EXPECT_EQ(victories(), 1U);
    EXPECT_EQ(count_files(), 1);
}

TEST_F(SaveSafety, WhatAFullDiskRefusedIsSavedOnceThereIsRoom) {
    {
        const FullDisk full;
        launch(game);
        win_a_level();
    }
    expect_only_failed_saves_in_the_log();
    EXPECT_EQ(count_files(), 0);

    // No further level is won, so the file can come just from what the game still held unsaved.
    pause_and_resume();
    EXPECT_EQ(count_files(), 1);
    relaunch();
    EXPECT_EQ(victories(), 1U);
}

TEST_F(SaveSafety, OnAReadOnlyDiskTheGameLoadsPlaysOnAndSavesOnceItCan) {
    launch(game);
    win_a_level();
    quit();
    {
        const ReadOnlyFolder read_only{_data_folder.path()};
        launch(game);
        win_a_level();
    }
    expect_only_failed_saves_in_the_log();

    // Outside the block, so closing the game can now write the win that was refused. Together with
    // the first that makes two.
    relaunch();
    EXPECT_EQ(victories(), 2U);
}

TEST_F(SaveSafety, ADamagedFileOnAReadOnlyDiskIsMovedAsideOnceItCanBe) {
    const fs::path file = save_file();
    // An empty list: well formed, and not a save.
    replace_file(file, "\x90");
    {
        const ReadOnlyFolder read_only{_data_folder.path()};
        launch(game);
        win_a_level();
    }
    expect_only_failed_saves_in_the_log();

    // Closing now writes the new win, and the damaged file must have been moved aside with its
    // content intact instead of being overwritten.
    relaunch();
    EXPECT_EQ(victories(), 1U);
    EXPECT_EQ(read_whole_file(file.string() + ".unreadable-1"), "\x90");
}

} // namespace
} // namespace tw
