/*
 * Brings the game up in on_start and publishes the save event on pause and quit. The saved state
 * is loaded first, since its difficulty, volumes, pause flags and reminders are then handed to the
 * presentation, the sound and the game extensions. Along the way callbacks are given out that lead
 * back from the animation hub, the music and the flavor's control to this manager or to the levels
 * manager. Some components may be null and are then passed over.
 */
#include "board/drawer/boosters.h"
#include "board/drawer/toss_drawer.h"
#include "core/components.h"
#include "core/events/save_events.h"
#include "core/events/vfx_events.h"
#include "core/flow/gameplay_control_interface.h"
#include "core/flow/gameplay_manager.h"
#include "core/input/screen_info.h"
#include "core/levels/levels_manager.h"
#include "core/progress/user_levels_progress.h"
#include "core/save/controller/persistent_data_controller.h"
#include "core/utilities/tools_controller.h"
#include "engine/hub.h"
#include "map/map_controller.h"
#include "presentation/animation/animation_hub.h"
#include "presentation/appearance/tiles_appearance.h"
#include "presentation/camera/camera_control.h"
#include "presentation/effects/vfx.h"
#include "presentation/music/music_controller.h"
#include "presentation/scenery/game_background_controller.h"
#include "presentation/sound/audio_effects.h"
#include "services/ads/advertisements_logic.h"
#include "services/promotion/promotional_board_controller.h"
#include "services/reminders/notifications_manager.h"
#include "ui/theming/ui_customization_manager.h"
#include "ui/windows/ui_control_main.h"
#include "ui/windows/ui_controller.h"

// Start-up, pause and quit. The order of start-up matters throughout: each controller may lean on those before it.

namespace tw {

// Only works out where the save file lies. Nothing is read until start_saved_state.
GameplayManager::GameplayManager(Components& components, const std::filesystem::path& data_folder)
    : _components(components), _persistent_data_path(data_folder / save_file_name) {}

void GameplayManager::on_start() {
    _components._audio_effects->init();
    start_saved_state();
    // Has a meaningful value only after start_saved_state has loaded the file. Both later steps
    // get this same number.
    const float difficulty = _components._persistent_data_controller->get_difficulty();
    start_presentation(difficulty);
    start_sound_and_reminders();
    subscribe_tile_sounds();
    start_game_extensions(difficulty);
}

void GameplayManager::start_saved_state() {
    // The saved state is fitted to the level counts, so they come first.
    _components._levels_manager->init();
    _components._persistent_data_controller->init();
    _components._persistent_data_controller->load(_persistent_data_path);
    // Needs the loaded file, as it compares the saved progress of the modes.
    _game_mode = get_last_played_game_mode_from_persistent_data();
    _game_mode_last = _game_mode;
}

void GameplayManager::start_presentation(float difficulty) {
    _components._screen_info->screen_size_init();
    _components._camera_control->init();
    _components._ui_control_main->slider_main_difficulty_update(difficulty);
    // Records the loaded value again and gives it to the board, if there is one. The flavor's
    // control gets it later, through its init.
    difficulty_change(difficulty);
    _components._ui_customization_manager->theme_load_ui();
    // Components tested for null, here and in start_game_extensions, are optional. Those used
    // without a test must exist.
    if (TilesAppearance* tiles_appearance = _components._tiles_appearance) {
        tiles_appearance->init();
    }
    _components._ui_controller->init();
    _components._game_background_controller->init();
    _components._vfx->init();
    if (TossDrawer* drawer = _components._toss_drawer) {
        drawer->init(_components._board_objects_control);
    }
    // This is how the end of a level reaches callback_level_end_start_next. The lambda holds this,
    // so the manager must live for as long as the hub may call it.
    _components._animation_hub->set_callback_level_end_start_next(
        [this](bool is_replay_same_level) { callback_level_end_start_next(is_replay_same_level); });
}

void GameplayManager::start_sound_and_reminders() {
    const PersistentDataController& save = *_components._persistent_data_controller;
    MusicController& music = *_components._music_controller;
    music.volume_set(save.get_music_volume());
    // Set before init, so that a song started during init is reported as well.
    music.callback_song_started_set([this](int song_id) { music_callback_play(song_id); });
    music.init(true, 0, true, save.get_music_pause());

    // Each saved flag is copied into its field before its update method runs, because that method
    // writes the field back to the save. The other way round, the field's earlier value would
    // overwrite the saved one. The save holds paused and the music and sound fields hold enabled:
    // a saved pause of true gives enabled false, which mutes again.
    _configuration_reminders_enabled = save.get_notifications()->_is_enabled;
    configuration_reminders_update();
    _configuration_music_enabled = !save.get_music_pause();
    configuration_music_pause_update();
    // The slider's handler would not do here, as it switches the sounds on even when they were
    // saved as paused.
    audio_effects_volume_update(save.get_audio_effects_volume());
    _configuration_sounds_enabled = !save.get_audio_effects_pause();
    configuration_sounds_mute_update();

    _components._advertisements_logic->init();
    _components._notifications_manager->init(*save.get_notifications());
}

void GameplayManager::subscribe_tile_sounds() {
    // The handlers capture this pointer by value and not the manager, so the audio effects must
    // stay alive while the subscriptions last.
    AudioEffects* sounds = _components._audio_effects;
    hub().subscribe<EventTileTouched>(*this, [sounds](const auto&) { sounds->play_tile_touched(); });
    hub().subscribe<EventTileEndMoving>(*this, [sounds](const auto&) { sounds->play_tile_released(); });
    hub().subscribe<EventTileDestroy>(*this, [sounds](const auto&) { sounds->play_tile_destroyed(); });
    hub().subscribe<EventTileRotating>(*this, [sounds](const auto&) { sounds->play_tile_rotating(); });
}

void GameplayManager::start_game_extensions(float difficulty) {
    _components._promotional_board->init();
    if (MapController* map = _components._map_controller) {
        map->init();
    }
    _components._user_levels_progress->init();
    if (Boosters* boosters = _components._booster) {
        boosters->init();
    }
    if (GameplayControlInterface* flavor = _components._flavor_gameplay_control) {
        LevelsManager* levels = _components._levels_manager;
        // The flavor's control reports a win or a loss through these two, and both end in
        // notify_level_completed. They copy the pointer, so they stay usable after this method
        // returns.
        const auto on_win = [levels] { levels->notify_level_completed(true); };
        const auto on_lost = [levels] { levels->notify_level_completed(false); };
        flavor->init(_components, levels->all_levels(), on_win, on_lost, difficulty);
    }
}

// Finds the mode whose last played level was started latest, by keeping the best date seen so far.
// If mode 0 was started on Monday, mode 1 on Wednesday and mode 2 never, the result is mode 1. If
// no mode was ever played, the default mode is returned.
GameMode GameplayManager::get_last_played_game_mode_from_persistent_data() const {
    GameMode latest_mode = GameMode::GAME_MODE_DEFAULT;
    DateTime latest_date;
    for (std::size_t index = 0; index < game_modes_amount; ++index) {
        // The cast relies on the modes being numbered from 0 to game_modes_amount - 1 without
        // gaps.
        const auto game_mode = static_cast<GameMode>(index);
        const auto& progress = _components._persistent_data_controller->get_game_mode_save(game_mode);
        const LevelScore* score = progress.find_level_score(progress._last_played_level_id);
        // A mode is passed over if its last played id has no score or the score has no attempts,
        // so the date of a game that never took place is not compared.
        if (score != nullptr && score->_play_attempts != 0 &&
            ToolsController::DateTimeIsAfter(score->_last_game._date_start, latest_date)) {
            latest_mode = game_mode;
            latest_date = score->_last_game._date_start;
        }
    }
    return latest_mode;
}

// The flag is ignored, so the event goes out whatever its value. Mobile systems may end a paused
// application without a quit call, so pending changes cannot wait for on_application_quit.
void GameplayManager::on_application_pause(bool /*is_paused*/) {
    hub().publish(EventPersistantDataSaveIfDirty{});
}

void GameplayManager::on_application_quit() {
    hub().publish(EventPersistantDataSaveIfDirty{});
}

} // namespace tw
