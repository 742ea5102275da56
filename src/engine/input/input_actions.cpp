/*
 * Builds maps of input actions from a JSON text and turns each input event into started, performed
 * and canceled signals. The asset makes the maps, and each map makes its actions, attaches their
 * bindings and then connects itself to the input's event signal. An enabled map offers an event to
 * its actions in turn, and an action reacts only if one of its bindings has that control and
 * passes the filter. The asset owns that one filter and all its actions refer to it, so a change
 * to it counts from the next event on.
 */
#include "engine/input/input_actions.h"

#include "engine/data.h"

#include <algorithm>

namespace tw {
namespace {

InputControl read_control(const Data& path) {
    return path.as_one_of<InputControl>({{"<Mouse>/position", InputControl::mouse_position},
                                         {"<Mouse>/leftButton", InputControl::mouse_left_button},
                                         {"<Touchscreen>/position", InputControl::touch_position},
                                         {"<Touchscreen>/Press", InputControl::touch_press},
                                         {"<Keyboard>/escape", InputControl::escape_key},
                                         {"*/{Back}", InputControl::back_button}});
}

bool read_performs_on_release(const Data& interactions) {
    // Only the last of these texts makes an action perform a second time, as its control comes up.
    return interactions.as_one_of<bool>({{"", false}, {"Press", false}, {"Press(behavior=2)", true}});
}

// The back button counts as a keyboard, so a filter that lists only the touchscreen shuts it out.
InputDevice device_of(InputControl control) {
    switch (control) {
    case InputControl::mouse_position:
    case InputControl::mouse_left_button:
        return InputDevice::mouse;
    case InputControl::touch_position:
    case InputControl::touch_press:
        return InputDevice::touchscreen;
    case InputControl::escape_key:
    case InputControl::back_button:
        break;
    }
    return InputDevice::keyboard;
}

InputBinding read_binding(const Data& data) {
    return {._id = data["id"].as<std::string>(),
            ._path = data["path"].as<std::string>(),
            ._action = data["action"].as<std::string>(),
            ._control = read_control(data["path"])};
}

} // namespace

// The control is not compared. A mask with all three texts empty matches every binding, and one
// with only an action set matches all bindings of that action.
bool InputBinding::matches(const InputBinding& binding) const {
    return (_id.empty() || _id == binding._id) && (_path.empty() || _path == binding._path) &&
           (_action.empty() || _action == binding._action);
}

// An absent device list lets all devices through, but one that is present and empty lets none
// through.
bool BindingFilter::admits(const InputBinding& binding) const {
    return (!_binding_mask || _binding_mask->matches(binding)) &&
           (!_devices || std::ranges::count(*_devices, device_of(binding._control)) != 0);
}

// The filter is kept by reference and must outlive the action. In the asset it is declared before
// the maps, so it is destroyed after them.
InputAction::InputAction(const Data& data, const BindingFilter& filter)
    : _name(data["name"].as<std::string>()),
      _id(data["id"].as<std::string>()),
      _is_button(data["type"].as<std::string>() == "Button"),
      _performs_on_release(read_performs_on_release(data["interactions"])),
      _filter(filter) {}

// Asked anew at each change instead of being remembered, because the filter may have been changed
// in between.
bool InputAction::is_bound_to(InputControl control) const {
    return std::ranges::any_of(
        _bindings, [&](const InputBinding& binding) { return binding._control == control && _filter.admits(binding); });
}

void InputAction::move(InputControl control, Vec2 position) {
    // An event that repeats the last position performs nothing. Mouse and touch share the one
    // stored position, which begins at zero, so a first event at exactly (0, 0) is no change
    // either.
    if (is_bound_to(control) && position != _position) {
        _position = position;
        _on_performed.emit({});
    }
}

// The order of the signals is fixed. A "Button" that performs on release emits started and
// performed as it goes down, then performed and canceled as it comes up. An action of another type
// without that interaction emits a single performed, on the way down.
void InputAction::change_button(InputControl control, bool is_down) {
    if (!is_bound_to(control)) {
        return;
    }
    const ActionContext context{._is_release = !is_down};
    if (_is_button && is_down) {
        _on_started.emit(context);
    }
    if (is_down || _performs_on_release) {
        _on_performed.emit(context);
    }
    if (_is_button && !is_down) {
        _on_canceled.emit(context);
    }
}

InputActionMap::InputActionMap(Input& input, const Data& data, const BindingFilter& filter)
    : _name(data["name"].as<std::string>()) {
    // All actions must exist before the first binding is read, since each binding looks up its
    // action and an unknown one throws. Nothing here adds an action later, so pointers to the
    // elements stay valid.
    for (const Data& entry : data["actions"].items()) {
        _actions.emplace_back(entry, filter);
    }
    for (const Data& binding : data["bindings"].items()) {
        action(binding["action"].as<std::string>())._bindings.push_back(read_binding(binding));
    }
    // The handler captures this map's address, so the map must not move after it is built.
    input._on_event.connect(*this, [this](const InputEvent& event) { handle(event); });
}

InputAction& InputActionMap::action(std::string_view name) {
    // The first match wins, and since ids count too, a binding may refer to its action by either.
    for (InputAction& action : _actions) {
        if (action.is_called(name)) {
            return action;
        }
    }
    throw std::invalid_argument(fmt::format("The input action map {} has no action {}.", _name, name));
}

void InputActionMap::handle(const InputEvent& event) {
    // What happens while disabled is lost, not caught up on. The positions of the actions stay old
    // until the next pointer event after enabling.
    if (!_is_enabled) {
        return;
    }
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        handle_pointer(*pointer);
    }
    const auto* key = std::get_if<KeyInput>(&event);
    // Both keys are passed on as going down, so an action bound to them starts and performs here
    // but is not canceled.
    if (key != nullptr && (key->_key == Key::escape || key->_key == Key::back)) {
        for (InputAction& action : _actions) {
            action.change_button(key->_key == Key::escape ? InputControl::escape_key : InputControl::back_button, true);
        }
    }
}

void InputActionMap::handle_pointer(const PointerInput& pointer) {
    const bool is_mouse = pointer._device == PointerDevice::mouse;
    // All positions first, so that the handler of a press reads where that press was.
    for (InputAction& action : _actions) {
        action.move(is_mouse ? InputControl::mouse_position : InputControl::touch_position, pointer._position);
    }
    if (pointer._edge == PointerEdge::move) {
        return;
    }
    // An action bound to both the position and the press can perform twice for one event: above
    // for the new position, and here for the button.
    for (InputAction& action : _actions) {
        action.change_button(is_mouse ? InputControl::mouse_left_button : InputControl::touch_press,
                             pointer._edge == PointerEdge::down);
    }
}

InputActionAsset::InputActionAsset(Input& input, std::string_view json) {
    const Data data = Data::parse(json, "input actions");
    for (const Data& entry : data["maps"].items()) {
        // Each map lives in its own allocation, so its address holds while this vector grows.
        _maps.push_back(std::make_unique<InputActionMap>(input, entry, _filter));
    }
    for (const Data& scheme : data["controlSchemes"].items()) {
        _control_schemes.push_back(scheme["name"].as<std::string>());
    }
}

// Goes by the name alone, unlike the lookup of actions. The map can be changed even though the
// asset is const here.
InputActionMap& InputActionAsset::map(std::string_view name) const {
    for (const auto& map : _maps) {
        if (map->name() == name) {
            return *map;
        }
    }
    throw std::invalid_argument(fmt::format("There is no input action map {}.", name));
}

// Overrides whatever was set on single maps before.
void InputActionAsset::set_enabled(bool is_enabled) {
    for (const auto& map : _maps) {
        map->set_enabled(is_enabled);
    }
}

// The pointers lead into the maps' own vectors, so they must not be used after the asset is gone.
std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> all;
    for (const auto& map : _maps) {
        for (InputAction& action : map->actions()) {
            all.push_back(&action);
        }
    }
    return all;
}

// These are copies, so changing them has no effect on what the actions listen to.
std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> all;
    for (const InputAction* action : actions()) {
        all.insert(all.end(), action->bindings().begin(), action->bindings().end());
    }
    return all;
}

bool InputActionAsset::contains(const InputAction& action) const {
    // Compares addresses, so an action of the same name or id in another asset is not contained.
    return std::ranges::count(actions(), &action) != 0;
}

// Maps are searched in the text's order, so of two actions with the same name in different maps,
// the one in the earlier map is found.
InputAction* InputActionAsset::find_action(std::string_view name, bool throw_if_not_found) const {
    for (InputAction* action : actions()) {
        if (action->is_called(name)) {
            return action;
        }
    }
    if (throw_if_not_found) {
        throw std::invalid_argument(fmt::format("There is no input action {}.", name));
    }
    return nullptr;
}

// The asset's filter is not consulted, so this may find a binding that is currently shut out.
const InputBinding* InputActionAsset::find_binding(const InputBinding& mask) const {
    for (const InputAction* action : actions()) {
        for (const InputBinding& binding : action->bindings()) {
            if (mask.matches(binding)) {
                return &binding;
            }
        }
    }
    return nullptr;
}

} // namespace tw
