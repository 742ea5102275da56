#pragma once

#include "engine/widgets/pointer_handler.h"

#include <vector>

namespace tw {

class Canvas;
class Selectable;

/// Knows the scene's canvases, turns input into pointer events for what lies on them, and keeps the focus.
class EventSystem final : public SceneSystem {
public:
    explicit EventSystem(Scene& scene);

    void add_canvas(Canvas& canvas);
    /// The active canvases that cover the screen, back to front.
    [[nodiscard]] std::vector<Canvas*> screen_canvases() const;

    /// The frontmost node whose HitArea lies under the point; null when the interface lets the pointer through.
    [[nodiscard]] Node* raycast(Vec2 screen_point) const;

    [[nodiscard]] Selectable* selected() const;
    void set_selected(Selectable* control);

    void on_phase(Phase phase) override;

private:
    void handle(const PointerInput& input);
    void handle(const WheelInput& input);
    void handle(const TextInput& input) const;
    void handle(const KeyInput& /*input*/) {}

    void press();
    void move();
    void begin_drag();
    void release(bool may_click);
    void hover(Node* node);
    [[nodiscard]] bool filter_key(Key key) const;

    Scene& _scene;
    std::vector<Handle<Canvas>> _canvases;
    PointerEvent _pointer;
    Handle<Node> _hovered;
    Handle<Node> _pressed;
    Handle<Component> _dragged;
    Handle<Selectable> _selected;
    bool _is_drag_decided = false;
};

} // namespace tw
