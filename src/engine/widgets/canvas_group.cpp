/*
 * Stores a group's opacity and marks its node changed only when the value differs.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/scene/node.h"

namespace tw {

void CanvasGroup::set_alpha(float alpha) {
    if (std::exchange(_alpha, alpha) != alpha) {
        node().mark_changed();
    }
}

} // namespace tw
