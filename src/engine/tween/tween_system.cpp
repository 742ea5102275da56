/*
 * Owns the tweens of a scene and steps them once in each tweens phase, in the order of their
 * making. Parts of a sequence are passed over here, because the sequence plays them. Tweens leave
 * the list only at the end of the phase.
 */
#include "engine/tween/tween_system.h"

#include "engine/tween/running_tween.h"

#include <algorithm>

namespace tw {
namespace {

bool stands_alone(const std::shared_ptr<RunningTween>& tween) {
    return tween->_sequence == nullptr && tween->is_alive();
}

} // namespace

Tween Tweens::add(const Object& target, Seconds duration, TweenStart start) {
    const auto& tween = _running.emplace_back(std::make_shared<RunningTween>());
    tween->_target = &target;
    tween->_length = std::max(duration.count(), 0.0F);
    tween->_start = std::move(start);
    return Tween{tween};
}

// Starts at zero length and grows as parts are placed. The linear ease keeps time inside it even.
Sequence Tweens::add_sequence(const Object& target) {
    return Sequence{add(target, 0s, {}).ease(Ease::linear)._running};
}

void Tweens::kill(const Object& target, bool is_completed) {
    // Gathered first, because the callbacks run by kill() may add to _running and so move its
    // elements.
    std::vector<std::shared_ptr<RunningTween>> doomed;
    for (const auto& tween : _running) {
        if (tween->_target == &target && stands_alone(tween)) {
            doomed.push_back(tween);
        }
    }
    for (const auto& tween : doomed) {
        tween->kill(is_completed);
    }
}

bool Tweens::has_any(const Object& target) const {
    return std::ranges::any_of(_running,
                               [&](const auto& tween) { return tween->_target == &target && stands_alone(tween); });
}

std::size_t Tweens::count() const {
    return static_cast<std::size_t>(std::ranges::count_if(_running, stands_alone));
}

void Tweens::on_phase(Phase phase) {
    if (phase != Phase::tweens) {
        return;
    }
    // By index, since callbacks add to the list.
    const std::size_t count = _running.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A copy, so that the tween outlives its own callbacks and any growth of the list.
        const auto tween = _running[index];
        if (!stands_alone(tween) || tween->_is_paused) {
            continue;
        }
        try {
            tween->advance();
        } catch (const std::exception& exception) {
            log::error("A tween failed: {}", exception.what());
            // Ends only the tween that threw; the others still get their update.
            tween->kill(false);
        }
    }
    // Also drops tweens that a sequence took over, which it now holds itself.
    std::erase_if(_running, [](const auto& tween) { return !stands_alone(tween); });
}

} // namespace tw
