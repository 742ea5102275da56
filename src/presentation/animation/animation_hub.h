#pragma once

#include "core/flow/level_complete_callback.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string>

namespace tw {

struct Components;
class TextBubbleController;
class TextBubbleCustomController;
class TextEffectWin;

/// Runs what follows a won level: the success sounds, the win word, the rating prompt when it is due, and then the
/// way on to whatever comes next. It also has the small hooks that scene controls can be bound to.
class AnimationHub final : public Component {
public:
    AnimationHub(Components& components, TextEffectWin& text_effect_win);

    void set_callback_level_end_start_next(LevelCompleteCallback callback);
    /// Called once when a won level has been recorded and the game is held.
    void animation_board_completed();
    /// Called when the player leaves a level for the menu.
    void animation_reset();

    /// Makes `sequence` squash the node sideways and back, without end. Killing it restores the node's scale.
    static void animation_squash_x(Sequence& sequence, Node& transform_to_animate);

    void level_end_start_next();
    void audio_effect_game_win();
    void audio_effect_win_character_play();
    void animation_skip_current();
    void level_manager_hint();
    void text_bubble_update(std::string text);
    void text_bubble_custom_update(std::string text);
    void play_win_animation();
    void shuffle_win_animation();
    void suitcase_closing_hide();

    /// The hooks pass over whichever of these the scene does not have.
    Handle<TextBubbleController> _text_bubble_controller;
    Handle<TextBubbleCustomController> _text_bubble_custom_controller;
    Handle<Node> _suitcase_lid_holder;

private:
    void after_rating();
    void start_next(bool is_replay_same_level);

    Components& _components;
    TextEffectWin& _text_effect_win;
    LevelCompleteCallback _callback_level_end_start_next;
};

} // namespace tw
