/*
 * Turns input into calls on interface components. A raycast finds the node in front, and the
 * search for handlers climbs from there to the root, so a hit on a button's child still serves the
 * button. The gesture lives in _hovered, _pressed and _dragged: press records the node, a long
 * enough move may hand the gesture to a dragging handler, and release ends it with a drag end or a
 * click. Text and keys go to the selected control instead. Before drawing, hidden nodes are
 * forgotten and a changed picture gets its layout.
 */
#include "engine/widgets/event_system.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/selectable.h"

namespace tw {
namespace {

/// How far a press may wander, as a fraction of the screen's width, and still be a tap.
constexpr float drag_threshold = 0.015F;

// The cast throws on a component that is no handler, so pass what handlers_of or handlers_upwards
// has picked.
PointerHandler& as_handler(Component& component) {
    return dynamic_cast<PointerHandler&>(component);
}

/// Nothing is destroyed before the frame's end, so the pointers outlast whatever the handlers do.
std::vector<Component*> handlers_of(const Node* node) {
    std::vector<Component*> handlers;
    if (node != nullptr) {
        for (const auto& component : node->components()) {
            if (dynamic_cast<PointerHandler*>(component.get()) != nullptr && component->is_active_and_enabled()) {
                handlers.push_back(component.get());
            }
        }
    }
    return handlers;
}

/// Nearest first.
std::vector<Component*> handlers_upwards(const Node* node) {
    std::vector<Component*> handlers;
    for (; node != nullptr; node = node->parent()) {
        const std::vector<Component*> own = handlers_of(node);
        handlers.insert(handlers.end(), own.begin(), own.end());
    }
    return handlers;
}

Node* handling_node(const Node* hit) {
    const std::vector<Component*> handlers = handlers_upwards(hit);
    return handlers.empty() ? nullptr : &handlers.front()->node();
}

void send(const Node* node, void (PointerHandler::*operation)(const PointerEvent&), const PointerEvent& event) {
    // Runs over a list made beforehand: a handler that one of these calls disables is still
    // called.
    for (Component* handler : handlers_of(node)) {
        (as_handler(*handler).*operation)(event);
    }
}

} // namespace

EventSystem::EventSystem(Scene& scene) : _scene(scene) {
    auto& input = scene.system<Input>();
    input._key_filter = [this](Key key) { return filter_key(key); };
    // The type of the event picks the overload of handle, so a new kind of event needs one too.
    input._on_interface_event.connect(
        *this, [this](const InputEvent& event) { std::visit([this](const auto& kind) { handle(kind); }, event); });
}

void EventSystem::add_canvas(Canvas& canvas) {
    _canvases.emplace_back(&canvas);
}

std::vector<Canvas*> EventSystem::screen_canvases() const {
    std::vector<Canvas*> canvases;
    for (const auto& canvas : _canvases) {
        // Canvases are added but not removed, so those destroyed or inactive are passed over here.
        // The order is that of construction.
        if (canvas && canvas->is_active_and_enabled()) {
            canvases.push_back(canvas.get());
        }
    }
    return canvases;
}

Node* EventSystem::raycast(Vec2 screen_point) const {
    Node* front = nullptr;
    for (const Canvas* canvas : screen_canvases()) {
        canvas->visit([&](const CanvasItem& item) {
            const auto* area = item._node->get<HitArea>();
            if (area != nullptr && area->is_enabled() && item._blocks_raycasts &&
                (!item._clip || item._clip->contains(screen_point)) && area->contains(screen_point)) {
                // Visits run back to front, so the last match is the one in front, and later
                // canvases win over earlier ones. An area without handlers still hides what lies
                // behind it.
                front = item._node;
            }
        });
    }
    return front;
}

Selectable* EventSystem::selected() const {
    return _selected.get();
}

void EventSystem::set_selected(Selectable* control) {
    if (_selected == control) {
        return;
    }
    if (const Handle<Selectable> previous = std::exchange(_selected, control)) {
        previous->on_focus_changed(false);
    }
    // The previous control's callback may have selected something else; then this one must not be
    // told that it has the focus.
    if (control != nullptr && _selected == control) {
        control->on_focus_changed(true);
    }
}

void EventSystem::on_phase(Phase phase) {
    if (phase != Phase::before_drawing) {
        return;
    }
    // A node hidden in mid-gesture is dropped without an exit or up event, and a later release
    // will not click it.
    for (Handle<Node>* node : {&_hovered, &_pressed}) {
        if (*node && !(*node)->is_active_in_hierarchy()) {
            *node = nullptr;
        }
    }
    // Whatever moves, sizes, shows or hides an element marks the picture changed, so a still picture needs no
    // layout, and an idle game spares most of its frame.
    if (_scene.picture_change() == PictureChange::none) {
        return;
    }
    for (Canvas* canvas : screen_canvases()) {
        rebuild_layout(canvas->node());
    }
}

void EventSystem::handle(const PointerInput& input) {
    // A second press without a lift, as from another finger, ends the first one without a click.
    if (input._edge == PointerEdge::down && _pointer._is_down) {
        release(false);
    }
    _pointer._position = input._position;
    // Moving first brings _hovered up to date. On a lift, release compares it with _pressed, so
    // sliding off a control before lifting cancels the click.
    move();
    if (input._edge == PointerEdge::down) {
        press();
    } else if (input._edge == PointerEdge::up) {
        release(true);
        // A lifted finger hovers over nothing. This must follow release, which still needs
        // _hovered.
        if (input._device == PointerDevice::touch) {
            hover(nullptr);
        }
    }
}

void EventSystem::handle(const WheelInput& input) {
    // Wheel input brings no position, so the last pointer position serves. The nearest handler
    // that accepts the notches ends the search.
    for (Component* handler : handlers_upwards(raycast(_pointer._position))) {
        if (as_handler(*handler).on_wheel(input._notches)) {
            return;
        }
    }
}

void EventSystem::handle(const TextInput& input) const {
    if (_selected) {
        _selected->on_text(input._text);
    }
}

bool EventSystem::filter_key(Key key) const {
    return _selected && _selected->on_key(key);
}

void EventSystem::press() {
    _pointer._is_down = true;
    _pointer._press_position = _pointer._position;
    _is_drag_decided = false;
    const Node* hit = raycast(_pointer._position);
    // Deselects before any handler hears of the press, so that a control selecting itself in
    // response keeps the focus.
    if (_selected && (hit == nullptr || !_selected->keeps_focus_for(*hit))) {
        set_selected(nullptr);
    }
    // Every handler up to the root learns of the press, while on_pointer_down goes to the nearest
    // handling node alone.
    for (Component* handler : handlers_upwards(hit)) {
        as_handler(*handler).on_pointer_down_within();
    }
    _pressed = handling_node(hit);
    send(_pressed.get(), &PointerHandler::on_pointer_down, _pointer);
}

void EventSystem::move() {
    // On a screen 1080 pixels wide this is 16.2 pixels.
    const float threshold = drag_threshold * static_cast<float>(_scene.screen()._size.x);
    if (_pointer._is_down && !_is_drag_decided &&
        glm::distance(_pointer._position, _pointer._press_position) > threshold) {
        begin_drag();
    }
    // During a drag the hover stays as begin_drag left it, and a handler disabled meanwhile gets
    // no moves.
    if (!_dragged) {
        hover(handling_node(raycast(_pointer._position)));
    } else if (_dragged->is_active_and_enabled()) {
        as_handler(*_dragged).on_drag(_pointer);
    }
}

void EventSystem::begin_drag() {
    // Decided once for each press, even if nobody accepts. The press then stays alive and can
    // still end in a click.
    _is_drag_decided = true;
    for (Component* handler : handlers_upwards(_pressed.get())) {
        if (!as_handler(*handler).on_begin_drag(_pointer)) {
            continue;
        }
        _dragged = handler;
        // When another node takes the drag, such as a scrolling ancestor, the pressed one is let
        // go at once with an up and an exit event. A node that drags itself stays pressed until
        // release.
        if (_pressed != &handler->node()) {
            send(std::exchange(_pressed, nullptr).get(), &PointerHandler::on_pointer_up, _pointer);
            hover(nullptr);
        }
        return;
    }
}

void EventSystem::release(bool may_click) {
    _pointer._is_down = false;
    // Both are cleared before any handler runs, so a handler that looks back into this system
    // finds the gesture over.
    const Handle<Node> pressed = std::exchange(_pressed, nullptr);
    const Handle<Component> dragged = std::exchange(_dragged, nullptr);
    send(pressed.get(), &PointerHandler::on_pointer_up, _pointer);
    if (dragged) {
        as_handler(*dragged).on_end_drag(_pointer);
    } else if (may_click && pressed == _hovered) {
        // A click needs the lift over the node that took the press. If both are null, send finds
        // no handlers and nothing happens.
        send(pressed.get(), &PointerHandler::on_pointer_click, _pointer);
    }
}

void EventSystem::hover(Node* node) {
    if (_hovered != node) {
        // _hovered changes before the exit event goes out, and the old node hears its exit before
        // the new one its enter.
        send(std::exchange(_hovered, node).get(), &PointerHandler::on_pointer_exit, _pointer);
        send(node, &PointerHandler::on_pointer_enter, _pointer);
    }
}

} // namespace tw
