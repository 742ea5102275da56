/*
 * Fits an interface root to the screen and walks its tree, for drawing or for a caller's visitor.
 * A CanvasItem, passed by value, carries alpha, clip, raycast blocking and press scale down the
 * tree, so what a node adds reaches its descendants but not its siblings. Each node is visited
 * before its children, which gives the back-to-front order.
 */
#include "engine/widgets/canvas.h"

#include "engine/render/draw_list.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/selectable.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace tw {
namespace {

// The rightmost step applies first: move the center to the origin, scale, move back. About x = 100
// at 0.94, a point at x = 200 lands on 194.
Mat4 scaled_about(Vec2 center, float scale) {
    const Vec3 origin{center, 0.0F};
    return glm::translate(glm::scale(glm::translate(Mat4{1.0F}, origin), Vec3{scale, scale, 1.0F}), -origin);
}

/// Whether any of the node's components changes what it and its descendants inherit. Most have none, and asking
/// the node is cheaper than casting each of its components.
bool has_effect(const Node& node) {
    return node.get<CanvasGroup>() != nullptr || node.get<ClipRect>() != nullptr || node.get<Selectable>() != nullptr;
}

void apply(const Component& component, CanvasItem& item) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        item._alpha *= clamp01(group->alpha());
        item._blocks_raycasts = item._blocks_raycasts && group->_blocks_raycasts;
    } else if (dynamic_cast<const ClipRect*>(&component) != nullptr) {
        if (const auto* rect = item._node->get<RectTransform>()) {
            // Clips narrow on the way down and take in the node's own rectangle. Without a
            // RectTransform the component has no effect.
            item._clip = item._clip ? item._clip->intersection(rect->world_rect()) : rect->world_rect();
        }
    } else if (const auto* control = dynamic_cast<const Selectable*>(&component)) {
        // A control inside another replaces the outer scale rather than multiplying it; one at
        // rest leaves the outer scale in force.
        if (control->feedback_scale() != 1.0F) {
            item._feedback = scaled_about(control->rect().world_rect().center(), control->feedback_scale());
        }
    }
}

/// `item` arrives as that of the node's parent.
void visit_tree(Node& node, CanvasItem item, const std::function<void(const CanvasItem&)>& visitor) {
    if (!node.is_active()) {
        return;
    }
    item._node = &node;
    for (const auto& component : node.components()) {
        if (component->is_enabled() && has_effect(node)) {
            apply(*component, item);
        }
    }
    visitor(item);
    for (std::size_t index = 0; index < node.child_count(); ++index) {
        visit_tree(node.child(index), item, visitor);
    }
}

void draw(Drawable& drawable, const CanvasItem& item, DrawList& list) {
    list.set_clip(item._clip);
    list.set_alpha(item._alpha);
    if (!item._feedback) {
        list.add(drawable);
        return;
    }
    // The feedback is about a center in screen pixels, so it must multiply from the left, after
    // the node's own transform has led there.
    list.set_transform(*item._feedback * item._node->local_to_world());
    list.set_material(drawable.material().get());
    drawable.draw(list);
}

} // namespace

Canvas::Canvas() : _rect(rect_of(node())) {
    fit_screen();
    scene()._on_screen_changed.connect(*this, [this] { fit_screen(); });
    scene().system<EventSystem>().add_canvas(*this);
}

float Canvas::scale_factor() const {
    // The floor of one pixel keeps the scale above zero, as fit_screen divides by it. A 1536 ×
    // 2048 screen gives about 1.42 and 1.07; the smaller wins, so the whole reference area fits.
    const Vec2 scales = glm::max(Vec2{scene().screen()._size}, 1.0F) / reference_size;
    return std::min(scales.x, scales.y);
}

void Canvas::fit_screen() {
    const Vec2 screen{scene().screen()._size};
    node().set_local_scale(Vec3{scale_factor()});
    _rect.set_placement({._position = screen * 0.5F, ._size_delta = screen / scale_factor()});
}

void Canvas::visit(const std::function<void(const CanvasItem&)>& visitor) const {
    visit_tree(node(), {}, visitor);
}

void Canvas::draw_overlay(DrawList& list) {
    visit([&list](const CanvasItem& item) {
        // Skips this node alone; its children are still visited and tested with what they inherit.
        if (item._alpha <= 0.0F || (item._clip && item._clip->is_empty())) {
            return;
        }
        if (item._node->get<Drawable>() == nullptr) {
            return;
        }
        for (const auto& component : item._node->components()) {
            auto* drawable = dynamic_cast<Drawable*>(component.get());
            if (drawable != nullptr && drawable->is_enabled()) {
                draw(*drawable, item, list);
            }
        }
    });
    // Keeps the last item's clip and alpha from carrying over to whatever is drawn into the list
    // next.
    list.set_clip(std::nullopt);
    list.set_alpha(1.0F);
}

} // namespace tw
