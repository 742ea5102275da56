/*
 * Follows a save through its whole life: loading or replacing a file, repairing its state,
 * recording changes and writing them back. PersistentDataController writes on a separate thread,
 * so the tests call wait_for_writer() before they look at the file or at the list of writes. Each
 * finished save is published as an event whose bytes the fixture collects, which shows how often
 * something was written, while stored() shows what is in the file now. Each load() adds a new
 * controller on the same path and so stands for a new start of the game.
 */
#include "core/save/controller/persistent_data_controller.h"

#include "core/events/save_events.h"
#include "core/save/format/save_decoder.h"
#include "core/save/sample_state.h"
#include "platform/files.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include <limits>
#include <thread>

namespace tw {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

// Has levels under defaults_with_levels() but no entry in sample_state(), so it shows what loading
// fills in.
constexpr GameMode second_mode = GameMode::SlidingLineTwo;

class SaveController : public SceneTest {
protected:
    SaveController() {
        _scene.start();
        // Subscribed before a controller exists, so the write made by a first load is caught too.
        _scene.hub().subscribe<EventPersistantDataSaving>(
            _scene.root(), [this](const auto& saved) { _writes.push_back(saved._persistent_data_as_byte_array); });
    }

    PersistentDataController& load(std::uint32_t levels_amount = 3) {
        auto& save =
            _scene.root().create_child("save").add<PersistentDataController>(defaults_with_levels(levels_amount));
        save.init();
        save.load(_file);
        // A load may start a write. Waiting here lets the callers read the file and _writes at
        // once.
        save.wait_for_writer();
        return save;
    }

    void store(const PersistentData& state) const {
        replace_file(_file, state.convert_persistent_data_to_byte_array());
    }
    [[nodiscard]] PersistentData stored() const { return decode_persistent_data(read_whole_file(_file)); }

    TemporaryFolder _folder;
    // The "game" folder does not exist at the start, so the first write has to create it.
    fs::path _file = _folder.path() / "game" / "save";
    std::vector<std::string> _writes;
};

TEST_F(SaveController, AFirstStartWritesABlankStateAndASecondLeavesItAlone) {
    const PersistentDataController& save = load();
    EXPECT_EQ(save.get_music_volume(), 0.4F);
    EXPECT_EQ(save.get_audio_effects_volume(), 0.55F);
    EXPECT_EQ(save.get_difficulty(), 0.25F);
    EXPECT_EQ(save.get_theme_dice_dots_colors(), 20U);
    EXPECT_EQ(save.get_game_mode_save(second_mode),
              (GameStateByGameModeSave{std::vector<LevelScore>(3), -1, -1, 0, 3}));
    ASSERT_EQ(save.get_notifications()->_notification_time_for_week.size(), 7U);
    for (const NotificationTime& time : save.get_notifications()->_notification_time_for_week) {
        // The times are drawn at random, so only their bounds are checked: hours from 14 to 18 and
        // minutes on a grid of five.
        EXPECT_TRUE(time._is_on && time._hour >= 14 && time._hour <= 18 && time._minute <= 50 && time._minute % 5 == 0);
    }
    EXPECT_EQ(stored()._save_date, _clock.utc_now());
    EXPECT_TRUE(stored()._is_dirty);

    load();
    // Two loads but one write: the second start found nothing to change. The folder then holds a
    // single entry, so no temporary file is left behind.
    EXPECT_THAT(_writes, ElementsAre(read_whole_file(_file)));
    EXPECT_EQ(std::distance(fs::directory_iterator{_file.parent_path()}, {}), 1);
}

TEST_F(SaveController, FitsAnOlderSaveToTheGameAndWritesItBack) {
    store(sample_state());
    // The sample knows one mode with one level. Its score stays in place while three blank levels
    // and four modes are added, and the stored first unwon level, 2, remains valid among four.
    const PersistentDataController& grown = load(4);
    const GameStateByGameModeSave& first = grown.get_game_mode_save(GameMode::SlidingLineOne);
    ASSERT_EQ(first._level_scores.size(), 4U);
    EXPECT_EQ(first._level_scores[0]._play_victories, 6U);
    EXPECT_EQ(first._last_won_level_id, 0);
    EXPECT_EQ(first._minimum_not_won_level_id, 2U);
    EXPECT_EQ(grown.get_game_mode_save(second_mode)._last_played_level_id, -1);
    EXPECT_EQ(grown.get_player_data()->_nick_name, "ab");
    EXPECT_EQ(grown.get_map_state()->_unit_id_free, 12);
    EXPECT_EQ(stored()._game_state_save->_save.size(), 5U);

    // Reads what the previous load wrote back. With one level left, the list is cut to one score
    // and the first unwon level falls from 2 to 1, the number of levels.
    load(1);
    EXPECT_EQ(stored()._game_state_save->_save[0]._level_scores.size(), 1U);
    EXPECT_EQ(stored()._game_state_save->_save[0]._minimum_not_won_level_id, 1U);
}

TEST_F(SaveController, SmallRepairsWaitForTheNextSave) {
    PersistentData state = blank_state_with_levels(3);
    state._theme.reset();
    state._settings->_notifications->_notification_time_for_week.resize(5);
    state._game_state_save->_player_data = nullptr;
    // The amount is raised along with the list, because a file whose count disagrees with its list
    // is refused instead of repaired.
    state._game_state_save->_save.emplace_back();
    state._game_state_save->_game_modes_amount = 6;
    store(state);

    const PersistentDataController& save = load();
    EXPECT_EQ(save.get_theme_tiles_color(), 7U);
    EXPECT_EQ(save.get_notifications()->_notification_time_for_week.size(), 7U);
    EXPECT_EQ(save.get_player_data()->_level, 1U);
    EXPECT_EQ(save.get_game_state_save()._save.size(), 5U);
    // The repairs exist in memory only, so a start that needs nothing more leaves the file as it
    // was.
    EXPECT_TRUE(_writes.empty());
}

TEST_F(SaveController, SettingsOutOfTheirRangeFallBackOnTheirDefaults) {
    PersistentData state = blank_state_with_levels(3);
    state._settings->_difficulty = 2.0F;
    state._settings->_music_volume = -1.0F;
    // NaN gives false in every ordered comparison, so a test for "too small or too large" would
    // let it pass. Only asking whether the value lies inside the range catches it.
    state._settings->_audio_effects_volume = std::numeric_limits<float>::quiet_NaN();
    state._settings->_notifications->_notification_time_for_week[3]._hour = std::numeric_limits<int>::max();
    store(state);

    const PersistentDataController& save = load();
    EXPECT_EQ(save.get_difficulty(), 0.25F);
    EXPECT_EQ(save.get_music_volume(), 0.4F);
    EXPECT_EQ(save.get_audio_effects_volume(), 0.55F);
    EXPECT_LT(save.get_notifications()->_notification_time_for_week[3]._hour, 24);
}

TEST_F(SaveController, EveryFileThatCannotBeUsedIsKeptUnderANameOfItsOwn) {
    // Encodes the state again after the damage, so the bytes stay well formed and only their
    // meaning is wrong.
    const auto damaged = [](auto damage) {
        PersistentData state = sample_state();
        damage(state);
        return state.convert_persistent_data_to_byte_array();
    };
    // The number is the count of logged errors. A foreign header, footer or version is refused
    // without one, while text that does not decode, missing settings and counts that differ from
    // their lists cost one each.
    const std::pair<std::string, std::size_t> files_and_errors[] = {
        {"not a save", 1},
        {damaged([](PersistentData& state) { ++state._header; }), 0},
        {damaged([](PersistentData& state) { ++state._footer; }), 0},
        {damaged([](PersistentData& state) { ++state._persistent_data_version; }), 0},
        {damaged([](PersistentData& state) { state._settings.reset(); }), 1},
        {damaged([](PersistentData& state) { state._game_state_save->_game_modes_amount = 2; }), 1},
        {damaged([](PersistentData& state) { state._game_state_save->_save[0]._levels_amount = 3; }), 1},
    };
    int number = 0;
    for (const auto& [bytes, errors] : files_and_errors) {
        replace_file(_file, bytes);
        // The sample has a volume of 1.0, so 0.4 shows that a blank state took over, both in
        // memory and in the file.
        EXPECT_EQ(load().get_music_volume(), 0.4F);
        EXPECT_EQ(stored()._settings->_music_volume, 0.4F);

        // Earlier copies stay in the folder, so the number goes up with each file and none
        // replaces another.
        const std::string aside = fmt::format("{}.unreadable-{}", _file.string(), ++number);
        EXPECT_EQ(read_whole_file(aside), bytes);
        EXPECT_TRUE(_log.contains(aside));
        EXPECT_EQ(_log.take_errors().size(), errors) << number;
    }
}

// With 243 characters, the ending ".unreadable-1" makes 256, one more than the 255 that common
// file systems allow for a name. Even the explicit flush() must then leave the file alone, since
// no copy of it exists.
TEST_F(SaveController, AFileThatCannotBeMovedAsideIsNotWrittenOver) {
    // The name leaves room for the temporary file's ending, but not for the longer one of a file moved aside.
    _file = _folder.path() / std::string(243, 's');
    replace_file(_file, "not a save");
    load().flush();

    EXPECT_EQ(read_whole_file(_file), "not a save");
    EXPECT_THAT(_log.take_errors(), testing::Contains(testing::HasSubstr("in the way")));
}

TEST_F(SaveController, AnOfferedStateWinsOnlyWithLongerPlayTime) {
    PersistentDataController& save = load();
    // Gives the running game 900 ms, just what the sample has, so the first offer is a tie and
    // loses.
    save.record_game_ended(second_mode, 0, false, {._play_time_in_milliseconds = 900});
    PersistentData offer = sample_state();
    const auto is_taken = [&] {
        _scene.hub().publish(EventPersistantDataLoad{offer.convert_persistent_data_to_byte_array()});
        // The blank state has no nickname and the sample has one, so its presence tells whether
        // the offer was taken.
        return save.get_player_data()->_nick_name.has_value();
    };

    EXPECT_FALSE(is_taken());
    // The offer now has 901 ms and would win, but the raised version still rules it out. Only with
    // the version put back is it accepted.
    ++offer._game_state_save->_save[0]._play_time_in_milliseconds;
    ++offer._persistent_data_version;
    EXPECT_FALSE(is_taken());
    --offer._persistent_data_version;
    EXPECT_TRUE(is_taken());
    save.flush();
    EXPECT_EQ(stored().get_total_play_time(), 901ms);
}

TEST_F(SaveController, OnlyChangesAreWrittenAndOnlyWhenAskedFor) {
    PersistentDataController& save = load();
    _writes.clear();
    // These three repeat values that the blank state already has, so nothing is marked although a
    // save is asked for. The volume of 0.5 is a real change, but its false puts the write off.
    save.record_music_volume(0.4F, true);
    save.record_theme_font(1, true);
    save.record_map_state(nullptr, true);
    save.record_music_volume(0.5F, false);
    save.wait_for_writer();
    EXPECT_TRUE(_writes.empty());

    _scene.hub().publish(EventPersistantDataSaveIfDirty{});
    // As in the running game, the outcome comes with a later frame.
    for (int attempt = 0; attempt < 10'000 && _writes.empty(); ++attempt) {
        // The sleep gives the writer thread real time and the step lets the scene pick up the
        // result. The limit on attempts turns a lost write into a failure instead of a hang.
        std::this_thread::sleep_for(1ms);
        step();
    }
    EXPECT_EQ(_writes.size(), 1U);
    EXPECT_EQ(stored()._settings->_music_volume, 0.5F);
}

TEST_F(SaveController, ASaveAskedForDuringAWriteStaysMarkedAndQuittingWritesIt) {
    PersistentDataController& save = load();
    save.record_rating_is_rated(true, true);
    // No frame passes after the previous call, so its write still counts as under way. This change
    // is kept as unsaved, and waiting for the writer does not write it, hence the 0 below.
    save.record_rating_later_times(2, true);
    save.wait_for_writer();
    EXPECT_TRUE(stored()._settings->_rating_is_rated);
    EXPECT_EQ(stored()._settings->_rating_later_times, 0);

    save.save_if_dirty();
    save.record_help_show_counter(1, true);
    // The counter was recorded during the write that save_if_dirty() began, so only quitting can
    // bring it to the file.
    _scene.notify_quit();
    EXPECT_EQ(stored()._settings->_rating_later_times, 2);
    EXPECT_EQ(stored()._settings->_help_shown_counter, 1);
}

TEST_F(SaveController, AFailedWriteIsReportedAndMadeUpForByTheNextSave) {
    PersistentDataController& save = load();
    fs::remove(_file);
    // A folder with the file's name makes the final replacement fail, whoever runs the test. One
    // entry remains afterwards, so the temporary file was cleaned up.
    fs::create_directory(_file);
    save.record_difficulty(1.0F, true);
    save.wait_for_writer();
    EXPECT_THAT(_log.take_errors(),
                ElementsAre(StartsWith("PersistentDataController, could not save_if_dirty file, ex: ")));
    EXPECT_EQ(std::distance(fs::directory_iterator{_file.parent_path()}, {}), 1);

    fs::remove(_file);
    // Nothing is recorded again here: the failed write has to leave the state marked as unsaved,
    // or flush() would have nothing to do.
    save.flush();
    EXPECT_EQ(stored()._settings->_difficulty, 1.0F);
}

TEST_F(SaveController, AWriteNeverTouchesTheBytesOfThePreviousFile) {
    PersistentDataController& save = load();
    // The link shares its bytes with the current file. Writing in place would change both names,
    // whereas putting a new file under the old name leaves the link with the old content.
    fs::create_hard_link(_file, _folder.path() / "previous");
    save.record_difficulty(1.0F, true);
    save.wait_for_writer();
    EXPECT_EQ(read_whole_file(_folder.path() / "previous"), _writes.at(0));
    EXPECT_NE(_writes.at(1), _writes.at(0));
}

TEST_F(SaveController, KeepsTheBestOfEachMeasureAndTheSumsOfAll) {
    PersistentDataController& save = load();
    const LevelMetrics first{5000, 20, 0, _clock.utc_now(), 3};
    const LevelMetrics quicker{4000, 25, 0, _clock.utc_now(), 3};
    const LevelMetrics abandoned{10, 1, 2, _clock.utc_now(), 9};
    save.record_game_started(second_mode, 1);
    save.record_game_ended(second_mode, 1, true, first);
    save.record_game_ended(second_mode, 1, true, quicker);
    save.record_game_ended(second_mode, 1, false, abandoned);

    // Held by reference, so the game recorded further down shows through it as well.
    const GameStateByGameModeSave& progress = save.get_game_mode_save(second_mode);
    // 4000 beats 5000 in the first field and 20 beats 25 in the second, so two different games are
    // the best. The abandoned one is lower in both but was not won: it counts only as the latest
    // game and in the sums, 5000 + 4000 + 10 = 9010 and 20 + 25 + 1 = 46.
    EXPECT_EQ(progress._level_scores[1], (LevelScore{quicker, first, {9010, 46, 2, {}, 15}, abandoned, 1, 2, first}));
    EXPECT_EQ(progress._play_time_in_milliseconds, 9010U);
    EXPECT_EQ(progress._last_played_level_id, 1);
    // Level 1 is won but level 0 is not, so the first unwon level stays at 0.
    EXPECT_EQ(progress._minimum_not_won_level_id, 0U);

    save.record_game_ended(second_mode, 0, true, first);
    EXPECT_EQ(progress._last_won_level_id, 0);
    EXPECT_EQ(progress._minimum_not_won_level_id, 1U);
}

} // namespace
} // namespace tw
