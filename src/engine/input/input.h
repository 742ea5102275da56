#pragma once

#include "engine/scene/scene.h"

#include <string>
#include <variant>
#include <vector>

namespace tw {

enum class PointerDevice { mouse, touch };
enum class PointerEdge { down, move, up };

/// Positions are screen pixels from the bottom left.
struct PointerInput {
    PointerEdge _edge = PointerEdge::move;
    Vec2 _position{0.0F};
    PointerDevice _device = PointerDevice::mouse;
};

/// A turn of the wheel where the pointer stands. Positive is away from the player, which scrolls up.
struct WheelInput {
    float _notches = 0.0F;
};

/// `back` is the system's back button. The keys after it edit text.
enum class Key { escape, back, backspace, forward_delete, left, right, home, end, enter };

/// A key going down.
struct KeyInput {
    Key _key = Key::escape;
};

/// Typed or pasted UTF-8.
struct TextInput {
    std::string _text;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

/// Where the player's input enters a scene. A window or the driver pushes events at any time; the next frame
/// delivers them one by one, so a press and a release inside one frame are still two events, each at its own place.
class Input final : public SceneSystem {
public:
    explicit Input(Scene& /*scene*/) {}

    void push(InputEvent event);

    /// As of the event being delivered, or of the last one.
    [[nodiscard]] Vec2 pointer_position() const { return _pointer_position; }
    [[nodiscard]] bool is_pointer_down() const { return _is_pointer_down; }

    /// Whether a text field has the focus, so that the window should let the player type.
    [[nodiscard]] bool is_text_wanted() const { return static_cast<bool>(_text_receiver); }
    [[nodiscard]] const Object* text_receiver() const { return _text_receiver.get(); }
    void set_text_receiver(const Object* receiver) { _text_receiver = receiver; }

    /// Asked first about every key; answers true to keep it from the signals below. This is how the back key closes
    /// an open list and not the window under it.
    std::function<bool(Key)> _key_filter;
    /// Every event, for the input actions. They hear it before the interface does, and so still find under the
    /// pointer what the player saw there.
    Signal<const InputEvent&> _on_event;
    Signal<const InputEvent&> _on_interface_event;

    void on_phase(Phase phase) override;

private:
    void deliver(const InputEvent& event);

    std::vector<InputEvent> _pending;
    Vec2 _pointer_position{0.0F};
    bool _is_pointer_down = false;
    Handle<const Object> _text_receiver;
};

} // namespace tw
