#pragma once

#include "engine/widgets/selectable.h"

namespace tw {

struct SliderDefinition {
    /// Its right anchor follows the value across its parent. May be absent.
    RectTransform* _fill = nullptr;
    /// Both its horizontal anchors follow the value across its parent, which is then the pointer's track. May be
    /// absent.
    RectTransform* _handle = nullptr;
    float _min = 0.0F;
    float _max = 1.0F;
    bool _is_whole_numbers = false;
};

/// A value on a horizontal track, set by a tap or a sideways drag. An upright drag is left to a scroll view around it.
class Slider final : public Selectable {
public:
    explicit Slider(const SliderDefinition& definition = {});

    [[nodiscard]] float value() const { return _value; }
    /// Clamps to the range, and rounds for whole numbers.
    void set_value(float value);
    void set_value_without_notify(float value);
    [[nodiscard]] float min_value() const { return _definition._min; }
    [[nodiscard]] float max_value() const { return _definition._max; }
    void set_range(float min, float max);
    [[nodiscard]] float normalized_value() const;

    void on_pointer_click(const PointerEvent& event) override;
    [[nodiscard]] bool on_begin_drag(const PointerEvent& event) override;
    void on_drag(const PointerEvent& event) override;

    Signal<float> _on_value_changed;

private:
    void follow(Vec2 screen_point);

    SliderDefinition _definition;
    float _value = 0.0F;
};

} // namespace tw
