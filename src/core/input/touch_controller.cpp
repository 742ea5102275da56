/*
 * Turns presses and releases of the touch action into calls on scene objects. A press casts a ray
 * from the camera through the pointer, stores the objects it selects and tells them of the touch;
 * the next event, of either kind, takes that stored set and ends the touch for it. The set
 * therefore links each down call to its later up call.
 */
#include "core/input/touch_controller.h"

#include "core/components.h"
#include "core/input/touchable_object.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/widgets/event_system.h"

namespace tw {
namespace {

// The map's order makes the calls run from the nearest object to the farthest. A null component
// makes the cast null as well, so that entry is skipped.
void call_all(const std::map<float, Handle<Component>>& touched, void (TouchableObject::*operation)()) {
    for (const auto& [distance, component] : touched) {
        if (auto* touchable = dynamic_cast<TouchableObject*>(component.get())) {
            (touchable->*operation)();
        }
    }
}

} // namespace

TouchController::TouchController(Components& components)
    : _components(components), _infrastructure_input_actions(scene().system<Input>()) {
    _infrastructure_input_actions.Touch().Touched._on_performed.connect(
        [this](const ActionContext& context) { touch_detected(context); });
}

Vec2 TouchController::get_pointer_position() const {
    return _infrastructure_input_actions.Touch().Position.position();
}

void TouchController::on_enable() {
    _infrastructure_input_actions.Enable();
}

void TouchController::on_disable() {
    _infrastructure_input_actions.Disable();
}

void TouchController::touch_detected(const ActionContext& context) {
    // Also on a press, which closes a touch whose release was lost.
    call_all(std::exchange(_all_touched, {}), &TouchableObject::OnTouchUp);
    if (!context._is_release) {
        _all_touched = find_touched(get_pointer_position());
        call_all(_all_touched, &TouchableObject::OnTouchDown);
    }
}

// With non-blocking objects at distances 3 and 8 and blocking ones at 4 and 6, the result holds 3,
// 4 and 8. A blocking object does not hide the non-blocking ones behind it.
TouchController::Touched TouchController::find_touched(Vec2 position) const {
    // Any interface element under the pointer leaves the set empty, so the release that follows
    // has nobody to tell.
    if (scene().system<EventSystem>().raycast(position) != nullptr) {
        return {};
    }
    Touched touched;
    std::optional<std::pair<float, Component*>> nearest_blocking;
    const Ray ray = _components._main_camera->screen_to_ray(position);
    for (const RaycastHit& hit : scene().system<Physics>().raycast_all(ray)) {
        auto* touchable = hit._collider->node().get<TouchableObject>();
        if (touchable == nullptr) {
            continue;
        }
        auto* component = dynamic_cast<Component*>(touchable);
        if (!touchable->is_blocking_input()) {
            // The first blocking hit is kept and later ones are passed over, which relies on
            // raycast_all giving its hits nearest first.
            touched[hit._distance] = component;
        } else if (!nearest_blocking) {
            nearest_blocking = {hit._distance, component};
        }
    }
    if (nearest_blocking) {
        touched[nearest_blocking->first] = nearest_blocking->second;
    }
    return touched;
}

} // namespace tw
