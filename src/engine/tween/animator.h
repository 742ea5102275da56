#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tw {

/// Either part may be left out.
struct AnimationState {
    /// Activated when the state begins. Hiding it again is up to whoever plays the states.
    Handle<Node> _shown;
    /// Makes the tween that runs for as long as the state lasts.
    std::function<Tween()> _motion;
};

/// Plays one of its named states at a time.
class Animator final : public Component {
public:
    void add_state(std::string name, AnimationState state);
    /// Stops the motion of the present state. Throws std::invalid_argument for a name that it does not have.
    void play(std::string_view name);
    /// Empty until one has been played.
    [[nodiscard]] const std::string& state() const { return _state; }

private:
    std::map<std::string, AnimationState, std::less<>> _states;
    std::string _state;
    Tween _motion;
};

} // namespace tw
