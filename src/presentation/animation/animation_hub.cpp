/*
 * Runs what follows a finished board and passes smaller effects on to the parts that perform them.
 * A win plays its sounds and text, then the rating step if there is one, then a way to continue,
 * and ends in the callback that starts a level. The steps are chained by callbacks that hold this
 * object's address, so it must outlive a running chain.
 */
#include "presentation/animation/animation_hub.h"

#include "core/components.h"
#include "core/features/features.h"
#include "core/flow/gameplay_control_interface.h"
#include "core/levels/levels_manager.h"
#include "engine/tween/tweens.h"
#include "presentation/animation/text_effect_win.h"
#include "presentation/decoration/text_bubble_controller.h"
#include "presentation/scenery/shuffler.h"
#include "presentation/sound/audio_effects.h"
#include "services/rating/rating_manager.h"
#include "ui/game/ui_controller_game.h"

namespace tw {

AnimationHub::AnimationHub(Components& components, TextEffectWin& text_effect_win)
    : _components(components), _text_effect_win(text_effect_win) {}

void AnimationHub::set_callback_level_end_start_next(LevelCompleteCallback callback) {
    _callback_level_end_start_next = std::move(callback);
}

void AnimationHub::animation_board_completed() {
    audio_effect_game_win();
    audio_effect_win_character_play();
    _text_effect_win.animate_win_text([this] {
        // The rating step is optional; both branches meet in after_rating, so the chain goes on
        // without it.
        if (RatingManager* rating = _components._rating_manager) {
            rating->level_done([this] { after_rating(); });
        } else {
            after_rating();
        }
    });
}

// Picks who decides how to go on. The feature's continue button comes first, even when a gameplay
// control exists; with neither, the next level starts at once. The first two receive go_on and so
// can ask for the same level again.
void AnimationHub::after_rating() {
    _text_effect_win.hide();
    const auto go_on = [this](bool is_replay_same_level) { start_next(is_replay_same_level); };
    if (_components._features->is_support(Feature::feature_pellamy)) {
        _components._ui_controller_game->button_game_continue_show(go_on, false);
    } else if (_components._flavor_gameplay_control != nullptr) {
        _components._flavor_gameplay_control->level_ended_action(go_on);
    } else {
        start_next(false);
    }
}

// The common end of the chain. Until a callback is set, it does nothing.
void AnimationHub::start_next(bool is_replay_same_level) {
    if (_callback_level_end_start_next) {
        _callback_level_end_start_next(is_replay_same_level);
    }
}

void AnimationHub::animation_reset() {
    // The way to the menu is locked while the sequence runs, so there is nothing to undo.
}

// Makes the node's width pulse until the sequence is killed. One round takes 1.6 seconds: 1 second
// down to 0.9 and 0.6 seconds back to 1. As it loops for ever, the scale from before is put back
// by the kill handler, which refers to the node and so needs it alive at that moment.
void AnimationHub::animation_squash_x(Sequence& sequence, Node& transform_to_animate) {
    constexpr float squashed_width = 0.9F;
    // One that still runs would be left without a handle, and its scale be taken for the original.
    sequence.kill();
    const Vec3 original_scale = transform_to_animate.local_scale();
    sequence = tween::sequence(transform_to_animate);
    sequence.append(tween::scale_x(transform_to_animate, squashed_width, 1s).ease(Ease::in_out_quad))
        .append(tween::scale_x(transform_to_animate, 1.0F, 0.6s).ease(Ease::out_quad))
        .loops(forever)
        .on_kill([&transform_to_animate, original_scale] { transform_to_animate.set_local_scale(original_scale); });
}

// Goes straight to the next level, without the win text, the rating or the continue button.
void AnimationHub::level_end_start_next() {
    start_next(false);
}

void AnimationHub::audio_effect_game_win() {
    _components._audio_effects->audio_effect_play_game_win_melody();
}

void AnimationHub::audio_effect_win_character_play() {
    _components._audio_effects->audio_effect_play_character_win();
}

void AnimationHub::animation_skip_current() {
    _components._audio_effects->play_ui_click();
}

void AnimationHub::level_manager_hint() {
    // The preparation has to come before the hint itself, and both get the same flag.
    _components._levels_manager->before_hint(false);
    _components._levels_manager->hint(false);
}

void AnimationHub::text_bubble_update(std::string text) {
    // A scene may have no bubble, in which case the text is dropped. The custom bubble below works
    // the same way.
    if (_text_bubble_controller) {
        _text_bubble_controller->text_update(std::move(text));
    }
}

void AnimationHub::text_bubble_custom_update(std::string text) {
    if (_text_bubble_custom_controller) {
        _text_bubble_custom_controller->text_update(std::move(text));
    }
}

void AnimationHub::shuffle_win_animation() {
    _components._shuffler->shuffle_win_animation();
}

void AnimationHub::play_win_animation() {
    // The praise goes to the custom bubble, so without one nothing is shown.
    text_bubble_custom_update("Great");
}

void AnimationHub::suitcase_closing_hide() {
    // The lid is optional too, and is deactivated rather than destroyed.
    if (_suitcase_lid_holder) {
        _suitcase_lid_holder->set_active(false);
    }
}

} // namespace tw
