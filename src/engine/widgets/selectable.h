#pragma once

#include "engine/input/input.h"
#include "engine/widgets/color_block.h"
#include "engine/widgets/pointer_handler.h"

#include <string>

namespace tw {

class HitArea;
class Image;
class RectTransform;

enum class SelectionState { normal, highlighted, pressed, selected, disabled };

/// What all controls share: a hit area, five states, and a target image that is tinted by the state. Controls work
/// while inactive and before they wake. Each value has a setter that notifies of a change and one that does not.
class Selectable : public Component, public PointerHandler {
public:
    /// Adds a HitArea to the node. An Image already on the node becomes the target.
    Selectable();

    /// "<window>/<name>", by which the control is listed; see list_controls().
    [[nodiscard]] const std::string& id() const { return _id; }
    void set_id(std::string id) { _id = std::move(id); }
    /// What the control shows in words: by default its first visible text.
    [[nodiscard]] virtual std::string caption() const;

    /// The control's own setting.
    [[nodiscard]] bool is_interactable() const { return _is_interactable; }
    void set_interactable(bool is_interactable);
    /// Enabled and interactable, and so are all the canvas groups above it.
    [[nodiscard]] bool is_usable() const;

    [[nodiscard]] SelectionState state() const;
    /// Takes the focus from whichever control has it. Pressing a button does not.
    void select();
    [[nodiscard]] bool is_selected() const;

    [[nodiscard]] const ColorBlock& colors() const { return _colors; }
    void set_colors(const ColorBlock& colors);
    void set_normal_color(Color color);
    [[nodiscard]] Image* target() const;
    void set_target(Image* image);
    [[nodiscard]] HitArea& hit_area() const { return _hit_area; }
    [[nodiscard]] RectTransform& rect() const { return _rect; }

    /// How large the control is drawn while it is held; 1 for no such feedback.
    float _pressed_scale = 1.0F;
    /// How large it is drawn now. The node's own scale is left to tweens.
    [[nodiscard]] float feedback_scale() const { return _feedback_scale; }

    void on_pointer_enter(const PointerEvent& event) override;
    void on_pointer_exit(const PointerEvent& event) override;
    void on_pointer_down(const PointerEvent& event) override;
    void on_pointer_up(const PointerEvent& event) override;

    /// For the control that has the focus. Answers whether it used the key.
    virtual bool on_key(Key /*key*/) { return false; }
    virtual void on_text(const std::string& /*text*/) {}
    virtual void on_focus_changed(bool has_focus);
    /// Whether a press on that node leaves the focus here.
    [[nodiscard]] virtual bool keeps_focus_for(const Node& pressed) const;

protected:
    void on_enable() override;
    void on_update() override;
    void on_disable() override;
    /// An override calls this one, which tints the target.
    virtual void on_state_changed(SelectionState state);

private:
    void refresh_state();
    void show_state_at_once();
    void fade_tint();
    void spring_scale();
    [[nodiscard]] Color state_tint() const;
    [[nodiscard]] bool is_locked() const;

    RectTransform& _rect;
    HitArea& _hit_area;
    Handle<Image> _target;
    std::string _id;
    ColorBlock _colors;
    bool _is_interactable = true;
    bool _is_hovered = false;
    bool _is_held = false;

    SelectionState _shown_state = SelectionState::normal;
    Color _fade_from = colors::white;
    float _fade_progress = 1.0F;
    float _feedback_scale = 1.0F;
    float _scale_velocity = 0.0F;
};

} // namespace tw
