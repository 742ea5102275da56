#pragma once

#include "core/save/format/save_defaults.h"

#include <optional>
#include <string_view>

namespace tw {

class Random;

inline constexpr std::uint32_t _persistent_data_current_version = 0xA002;
inline constexpr std::uint32_t _magic_header = 0x1AC7ECF0;
inline constexpr std::uint32_t _magic_footer = 0xA8026836;

/// Makes blank states for a game, and fits read ones to it.
class SaveMigration {
public:
    SaveMigration(const SaveDefaults& defaults, const Clock& clock, Random& random)
        : _defaults(defaults), _clock(clock), _random(random) {}

    /// Marked as changed.
    [[nodiscard]] PersistentData blank_state() const;

    /// Whether the signatures and the version are this program's. There is no conversion from others.
    [[nodiscard]] static bool is_ours(const PersistentData& state);
    /// Gives a read state this game's modes and level counts, settings within their ranges and a theme. Only a change
    /// to the progress marks it as changed. Throws SaveFormatError when a part is missing that cannot be made up.
    void adapt(PersistentData& state) const;
    /// Decodes a save file's bytes and adapts what it holds. Nothing when that is not this program's state; throws
    /// SaveFormatError when the bytes are no state at all.
    [[nodiscard]] std::optional<PersistentData> read(std::string_view bytes) const;

private:
    void repair_settings(SettingsData& settings) const;
    /// Both answer whether they changed something that has to be written.
    bool fit_progress(GameStateSave& progress) const;
    bool fit_level_count(GameStateByGameModeSave& mode_save, GameMode game_mode) const;

    [[nodiscard]] GameStateByGameModeSave init_game_state_for_game_mode(GameMode game_mode) const;
    /// Reseeds the generator from the clock.
    [[nodiscard]] std::shared_ptr<NotificationWeek> init_notification_week() const;

    const SaveDefaults& _defaults;
    const Clock& _clock;
    Random& _random;
};

} // namespace tw
