#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/rect_transform.h"

#include <functional>
#include <optional>

namespace tw {

/// An active node of a canvas, with what its own and its ancestors' groups and clips make of it.
struct CanvasItem {
    Node* _node = nullptr;
    /// In screen pixels.
    std::optional<Rect> _clip;
    float _alpha = 1.0F;
    bool _blocks_raycasts = true;
    /// Applied on top of the world transform when drawing: the dip of a pressed control.
    std::optional<Mat4> _feedback;
};

/// The root of an interface that covers the screen. It is scaled so that the reference screen just fits, and its
/// rectangle grows on the other axis: 1440 × 1920 at 3:4, 1080 × 2340 at 9:19.5. World positions under it are screen
/// pixels. Later nodes lie on top of earlier ones. Its node belongs directly under the scene's root.
class Canvas final : public Overlay {
public:
    static constexpr Vec2 reference_size{1080.0F, 1920.0F};

    Canvas();

    [[nodiscard]] RectTransform& rect() const { return _rect; }
    /// Screen pixels for each reference pixel.
    [[nodiscard]] float scale_factor() const;

    /// Visits the active nodes back to front. The visitor must leave the tree as it is.
    void visit(const std::function<void(const CanvasItem&)>& visitor) const;
    void draw_overlay(DrawList& list) override;

private:
    void fit_screen();

    RectTransform& _rect;
};

} // namespace tw
