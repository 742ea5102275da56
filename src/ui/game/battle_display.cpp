/*
 * Shows how a battle stands after each score and decides when to cheer. init() stores the function
 * that turns a score into a BattleStrength, and update_score() passes its result to the slider,
 * the background and the action image. Two flags carry over from one score to the next, so that a
 * cheer marks a change and not a state.
 */
#include "ui/game/battle_display.h"

#include "core/components.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "presentation/sound/audio_effects.h"
#include "ui/game/game_popup_ids.h"
#include "ui/popups/ui_popup_window_control.h"
#include "ui/widgets/strength_slider_control.h"

namespace tw {

namespace {

/// Below this a location that has changed hands does not count as held yet.
constexpr float least_strength_to_hold = 0.015F;
constexpr float location_background_alpha = 0.8F;
constexpr Punch update_punch{._offset = Vec3{0.5F}, ._vibrato = 7, ._elasticity = 0.5F};
constexpr Seconds update_punch_duration = 0.8s;

} // namespace

void BattleDisplay::init(std::shared_ptr<const Sprite> location_sprite, UpdateStrength calculate_strength) {
    _metrics_battle_location->set_sprite(std::move(location_sprite));
    _calculate_ui_slider_strength_and_action_for_current_battle = std::move(calculate_strength);
    // Draws the opening state and sets both flags anew for this battle, so the function must be
    // stored before this call.
    update_score(0);
}

void BattleDisplay::show(bool is_show) {
    node().set_active(is_show);
    _metrics_battle_slider_control->show(is_show);
}

void BattleDisplay::update_score(int score) {
    if (!_calculate_ui_slider_strength_and_action_for_current_battle) {
        return;
    }
    const BattleStrength battle = _calculate_ui_slider_strength_and_action_for_current_battle(score);
    // A conquered location at strength 0.01 is not held yet; at 0.02 it is.
    const bool is_held = battle._is_player_conquered && battle._strength_normalized >= least_strength_to_hold;
    const bool is_at_full_strength = battle._is_player_conquered && battle._strength_normalized >= 1.0F;
    const bool was_held = std::exchange(_is_player_conquered_last, is_held);
    // A location that starts at full strength counts as already cheered; any other start clears
    // the flag for this battle.
    if (score == 0) {
        _is_player_max_strength_shown = is_at_full_strength;
    }

    _metrics_battle_slider_control->_color_min = battle._color_strength_min;
    _metrics_battle_slider_control->_color_max = battle._color_strength_max;
    _metrics_battle_location_background->set_color(battle._color_strength_max.with_alpha(location_background_alpha));
    const bool has_changed = _metrics_battle_slider_control->update(battle._strength_normalized);

    // A location that is lost and taken again is cheered again, unlike full strength.
    if (score != 0 && is_held && !was_held) {
        cheer(game_popups::location_won);
    }
    // The exchange runs only at full strength, so the flag is set by the first such score and
    // stays set even if the strength drops later.
    if (is_at_full_strength && !std::exchange(_is_player_max_strength_shown, true)) {
        cheer(game_popups::location_max_strength);
    }
    if (battle._is_player_conquered || has_changed) {
        // Finishing the running punch first brings the node back to its rest scale; otherwise
        // quick scores would start from a scale in mid-punch.
        tween::complete(_metrics_battle_action->node());
        tween::punch_scale(_metrics_battle_action->node(), update_punch, update_punch_duration);
    }
    _metrics_battle_action->set_sprite(battle._action_to_show);
}

void BattleDisplay::cheer(std::string_view popup_id) {
    _components._audio_effects->play_ui_ta_da();
    _ui_popup_message_to_user.show(true, popup_id);
}

} // namespace tw
