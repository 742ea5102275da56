/*
 * Answers two questions about the saved progress by looking through its lists.
 */
#include "core/save/format/save_records.h"

namespace tw {

const LevelScore* GameStateByGameModeSave::find_level_score(int level_id) const {
    const auto index = static_cast<std::size_t>(level_id);
    return level_id >= 0 && index < _level_scores.size() ? &_level_scores[index] : nullptr;
}

// Throws when the progress is absent or holds fewer modes than its count says.
Duration PersistentData::get_total_play_time() const {
    const GameStateSave& progress = _game_state_save.value();
    Duration total{};
    for (std::size_t mode = 0; mode < progress._game_modes_amount; ++mode) {
        total += std::chrono::milliseconds{progress._save.at(mode)._play_time_in_milliseconds};
    }
    return total;
}

} // namespace tw
