#pragma once

#include "core/levels/current_level_data.h"
#include "core/levels/level_scenarios.h"
#include "core/levels/time_counter_with_suspensions.h"
#include "engine/scene/component.h"

#include <array>

namespace tw {

struct AllLevels;
struct ChapterInfosForGameMode;
struct Components;
struct LevelData;

/// What the levels manager knows of its game. All of it lives as long as the scene.
struct LevelsManagerDefinition {
    const AllLevels& _all_levels;
    /// Indexed by game mode.
    const std::vector<ChapterInfosForGameMode>& _chapter_infos_for_game_modes;
    /// Where a level without a board places its objects.
    Node& _level_parent_transform;
    int _unique_seed_for_flavor = 0;
};

/// Owns the running level: builds it, measures it, notices its win and records its end. A level is running from its
/// creation, and finished once it is won or deleted; a won level stays loaded until it is deleted.
class LevelsManager final : public Component {
public:
    static constexpr int _level_id_invalid = -1;

    LevelsManager(Components& components, const LevelsManagerDefinition& definition);

    /// Counts the levels, which the saved state needs before it is loaded.
    void init();

    [[nodiscard]] const AllLevels& all_levels() const { return _definition._all_levels; }
    [[nodiscard]] const std::vector<ChapterInfosForGameMode>& chapter_infos_for_game_modes() const {
        return _definition._chapter_infos_for_game_modes;
    }
    [[nodiscard]] Node& level_parent_transform() const { return _definition._level_parent_transform; }
    [[nodiscard]] std::uint32_t level_get_amount(GameMode game_mode) const;

    /// Deletes the running level first. Ignores an id that the mode does not have.
    void level_create(GameMode game_mode, int level_id, bool is_preview_mode);
    /// A level that was not won is recorded as abandoned.
    void level_delete_current();
    /// Raises or lowers the level-won flag, which the next frame's check acts on.
    void notify_level_completed(bool is_level_completed_correctly);
    void check_level_completed_and_advance();

    [[nodiscard]] int level_get_current() const { return _level_current_id; }
    [[nodiscard]] GameMode game_mode_get_current() const { return _game_mode; }
    [[nodiscard]] bool is_there_level_loaded() const { return _is_there_level_loaded; }
    [[nodiscard]] bool is_level_running() const { return _is_there_level_loaded && !_is_level_completed; }
    [[nodiscard]] bool is_level_won() const { return _is_there_level_loaded && _is_level_completed; }
    [[nodiscard]] CurrentLevelData get_current_level_data() const;

    /// Stops the play time and locks the game's controls.
    void hold_game_for_animation();
    void unhold_game_for_animation();
    void callback_from_animation_done(int animation_id);
    void callback_from_animation_skip(int animation_id);
    void play_time_suspend();
    void play_time_proceed();

    /// Counts one touch. The first touch or hint of a level records the attempt.
    void from_item_touched_callback();
    void from_item_dragging_and_clear_inside(bool is_clear);
    void points_update_ui(int point_counter, bool force_update);
    void from_level_update_result(int result);

    void before_hint(bool is_need_to_lock_and_unlock_items_and_ui);
    /// Counts a hint; it changes nothing on the board.
    void hint(bool is_need_to_lock_and_unlock_items_and_ui);
    void after_hint(bool is_need_to_lock_and_unlock_items_and_ui);

    void scenarios_add(const std::vector<ScenarioType>& scenarios) { _scenarios.scenarios_add(scenarios); }

protected:
    void on_update() override;
    void on_application_pause(bool is_paused) override;

private:
    void seed_level();
    void build_level(bool is_preview_mode);
    void reset_measures();
    void record_level_end(bool is_won);
    void level_completed_effect_start();

    void record_attempt_if_first();
    Routine time_updater();
    void update_time_since_level_start_to_ui_label();
    void update_touches_counter_for_level_in_ui_label();

    Components& _components;
    LevelsManagerDefinition _definition;
    std::array<std::uint32_t, game_modes_amount> _level_amount{};
    LevelScenarios _scenarios;

    GameMode _game_mode = GameMode::GAME_MODE_DEFAULT;
    int _level_current_id = _level_id_invalid;
    const LevelData* _level_current = nullptr;
    bool _is_there_level_loaded = false;
    bool _is_level_completed = true;
    bool _notify_level_completed_correctly = false;
    bool _is_holding_game_for_animation = false;

    DateTime _level_date_start;
    TimeCounterWithSuspensions _play_time{clock()};
    RoutineHandle _time_updater;
    std::uint32_t _level_touches_counter = 0;
    std::uint32_t _level_hints_counter = 0;
    int _level_result = 0;
};

} // namespace tw
