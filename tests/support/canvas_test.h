#pragma once

#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "support/scene_test.h"

namespace tw {

/// A scene with a canvas on the reference screen, so that screen pixels are reference pixels, and a pointer.
class CanvasTest : public SceneTest {
protected:
    /// Pushes the event and steps one frame.
    void send(InputEvent event);
    void down(Vec2 position) { send(PointerInput{PointerEdge::down, position}); }
    void move(Vec2 position) { send(PointerInput{PointerEdge::move, position}); }
    void up(Vec2 position) { send(PointerInput{PointerEdge::up, position}); }
    void tap(Vec2 position);
    /// Moves in ten frames, and does not let go.
    void drag(Vec2 from, Vec2 to);

    /// A new child of the canvas that covers that part of the screen.
    Node& box(const Rect& on_screen);

    Canvas& _canvas = _scene.root().create_child("canvas").add<Canvas>();
};

} // namespace tw
