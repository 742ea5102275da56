#pragma once

#include "engine/input/input.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Data;

/// A control of a device that an action can be bound to.
enum class InputControl { mouse_position, mouse_left_button, touch_position, touch_press, escape_key, back_button };

enum class InputDevice { mouse, touchscreen, keyboard };

/// Ties the control at a path to an action. As a mask, it matches the bindings that agree with each of its texts
/// that is not empty.
struct InputBinding {
    [[nodiscard]] bool matches(const InputBinding& binding) const;

    std::string _id;
    std::string _path;
    std::string _action;
    InputControl _control{};
};

/// Narrows down the bindings that an asset listens to. What is absent leaves all of them.
struct BindingFilter {
    [[nodiscard]] bool admits(const InputBinding& binding) const;

    std::optional<InputBinding> _binding_mask;
    std::optional<std::vector<InputDevice>> _devices;
};

/// One change of a control that made an action perform.
struct ActionContext {
    /// Whether this very change was a button coming up.
    bool _is_release = false;
};

/// Something that the player does, whichever of its controls does it. Deaf while disabled.
class InputAction {
public:
    InputAction(const Data& data, const BindingFilter& filter);

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& id() const { return _id; }
    [[nodiscard]] bool is_called(std::string_view name_or_id) const { return _name == name_or_id || _id == name_or_id; }
    [[nodiscard]] const std::vector<InputBinding>& bindings() const { return _bindings; }
    /// The value of the bound position control that changed last.
    [[nodiscard]] Vec2 position() const { return _position; }

    /// Only an action of the type "Button" starts, as its control goes down, and is canceled, as it comes up.
    Signal<const ActionContext&> _on_started;
    Signal<const ActionContext&> _on_performed;
    Signal<const ActionContext&> _on_canceled;

private:
    friend class InputActionMap;

    [[nodiscard]] bool is_bound_to(InputControl control) const;
    void move(InputControl control, Vec2 position);
    void change_button(InputControl control, bool is_down);

    std::string _name;
    std::string _id;
    bool _is_button;
    bool _performs_on_release;
    const BindingFilter& _filter;
    std::vector<InputBinding> _bindings;
    Vec2 _position{0.0F};
};

/// A named set of actions that are enabled together. It starts disabled.
class InputActionMap final : public Object {
public:
    InputActionMap(Input& input, const Data& data, const BindingFilter& filter);

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] bool is_enabled() const { return _is_enabled; }
    void set_enabled(bool is_enabled) { _is_enabled = is_enabled; }
    /// By name or id. Throws when there is none.
    [[nodiscard]] InputAction& action(std::string_view name);
    [[nodiscard]] std::vector<InputAction>& actions() { return _actions; }

private:
    void handle(const InputEvent& event);
    void handle_pointer(const PointerInput& pointer);

    std::string _name;
    std::vector<InputAction> _actions;
    bool _is_enabled = false;
};

/// The action maps of one JSON text, listening to a scene's input.
class InputActionAsset final : public Object {
public:
    /// Throws a ContentError for a malformed text, or a control that this engine does not know.
    InputActionAsset(Input& input, std::string_view json);

    /// Throws when there is none.
    [[nodiscard]] InputActionMap& map(std::string_view name) const;
    void set_enabled(bool is_enabled);

    [[nodiscard]] const std::vector<std::string>& control_schemes() const { return _control_schemes; }
    /// Those of all maps, in the text's order.
    [[nodiscard]] std::vector<InputAction*> actions() const;
    [[nodiscard]] std::vector<InputBinding> bindings() const;
    [[nodiscard]] bool contains(const InputAction& action) const;
    /// By name or id.
    [[nodiscard]] InputAction* find_action(std::string_view name, bool throw_if_not_found = false) const;
    /// The first that the mask matches, or null.
    [[nodiscard]] const InputBinding* find_binding(const InputBinding& mask) const;

    BindingFilter _filter;

private:
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<std::string> _control_schemes;
};

} // namespace tw
