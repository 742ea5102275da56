/*
 * Reports the controls and texts of the screen's canvases as plain values. Both lists walk the
 * canvases with visit and cut rectangles to the screen and the inherited clip. For a control, a
 * raycast also tells whether the pointer would reach it.
 */
#include "engine/widgets/control_list.h"

#include "engine/text/text.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/selectable.h"

namespace tw {
namespace {

Rect visible_part(const Rect& rect, const CanvasItem& item) {
    const Rect screen{._size = Vec2{item._node->scene().screen()._size}};
    // With no clip the screen stands in for it, which makes the second cut change nothing.
    return rect.intersection(screen).intersection(item._clip.value_or(screen));
}

ListedControl describe(const Selectable& control, const CanvasItem& item, const EventSystem& events) {
    const Rect whole = control.rect().world_rect();
    const Rect visible = visible_part(whole, item);
    ListedControl listed{._id = control.id(),
                         ._text = control.caption(),
                         ._rect = visible.is_empty() ? whole : visible,
                         ._is_enabled = control.is_usable(),
                         ._is_clipped_away = visible.is_empty()};
    // With nothing visible there is no point to probe, so _is_covered stays false and
    // _is_clipped_away tells the story.
    if (!visible.is_empty()) {
        // Probes the middle of the visible part, so a half-scrolled control is tested where it
        // shows. A hit on a descendant, such as an image inside a button, counts as the control
        // itself.
        const Node* hit = events.raycast(visible.center());
        listed._is_covered = hit == nullptr || !hit->is_within(control.node());
    }
    return listed;
}

} // namespace

std::vector<ListedControl> list_controls(Scene& scene) {
    const auto& events = scene.system<EventSystem>();
    std::vector<ListedControl> controls;
    for (const Canvas* canvas : events.screen_canvases()) {
        canvas->visit([&](const CanvasItem& item) {
            const auto* control = item._node->get<Selectable>();
            if (control != nullptr && !control->id().empty() && item._alpha > 0.0F) {
                controls.push_back(describe(*control, item, events));
            }
        });
    }
    return controls;
}

std::vector<ListedText> list_texts(Scene& scene) {
    std::vector<ListedText> texts;
    for (const Canvas* canvas : scene.system<EventSystem>().screen_canvases()) {
        canvas->visit([&texts](const CanvasItem& item) {
            const auto* text = item._node->get<Text>();
            // Inherited and own opacity multiply, so either one at zero leaves the text out.
            if (text == nullptr || !text->is_enabled() || item._alpha * text->color().a <= 0.0F) {
                return;
            }
            if (const Rect rect = visible_part(text->world_bounds(), item); !rect.is_empty()) {
                texts.push_back({text->plain_text(), rect});
            }
        });
    }
    return texts;
}

} // namespace tw
