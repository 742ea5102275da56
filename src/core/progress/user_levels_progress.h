#pragma once

#include "core/progress/user_prizes.h"
#include "engine/signal.h"

namespace tw {

class LevelsProgressBar;
struct Components;

/// The player's own level, which grows with the points of all games played, and the prizes on the way. The level and
/// its points lie in the saved player data.
class UserLevelsProgress final : public Component {
public:
    using NotifyForUpdates =
        std::function<void(bool is_initialization, bool is_level_changed, const PrizesForLevel& prizes_for_level)>;

    UserLevelsProgress(Components& components, UserLevelProgressCalculationType calculation_type)
        : _components(components), _user_level_progress_calculation_type(calculation_type) {}

    /// After the save is loaded.
    void init();
    /// Whether the game has player levels at all, and with them the progress bar.
    [[nodiscard]] bool is_on() const {
        return _user_level_progress_calculation_type != UserLevelProgressCalculationType::none;
    }

    /// Grants the prizes that the points pass in the present level, then raises the level while they exceed its need.
    /// Does nothing while the progress is off.
    void add_to_progress(int points);

    // These are for a progress that is on and initialised.
    [[nodiscard]] std::uint32_t level_current_get() const { return _persistent_player_data->_level; }
    [[nodiscard]] std::uint32_t level_progress_to_next_points_current() const {
        return _persistent_player_data->_score_to_next_level;
    }
    [[nodiscard]] std::uint32_t level_progress_to_next_total_needed() const { return _level_to_next_point_needed; }
    [[nodiscard]] float level_progress_to_next_ratio() const;
    [[nodiscard]] const PrizesForLevel& prizes_for_level() const { return _prizes_for_level; }

    /// 50 while the progress is off.
    [[nodiscard]] std::uint32_t
    calculate_total_point_needed_to_advance_to_next_level(std::uint32_t level_current) const;

    // The four formulas, stated in 32-bit floats where they use any. The dice ones rise steeply over the first ten
    // levels, and then evenly.

    [[nodiscard]] static std::uint32_t
    calculate_total_point_needed_to_advance_to_next_level_dice_war(std::uint32_t level_current);
    [[nodiscard]] static std::uint32_t
    calculate_total_point_needed_to_advance_to_next_level_dice_regular(std::uint32_t level_current);
    [[nodiscard]] static std::uint32_t
    calculate_total_point_needed_to_advance_to_next_level_crossword(std::uint32_t level_current);
    [[nodiscard]] static std::uint32_t
    calculate_total_point_needed_to_advance_to_next_level_original(std::uint32_t level_current);

    /// The new listener alone is called at once, as an initialization; before init(), it is called from there.
    void register_listener(const Object& owner, const NotifyForUpdates& notify_function);
    void unregister_listener(const Object& owner);

    /// Where the prizes fly from. Without it they are granted all the same.
    Handle<LevelsProgressBar> _levels_progress_bar;

private:
    void enter_level();
    void grant(const PrizeInfo& prize);
    void fly_to_button(const PrizeInfo& prize) const;

    Components& _components;
    UserLevelProgressCalculationType _user_level_progress_calculation_type;
    std::shared_ptr<PlayerData> _persistent_player_data;
    std::uint32_t _level_to_next_point_needed = 0;
    PrizesForLevel _prizes_for_level;
    Signal<bool, bool, const PrizesForLevel&> _registered_for_updates;
};

} // namespace tw
