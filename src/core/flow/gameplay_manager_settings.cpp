/*
 * Applies what the player changes in the settings and carries a hint request through its optional
 * ad. For music, sounds and reminders a handler changes a flag, and an update method then passes
 * that flag on to the save and the settings window, and for music and sounds to the player as
 * well. Start-up uses the same update methods with the loaded values. A hint is either given at
 * once or waits for approval and for the end of the ad, which comes back through
 * callback_for_advertisement_ended.
 */
#include "board/board_objects_control.h"
#include "core/components.h"
#include "core/flow/gameplay_control_interface.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/shuffle_measurement.h"
#include "core/levels/levels_manager.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/log.h"
#include "presentation/music/music_controller.h"
#include "presentation/sound/audio_effects.h"
#include "services/ads/advertisements_logic.h"
#include "services/reminders/notifications_manager.h"
#include "ui/game/ui_controller_game.h"
#include "ui/settings/ui_controller_configurations.h"
#include "ui/windows/ui_controller.h"

// Settings, difficulty and hints.

namespace tw {

void GameplayManager::from_ui_callback_configuration_music_toggle() {
    _configuration_music_enabled = !_configuration_music_enabled;
    configuration_music_pause_update();
}

void GameplayManager::from_ui_callback_configuration_music_volume_update(float volume) {
    _components._music_controller->volume_set(volume);
    // Setting a volume also switches the music on if it was off, whatever the volume is.
    _configuration_music_enabled = true;
    _components._persistent_data_controller->record_music_volume(volume, false);
    configuration_music_pause_update();
}

void GameplayManager::from_ui_callback_configuration_music_skip_next() {
    // Skipping to another song switches the music on too, so the new song is not left muted.
    _configuration_music_enabled = true;
    _components._music_controller->skip_to_next();
    configuration_music_pause_update();
}

// The field says enabled, while the player and the save take the opposite, muted and paused, hence
// the negations. The settings window gets the field as it is.
void GameplayManager::configuration_music_pause_update() {
    _components._music_controller->mute(!_configuration_music_enabled);
    _components._persistent_data_controller->record_music_pause(!_configuration_music_enabled, false);
    _components._ui_controller_configurations->configurations_music_update_is_on(_configuration_music_enabled);
}

// Registered at start-up as the music controller's song-started callback, so the name in the
// settings follows the songs as they change.
void GameplayManager::music_callback_play(int song_id) {
    _music_last_song_id_playing = song_id;
    _components._ui_controller_configurations->configurations_music_indication_update(
        "♫ " + _components._music_controller->external_songs_name(song_id));
}

void GameplayManager::from_ui_callback_configuration_sounds_toggle() {
    _configuration_sounds_enabled = !_configuration_sounds_enabled;
    configuration_sounds_mute_update();
}

void GameplayManager::from_ui_callback_configuration_sound_volume_update(float volume) {
    audio_effects_volume_update(volume);
    // As with music, a new volume switches the sounds on.
    _configuration_sounds_enabled = true;
    _components._persistent_data_controller->record_audio_effects_volume(volume, false);
    configuration_sounds_mute_update();
}

// Touches neither the enabled flag nor the save, so start-up can apply the loaded volume with it
// and leave paused sounds paused.
void GameplayManager::audio_effects_volume_update(float volume_normalized) {
    _components._audio_effects->audio_effects_volume_update(volume_normalized);
}

void GameplayManager::configuration_sounds_mute_update() {
    _components._audio_effects->audio_effects_mute(!_configuration_sounds_enabled);
    _components._persistent_data_controller->record_audio_effects_pause(!_configuration_sounds_enabled, false);
    _components._ui_controller_configurations->configurations_sound_update_is_on(_configuration_sounds_enabled);
}

void GameplayManager::from_ui_callback_configuration_reminders_toggle() {
    _configuration_reminders_enabled = !_configuration_reminders_enabled;
    configuration_reminders_update();
}

void GameplayManager::configuration_reminders_update() {
    const std::shared_ptr<NotificationWeek> week = _components._persistent_data_controller->get_notifications();
    // Only the enabled flag is changed. The rest of the week is recorded as it was read.
    week->_is_enabled = _configuration_reminders_enabled;
    _components._persistent_data_controller->record_notifications(week, false);
    _components._ui_controller_configurations->configurations_reminders_update_is_on(_configuration_reminders_enabled);
}

// Toggling only records the choice. The notifications themselves are updated here, once, when the
// settings close, and only if the caller reports a change.
void GameplayManager::from_ui_callback_configurations_closed(bool is_reminders_changed) {
    if (is_reminders_changed) {
        _components._notifications_manager->update_notifications(
            *_components._persistent_data_controller->get_notifications());
    }
}

void GameplayManager::from_ui_callback_difficulty_change(float difficulty_normalized) {
    difficulty_change(difficulty_normalized);
    // The flavor's control is told here and not in difficulty_change, because start-up also calls
    // that method, before this control has had its init.
    if (GameplayControlInterface* flavor = _components._flavor_gameplay_control) {
        flavor->difficulty_update(difficulty_normalized);
    }
}

void GameplayManager::difficulty_change(float difficulty_normalized) {
    _components._persistent_data_controller->record_difficulty(difficulty_normalized, false);
    // Without a board the new difficulty is only recorded.
    if (BoardObjectsControl* board = _components._board_objects_control) {
        board->difficulty_change(difficulty_normalized);
    }
}

void GameplayManager::from_ui_hint_requested() {
    const AdsLoadingProspect prospect = _components._advertisements_logic->advertisements_check_necessity_before_hint(
        static_cast<std::uint32_t>(_level_current));
    // Runs whether or not an ad is needed. The hint follows at once, or after the ad; if the
    // player declines, after_hint is called instead.
    _components._levels_manager->before_hint(true);
    if (prospect._loading_necessity == AdsLoadingNecessity::required) {
        _components._ui_controller_game->show_hint_commercial_approval(true);
    } else {
        _components._levels_manager->hint(true);
    }
}

void GameplayManager::from_ui_hint_commercial_approval(bool is_approved) {
    if (!is_approved) {
        // No hint will come after a refusal, so this closes what before_hint began.
        _components._levels_manager->after_hint(true);
        return;
    }
    // The lambda only passes the status on to the windows. The hint is given when the ad's end is
    // reported with the get_hint reward.
    _components._advertisements_logic->advertisements_for_level_show_ad(
        [this](const AdsLoadingStatus& status) {
            _components._ui_controller->callback_from_hint_commercial_approval(status);
        },
        RewardTypeAfterADS::get_hint);
}

void GameplayManager::callback_for_advertisement_started() {
    _is_showing_advertisement_now = true;
}

void GameplayManager::callback_for_advertisement_ended(RewardTypeAfterADS reward_type) {
    // Cleared before the reward is handled and for every reward type, so the flag does not stay
    // set after an ad without a reward handled here.
    _is_showing_advertisement_now = false;
    // Boosters are granted by the status callback of their own offer.
    if (reward_type == RewardTypeAfterADS::get_hint) {
        _components._levels_manager->hint(true);
    } else if (reward_type == RewardTypeAfterADS::play_level) {
        // Loads with the preview decision stored by level_load_and_handle_ad and does not work it
        // out again.
        level_load(_game_mode, _level_current, _is_preview_mode);
    }
}

void GameplayManager::debug_from_ui_test_shuffling() {
    log::info("debug_from_ui_test_shuffling");
    // The routine runs on over many frames and keeps both pointers, so the components and the
    // scene must outlive it.
    start_routine(coroutine_test_shuffling(&_components, &scene()));
}

} // namespace tw
