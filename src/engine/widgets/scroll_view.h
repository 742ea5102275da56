#pragma once

#include "engine/color.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer_handler.h"

#include <optional>

namespace tw {

/// A clipped window onto taller content, moved by a drag with inertia or by the wheel. It makes its content node
/// itself, as wide as the view and hanging from its top: give that a height, or a LayoutGroup that fits its length.
class ScrollView final : public Component, public PointerHandler {
public:
    ScrollView();

    [[nodiscard]] RectTransform& content() const { return _content; }
    [[nodiscard]] RectTransform& viewport() const { return _viewport; }

    /// How far the content's top lies above the view's. A drag may stretch it past its ends for a moment.
    [[nodiscard]] float offset() const;
    [[nodiscard]] float max_offset() const;
    /// Jumps there, within the ends, and stops all movement.
    void set_offset(float offset);
    /// Jumps so that what lies `depth` below the content's top is in the middle, as far as the ends allow.
    void center_on(float depth);
    /// Shows a thin bar of this colour at the right edge whenever there is something to scroll.
    void show_scroll_bar(Color color);

    void on_pointer_down_within() override;
    [[nodiscard]] bool on_begin_drag(const PointerEvent& event) override;
    void on_drag(const PointerEvent& event) override;
    void on_end_drag(const PointerEvent& event) override;
    [[nodiscard]] bool on_wheel(float notches) override;

private:
    struct Grab {
        float _pointer_y = 0.0F;
        float _offset = 0.0F;
    };

    void on_update() override;
    void on_disable() override;
    void coast();
    void move_to(float offset);
    void place_scroll_bar();
    [[nodiscard]] float clamped(float offset) const;
    [[nodiscard]] float local_y(Vec2 screen_point) const;

    RectTransform& _viewport;
    RectTransform& _content;
    RectTransform* _scroll_bar = nullptr;
    std::optional<Grab> _grab;
    /// In reference pixels a second.
    float _velocity = 0.0F;
    float _last_offset = 0.0F;
};

} // namespace tw
