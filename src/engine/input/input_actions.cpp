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
    return interactions.as_one_of<bool>({{"", false}, {"Press", false}, {"Press(behavior=2)", true}});
}

} // namespace

InputAction::InputAction(const Data& data)
    : _name(data["name"].as<std::string>()),
      _id(data["id"].as<std::string>()),
      _performs_on_release(read_performs_on_release(data["interactions"])) {}

bool InputAction::is_bound_to(InputControl control) const {
    return std::ranges::find(_bindings, control) != _bindings.end();
}

void InputAction::move(InputControl control, Vec2 position) {
    if (is_bound_to(control) && position != _position) {
        _position = position;
        _on_performed.emit({});
    }
}

void InputAction::change_button(InputControl control, bool is_down) {
    if (is_bound_to(control) && (is_down || _performs_on_release)) {
        _on_performed.emit({._is_release = !is_down});
    }
}

InputActionMap::InputActionMap(Input& input, const Data& data) : _name(data["name"].as<std::string>()) {
    for (const Data& entry : data["actions"].items()) {
        _actions.emplace_back(entry);
    }
    for (const Data& binding : data["bindings"].items()) {
        action(binding["action"].as<std::string>())._bindings.push_back(read_control(binding["path"]));
    }
    input._on_event.connect(*this, [this](const InputEvent& event) { handle(event); });
}

InputAction& InputActionMap::action(std::string_view name) {
    for (InputAction& action : _actions) {
        if (action.name() == name || action.id() == name) {
            return action;
        }
    }
    throw std::invalid_argument(fmt::format("The input action map {} has no action {}.", _name, name));
}

void InputActionMap::handle(const InputEvent& event) {
    if (!_is_enabled) {
        return;
    }
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        handle_pointer(*pointer);
    }
    const auto* key = std::get_if<KeyInput>(&event);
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
    for (InputAction& action : _actions) {
        action.change_button(is_mouse ? InputControl::mouse_left_button : InputControl::touch_press,
                             pointer._edge == PointerEdge::down);
    }
}

InputActionAsset::InputActionAsset(Input& input, std::string_view json) {
    for (const Data& entry : Data::parse(json, "input actions")["maps"].items()) {
        _maps.push_back(std::make_unique<InputActionMap>(input, entry));
    }
}

InputActionMap& InputActionAsset::map(std::string_view name) const {
    for (const auto& map : _maps) {
        if (map->name() == name) {
            return *map;
        }
    }
    throw std::invalid_argument(fmt::format("There is no input action map {}.", name));
}

void InputActionAsset::set_enabled(bool is_enabled) {
    for (const auto& map : _maps) {
        map->set_enabled(is_enabled);
    }
}

} // namespace tw
