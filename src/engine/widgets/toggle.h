#pragma once

#include "engine/widgets/selectable.h"

namespace tw {

/// The parts that show a toggle's value; each may be absent.
struct ToggleParts {
    /// Fades in while the toggle is on: a check mark, or the lit track of a switch.
    Node* _mark = nullptr;
    /// Slides from `_knob_travel` left of its anchor, when off, to as far right of it.
    RectTransform* _knob = nullptr;
    float _knob_travel = 0.0F;
};

/// A check box or a switch.
class Toggle final : public Selectable {
public:
    explicit Toggle(const ToggleParts& parts = {});

    [[nodiscard]] bool is_on() const { return _is_on; }
    void set_on(bool is_on);
    void set_on_without_notify(bool is_on);

    void on_pointer_click(const PointerEvent& event) override;

    Signal<bool> _on_value_changed;

private:
    void on_enable() override;
    void on_update() override;
    void show(float position);

    ToggleParts _parts;
    bool _is_on = false;
    /// From 0, shown as off, to 1.
    float _position = 0.0F;
};

} // namespace tw
