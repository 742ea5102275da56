#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string>

namespace tw {

class Button;
class Image;
class Text;

/// Plays a chapter's title over the game window: it fades in, stays a while and fades out by itself.
class UIControllerGameOverlay final : public Component {
public:
    void show(std::string text);
    /// Fades out now.
    void skip();
    void hide_when_done();

    Image* _background_image = nullptr;
    Image* _background_effect_image = nullptr;
    Text* _text_component = nullptr;
    /// Locked while the title shows. May be null.
    Button* _game_back_button = nullptr;

private:
    void on_enable() override;
    void on_disable() override;
    void lock_back_button(bool is_lock) const;
    void play_appearance();
    void play_effect();
    void schedule_hide();
    void kill_sequences() const;

    std::string _text;
    Sequence _sequence_appearance_text;
    Sequence _sequence_appearance_background;
    Sequence _sequence_hide;
    bool _is_skipping = false;
};

} // namespace tw
