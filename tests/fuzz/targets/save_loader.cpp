/*
 * Feeds arbitrary bytes to the save decoder and holds whatever it accepts to two promises: the
 * migrated state is complete, and writing it is stable. Bytes refused with SaveFormatError end the
 * run quietly, while other exceptions reach the caller. An accepted state is written, loaded again
 * and written once more, and the two writings must be equal.
 */
#include "core/save/format/save_decoder.h"
#include "core/save/sample_state.h"
#include "fuzz/targets/targets.h"

namespace tw::fuzz {
namespace {

std::optional<PersistentData> load(std::string_view bytes, const SaveDefaults& defaults) {
    const VirtualClock clock;
    Random random;
    try {
        PersistentData state = decode_persistent_data(bytes);
        // Migration runs inside the same try, so a SaveFormatError thrown here counts as a refusal
        // too.
        SaveMigration{defaults, clock, random}.adapt(state);
        return state;
    } catch (const SaveFormatError&) {
        return std::nullopt;
    }
}

void expect_whole(const PersistentData& state, const SaveDefaults& defaults) {
    const GameStateSave& progress = state._game_state_save.value();
    expect(progress._save.size() == game_modes_amount && progress._player_data && state._theme, "every record");
    for (std::size_t mode = 0; mode < game_modes_amount; ++mode) {
        expect(progress._save[mode]._level_scores.size() == defaults._level_get_amount(static_cast<GameMode>(mode)),
               "a score for each level");
    }
    const SettingsData& settings = state._settings.value();
    expect(settings._notifications->_notification_time_for_week.size() >= days_in_week, "a whole week");
    expect(settings._difficulty >= 0.0F && settings._difficulty <= 1.0F, "a difficulty from 0 to 1");
}

} // namespace

void save_loader(std::string_view bytes) {
    const SaveDefaults defaults = defaults_with_levels(2);
    std::optional<PersistentData> state = load(bytes, defaults);
    if (!state) {
        return;
    }
    expect_whole(*state, defaults);

    state->_is_dirty = false;
    const std::string written = state->convert_persistent_data_to_byte_array();
    const std::optional<PersistentData> again = load(written, defaults);
    // A refusal of the state's own writing fails here as well: again is then empty, and the &&
    // stops before it is dereferenced.
    expect(again && again->convert_persistent_data_to_byte_array() == written, "the next start to change nothing");
}

} // namespace tw::fuzz
