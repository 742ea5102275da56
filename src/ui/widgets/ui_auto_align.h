#pragma once

#include "engine/scene/component.h"

namespace tw {

class RectTransform;

/// Whenever it is enabled, shifts its node's rectangle sideways by as much as its parent lies off the base's pivot,
/// the other way: a panel hung on a button then lines up with the base.
class UIAutoAlign final : public Component {
public:
    UIAutoAlign(const RectTransform& base, const RectTransform& parent);

private:
    void on_enable() override;

    const RectTransform& _base_rect_transform;
    const RectTransform& _parent_rect_transform;
    RectTransform& _current;
};

} // namespace tw
