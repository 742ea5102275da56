/*
 * Turns a touch on the text's collider into a ray from the main camera, and emits the id of the
 * link that the ray meets. A touch beside the links emits nothing.
 */
#include "ui/widgets/link_watcher_on_text.h"

#include "core/components.h"
#include "core/input/touch_controller.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"

namespace tw {

LinkWatcherOnText::LinkWatcherOnText(Components& components, Text& text) : _components(components), _text(text) {}

void LinkWatcherOnText::OnTouchDown() {
    const Ray ray = _components._main_camera->screen_to_ray(_components._touch_controller->get_pointer_position());
    if (const auto link = _text.link_along(ray._origin, ray._direction)) {
        _on_link_touched.emit(*link);
    }
}

} // namespace tw
