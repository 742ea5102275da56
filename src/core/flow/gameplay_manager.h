#pragma once

#include "core/features/game_mode.h"
#include "engine/scene/component.h"
#include "services/ads/ads_loading_status.h"

#include <cstdint>
#include <filesystem>

namespace tw {

struct Components;

/// The game flow. It brings every controller up in a fixed order when the scene starts, then decides which level is
/// played next for every way in which one can start, and applies settings, difficulty and hints.
class GameplayManager final : public Component {
public:
    /// The save file lies directly in `data_folder`.
    GameplayManager(Components& components, const std::filesystem::path& data_folder);

    // Every start of a level calls its status callback exactly once, when the game mode and level already name the
    // new level and before that level is built. Windows use it to switch.

    /// Starts the level that is next in the mode; only a game whose menu names its levels starts `level` itself.
    void from_ui_callback_start_playing(const AdsStatusCallback& callback, GameMode game_mode, int level);
    void from_ui_callback_level_choose(const AdsStatusCallback& callback, GameMode game_mode, int level_id);
    void from_map_callback_start_playing(const AdsStatusCallback& callback, GameMode game_mode, int level);
    void from_ui_callback_restart_level(const AdsStatusCallback& callback);
    void from_ui_callback_level_end_failure_try_again(const AdsStatusCallback& callback);
    void from_ui_callback_from_game_to_menu();
    void callback_level_end_start_back();
    void callback_level_end_start_next(bool is_replay_same_level);
    void callback_level_failed();

    /// The one way into the current level. Only a level that was won before can open as a preview.
    void level_load_and_handle_ad(const AdsStatusCallback& callback, bool is_preview_mode);
    void level_load(GameMode game_mode, int level_id, bool is_preview_mode);
    void level_unload();

    [[nodiscard]] int get_next_level_to_play(GameMode game_mode) const;
    [[nodiscard]] GameMode get_last_played_game_mode_from_persistent_data() const;
    [[nodiscard]] bool may_need_preview_mode() const;
    /// The level being loaded or last loaded; it stays set after the level is unloaded.
    [[nodiscard]] int level_get_current() const { return _level_current; }
    [[nodiscard]] GameMode game_mode_get_current() const { return _game_mode; }
    [[nodiscard]] bool is_preview_mode() const { return _is_preview_mode; }
    /// The mode that the level list opens with.
    [[nodiscard]] GameMode from_ui_callback_get_last_game_mode() const { return _game_mode_last; }
    [[nodiscard]] std::uint32_t from_ui_callback_get_levels_amount(GameMode game_mode) const;

    // Settings apply at once and reach the file with the next save. Moving a volume slider also switches that sound
    // on, and so does skipping a song.

    void from_ui_callback_configuration_music_toggle();
    void from_ui_callback_configuration_music_volume_update(float volume);
    void from_ui_callback_configuration_music_skip_next();
    void from_ui_callback_configuration_sounds_toggle();
    void from_ui_callback_configuration_sound_volume_update(float volume);
    void from_ui_callback_configuration_reminders_toggle();
    void from_ui_callback_configurations_closed(bool is_reminders_changed);
    void from_ui_callback_difficulty_change(float difficulty_normalized);
    /// The music player tells that a song has started.
    void music_callback_play(int song_id);
    [[nodiscard]] int music_last_song_id_playing() const { return _music_last_song_id_playing; }

    void from_ui_hint_requested();
    void from_ui_hint_commercial_approval(bool is_approved);
    void callback_for_advertisement_started();
    void callback_for_advertisement_ended(RewardTypeAfterADS reward_type);
    [[nodiscard]] bool is_showing_advertisement_now() const { return _is_showing_advertisement_now; }

    /// Logs, over many frames, how well ever longer shuffles mix the third level's board. For tuning.
    void debug_from_ui_test_shuffling();

protected:
    void on_start() override;
    void on_application_pause(bool is_paused) override;
    void on_application_quit() override;

private:
    void start_saved_state();
    void start_presentation(float difficulty);
    void start_sound_and_reminders();
    void subscribe_tile_sounds();
    void start_game_extensions(float difficulty);

    void start_afresh(const AdsStatusCallback& callback, GameMode game_mode, int level_id, bool is_preview_mode);
    void load_from_within_game(bool is_preview_mode);
    void show_help_to_beginner();
    [[nodiscard]] bool is_current_level_beyond_last() const;
    /// Whether the menu names the level, which next and back then keep.
    [[nodiscard]] bool is_level_fixed() const;

    void configuration_music_pause_update();
    void configuration_sounds_mute_update();
    void configuration_reminders_update();
    void audio_effects_volume_update(float volume_normalized);
    void difficulty_change(float difficulty_normalized);

    Components& _components;
    std::filesystem::path _persistent_data_path;
    int _level_current = -1;
    GameMode _game_mode = GameMode::SlidingLineOne;
    GameMode _game_mode_last = GameMode::SlidingLineFive;
    bool _is_preview_mode = false;
    bool _configuration_music_enabled = true;
    bool _configuration_sounds_enabled = true;
    bool _configuration_reminders_enabled = true;
    int _music_last_song_id_playing = 0;
    bool _is_showing_advertisement_now = false;
};

} // namespace tw
