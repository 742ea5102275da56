/*
 * Moves a rectangle sideways on enabling to cancel its parent's offset from a base. With the
 * parent at x = 30 in the base's space, the anchored x becomes -30; y stays.
 */
#include "ui/widgets/ui_auto_align.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"

namespace tw {

UIAutoAlign::UIAutoAlign(const RectTransform& base, const RectTransform& parent)
    : _base_rect_transform(base), _parent_rect_transform(parent), _current(rect_of(node())) {}

void UIAutoAlign::on_enable() {
    const Vec3 in_base = _base_rect_transform.node().inverse_transform_point(_parent_rect_transform.node().position());
    _current.set_anchored_position({-in_base.x, _current.anchored_position().y});
}

} // namespace tw
