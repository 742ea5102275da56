/*
 * Moves images, one by the gap between two pivots and the other to a random point.
 */
#include "presentation/decoration/image_placement.h"

#include "engine/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace tw {

void ImagePlaceAtPivotPoint::on_enable() {
    if (_image.sprite()) {
        RectTransform& rect = _image.rect();
        // With a width of 100, a rectangle pivot of 0.5 and a sprite pivot of 0.2, x becomes 30.
        rect.set_anchored_position(rect.size() * (rect.pivot() - _image.sprite()->_pivot));
    }
}

void UICharacterPose::decide_on_position() {
    const float x = random().range(_position_a.x, _position_b.x);
    const float y = random().range(_position_a.y, _position_b.y);
    _image.node().set_position({x, y, 0.0F});
}

} // namespace tw
