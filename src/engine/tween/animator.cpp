/*
 * Switches between named states, each of which can show a node and run a tween.
 */
#include "engine/tween/animator.h"

#include "engine/scene/node.h"

#include <stdexcept>

namespace tw {

void Animator::add_state(std::string name, AnimationState state) {
    _states[std::move(name)] = std::move(state);
}

void Animator::play(std::string_view name) {
    const auto found = _states.find(name);
    if (found == _states.end()) {
        // Thrown before anything changes, so the present state plays on.
        throw std::invalid_argument("Animator, there is no state \"" + std::string{name} + "\".");
    }
    _state = name;
    // Killed first, so that the old and the new motion never run together.
    _motion.kill();
    const AnimationState& state = found->second;
    if (state._shown) {
        state._shown->set_active(true);
    }
    _motion = state._motion ? state._motion() : Tween{};
}

} // namespace tw
