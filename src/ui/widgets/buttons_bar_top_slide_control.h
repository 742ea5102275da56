#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <vector>

namespace tw {

class Image;
class RectTransform;
struct Components;

/// With `_is_auto_hide` off none of the parts is touched, and they may be absent.
struct ButtonsBarTopSlideDefinition {
    bool _is_auto_hide = false;
    RectTransform* _rect_transform = nullptr;
    /// Covers the bar's buttons while it is away.
    Node* _buttons_blocker = nullptr;
    /// The button that brings the bar back, and its image.
    Node* _button_open_full = nullptr;
    Image* _button_open_full_image = nullptr;
    Image* _image_transition_below = nullptr;
    /// Anchored positions: hidden and shown.
    Vec2 _position_little{0.0F};
    Vec2 _position_large{0.0F};
    Seconds _large_to_little_duration{0.5F};
    Seconds _little_to_large_duration{0.3F};
    Seconds _show_before_minimization_seconds{4.0F};
    std::vector<Node*> _hide_when_maximized_list;
    Ease _ease_hide = Ease::in_out_cubic;
    Ease _ease_show = Ease::out_cubic;
};

/// Slides the top bar out of the way after a while, and back when the player asks.
class ButtonsBarTopSlideControl final : public Component {
public:
    ButtonsBarTopSlideControl(Components& components, ButtonsBarTopSlideDefinition definition);

    /// For the open button.
    void from_little_to_large();
    /// Starts the wait afresh.
    void reset_minimization() { schedule_from_large_to_little(); }
    void kill_tweens() const;

private:
    void on_enable() override;
    void on_disable() override;
    void schedule_from_large_to_little();
    void show_as_large() const;
    void show_as_little() const;
    void set_covered(bool is_covered) const;
    [[nodiscard]] Tween slide_to(Vec2 position, Seconds duration) const;

    Components& _components;
    ButtonsBarTopSlideDefinition _definition;
};

} // namespace tw
