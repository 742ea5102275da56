#pragma once

#include "engine/input/input.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Data;

/// A control of a device that an action can be bound to.
enum class InputControl { mouse_position, mouse_left_button, touch_position, touch_press, escape_key, back_button };

/// One change of a control that made an action perform.
struct ActionContext {
    /// Whether this very change was a button coming up.
    bool _is_release = false;
};

/// Something that the player does, whichever of its controls does it. Deaf while disabled.
class InputAction {
public:
    explicit InputAction(const Data& data);

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& id() const { return _id; }
    [[nodiscard]] const std::vector<InputControl>& bindings() const { return _bindings; }
    /// The value of the bound position control that changed last.
    [[nodiscard]] Vec2 position() const { return _position; }

    Signal<const ActionContext&> _on_performed;

private:
    friend class InputActionMap;

    [[nodiscard]] bool is_bound_to(InputControl control) const;
    void move(InputControl control, Vec2 position);
    void change_button(InputControl control, bool is_down);

    std::string _name;
    std::string _id;
    bool _performs_on_release;
    std::vector<InputControl> _bindings;
    Vec2 _position{0.0F};
};

/// A named set of actions that are enabled together. It starts disabled.
class InputActionMap final : public Object {
public:
    InputActionMap(Input& input, const Data& data);

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] bool is_enabled() const { return _is_enabled; }
    void set_enabled(bool is_enabled) { _is_enabled = is_enabled; }
    /// By name or id. Throws when there is none.
    [[nodiscard]] InputAction& action(std::string_view name);

private:
    void handle(const InputEvent& event);
    void handle_pointer(const PointerInput& pointer);

    std::string _name;
    std::vector<InputAction> _actions;
    bool _is_enabled = false;
};

/// The action maps of one JSON text, listening to a scene's input.
class InputActionAsset {
public:
    /// Throws a ContentError for a malformed text, or a control that this engine does not know.
    InputActionAsset(Input& input, std::string_view json);

    /// Throws when there is none.
    [[nodiscard]] InputActionMap& map(std::string_view name) const;
    void set_enabled(bool is_enabled);

private:
    std::vector<std::unique_ptr<InputActionMap>> _maps;
};

} // namespace tw
