#pragma once

#include "engine/scene/component.h"

namespace tw {

class CanvasGroup;

/// Fades its node in each time that it appears, growing from `start_scale`. It can be pressed from the first frame.
class Entrance final : public Component {
public:
    explicit Entrance(float start_scale = 1.0F);

private:
    void on_enable() override;
    void on_disable() override;

    CanvasGroup& _group;
    float _start_scale;
};

} // namespace tw
