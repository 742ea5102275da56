/*
 * Turns points into player levels and prizes. init() attaches the saved player data, and until
 * then added points are dropped and listeners are only remembered. enter_level() derives the need
 * and the prizes from the level, so neither has to be saved. add_to_progress() works in a fixed
 * order: add the points, grant the prizes passed, raise the level, then notify the listeners,
 * which read the finished state back through the getters.
 */
#include "core/progress/user_levels_progress.h"

#include "board/drawer/booster_button.h"
#include "board/drawer/boosters.h"
#include "core/components.h"
#include "core/events/vfx_events.h"
#include "core/progress/levels_progress_bar.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/hub.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "presentation/camera/camera_control.h"

namespace tw {

namespace {

// Given to both the booster's update and the flight event, so the two work with the same length.
constexpr Seconds flight_duration = 3s;
/// The world z at which prizes fly: in front of the board.
constexpr float flight_z = -3.0F;

/// Goes through a wider integer, since a damaged save may name any level.
std::uint32_t truncate(float points) {
    // Converting a float straight to an integer type too small for it is undefined. The 64-bit
    // step holds any value the formulas reach, and narrowing then keeps the low 32 bits.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(points));
}

} // namespace

// Quadratic up to level 10, linear after it. Level 10 gives 287.1 + 366.819 + 447, cut to 1100;
// level 11 gives 247.5 + 976, cut to 1223.
std::uint32_t
UserLevelsProgress::calculate_total_point_needed_to_advance_to_next_level_dice_war(std::uint32_t level_current) {
    constexpr std::uint32_t last_steep_level = 10;
    const auto level = static_cast<float>(level_current);
    if (level_current > last_steep_level) {
        return truncate(level * 22.5F + 976.0F);
    }
    return truncate((level * 28.71F + 366.819F) + (level * level) * 4.47F);
}

std::uint32_t
UserLevelsProgress::calculate_total_point_needed_to_advance_to_next_level_dice_regular(std::uint32_t level_current) {
    // Scales the result that is already cut to a whole number, and cuts again: level 11 gives 1223
    // * 0.66 = 807.18, so 807.
    return truncate(static_cast<float>(calculate_total_point_needed_to_advance_to_next_level_dice_war(level_current)) *
                    0.66F);
}

std::uint32_t
UserLevelsProgress::calculate_total_point_needed_to_advance_to_next_level_crossword(std::uint32_t level_current) {
    return 3 * level_current + 20;
}

std::uint32_t
UserLevelsProgress::calculate_total_point_needed_to_advance_to_next_level_original(std::uint32_t level_current) {
    return 20 * level_current + 50;
}

std::uint32_t
UserLevelsProgress::calculate_total_point_needed_to_advance_to_next_level(std::uint32_t level_current) const {
    switch (_user_level_progress_calculation_type) {
    case UserLevelProgressCalculationType::dice_war:
        return calculate_total_point_needed_to_advance_to_next_level_dice_war(level_current);
    case UserLevelProgressCalculationType::dice_regular:
        return calculate_total_point_needed_to_advance_to_next_level_dice_regular(level_current);
    case UserLevelProgressCalculationType::crossword:
        return calculate_total_point_needed_to_advance_to_next_level_crossword(level_current);
    case UserLevelProgressCalculationType::original:
        return calculate_total_point_needed_to_advance_to_next_level_original(level_current);
    case UserLevelProgressCalculationType::none:
        break;
    }
    return 50;
}

void UserLevelsProgress::init() {
    if (!is_on()) {
        return;
    }
    // Must come before enter_level(), which reads the level through this pointer.
    _persistent_player_data = _components._persistent_data_controller->get_player_data();
    enter_level();
    _registered_for_updates.emit(true, false, _prizes_for_level);
}

// The need comes first, because the prize thresholds are shares of it. A game without UserPrizes
// keeps an empty list.
void UserLevelsProgress::enter_level() {
    _level_to_next_point_needed = calculate_total_point_needed_to_advance_to_next_level(level_current_get());
    if (const UserPrizes* prizes = _components._user_prizes) {
        _prizes_for_level = prizes->get_prizes_for_level(level_current_get(), _level_to_next_point_needed);
    }
}

float UserLevelsProgress::level_progress_to_next_ratio() const {
    return static_cast<float>(level_progress_to_next_points_current()) /
           static_cast<float>(_level_to_next_point_needed);
}

void UserLevelsProgress::register_listener(const Object& owner, const NotifyForUpdates& notify_function) {
    _registered_for_updates.connect(owner, notify_function);
    // Before init() there is no state to report, so the listener waits for the emit there.
    if (_persistent_player_data) {
        notify_function(true, false, _prizes_for_level);
    }
}

void UserLevelsProgress::unregister_listener(const Object& owner) {
    _registered_for_updates.disconnect(owner);
}

void UserLevelsProgress::add_to_progress(int points) {
    if (points < 1 || !_persistent_player_data) {
        return;
    }
    // A reference into the player data: the additions and subtractions below change the stored
    // points themselves.
    std::uint32_t& score = _persistent_player_data->_score_to_next_level;
    const std::uint32_t score_before = score;
    score += static_cast<std::uint32_t>(points);

    // Taken before the level can rise, since enter_level() replaces the prize list. The range
    // leaves out the old score, so a prize reached by an earlier gain is not granted twice.
    const PrizesForLevel crossed = _prizes_for_level.sub_set_in_range(score_before, score);
    for (const PrizeInfo& prize : crossed._prizes_info_list) {
        // Precedes the emit below, because a flight starts at the prize's marker, and the notified
        // bar hides that marker.
        grant(prize);
    }

    // Kept from before the loop, whose end makes the same comparison false.
    const bool is_level_changed = _level_to_next_point_needed < score;
    // One gain may pass several levels, and points equal to the need do not raise the level. With
    // the original formula, level 1 needs 70: a score of 160 becomes level 2 with 90, and as that
    // level needs 90, it stops there.
    while (_level_to_next_point_needed < score) {
        ++_persistent_player_data->_level;
        score -= _level_to_next_point_needed;
        enter_level();
        _components._persistent_data_controller->record_player_data();
    }
    // Once per gain, however many levels were passed.
    _registered_for_updates.emit(false, is_level_changed, _prizes_for_level);
}

void UserLevelsProgress::grant(const PrizeInfo& prize) {
    _components._booster->update(prize._prize_template->_booster_type, 1, flight_duration);
    fly_to_button(prize);
}

// Only the show: without a bar or a button for the booster it is skipped, after grant() has
// already updated the booster.
void UserLevelsProgress::fly_to_button(const PrizeInfo& prize) const {
    const BoosterButton* button = _components._booster->find_button(prize._prize_template->_booster_type);
    if (!_levels_progress_bar || button == nullptr) {
        return;
    }
    // Turns the world z of the flight into an offset from the camera: with the camera at z -10 it
    // is -3 + 10 = 7. It is added to both ends of the path before they are converted.
    const Vec3 depth{0.0F, 0.0F, flight_z - _components._main_camera->node().position().z};
    const auto to_world = [&](Vec3 on_canvas) {
        return _components._camera_control->convert_canvas_position_to_world(on_canvas + depth);
    };
    const Vec3 marker = _levels_progress_bar->get_prize_position_on_screen_by_score(prize._score_in_level_to_achieve);
    hub().publish(EventMoving{
        {to_world(marker), to_world(button->node().position())}, {prize._prize_template->_color}, flight_duration});
}

} // namespace tw
