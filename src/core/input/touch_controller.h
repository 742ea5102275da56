#pragma once

#include "core/input/infrastructure_input_actions.h"
#include "engine/scene/component.h"

#include <map>

namespace tw {

struct Components;

/// The one road by which a touch reaches the scene's objects. A press touches the nearest blocking TouchableObject
/// under the pointer and all the non-blocking ones, nearest first; the release goes to exactly those. The interface
/// hides the scene behind it.
class TouchController final : public Component {
public:
    explicit TouchController(Components& components);

    /// Screen pixels from the bottom left; also between touches.
    [[nodiscard]] Vec2 get_pointer_position() const;

private:
    /// By distance from the camera. Each is a TouchableObject, and may be destroyed while it is held.
    using Touched = std::map<float, Handle<Component>>;

    void on_enable() override;
    void on_disable() override;
    void touch_detected(const ActionContext& context);
    [[nodiscard]] Touched find_touched(Vec2 position) const;

    Components& _components;
    InfrastructureInputActions _infrastructure_input_actions;
    Touched _all_touched;
};

} // namespace tw
