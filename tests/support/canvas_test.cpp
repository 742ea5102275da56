/*
 * Turns taps and drags into single pointer events, each followed by a frame.
 */
#include "support/canvas_test.h"

namespace tw {

void CanvasTest::send(InputEvent event) {
    _scene.system<Input>().push(std::move(event));
    step();
}

void CanvasTest::tap(Vec2 position) {
    down(position);
    up(position);
}

void CanvasTest::drag(Vec2 from, Vec2 to) {
    constexpr int frames = 10;
    down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The fraction runs from 0.1 to 1, so the tenth move ends on the target.
        move(tw::mix(from, to, static_cast<float>(frame) / frames));
    }
}

Node& CanvasTest::box(const Rect& on_screen) {
    return create_rect(_canvas.node(), "box", Placement::at(anchors::bottom_left, on_screen._min, on_screen._size))
        .node();
}

} // namespace tw
