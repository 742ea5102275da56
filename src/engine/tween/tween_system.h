#pragma once

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace tw {

/// How a tween reads the value that it was given.
struct TweenMode {
    bool _is_relative = false;
    bool _is_from = false;
};

/// Shows a tween's eased progress, which is exactly 0 at the start and exactly 1 at the end.
using TweenStep = std::function<void(float progress)>;
/// Runs at a tween's first update: reads the start value and answers what moves on from it.
using TweenStart = std::function<TweenStep(TweenMode mode)>;

/// The running tweens of a scene. They update in the order of their making, also on inactive nodes; one made during
/// the update has its first in the next frame.
class Tweens final : public SceneSystem {
public:
    explicit Tweens(Scene& /*scene*/) {}

    Tween add(const Object& target, Seconds duration, TweenStart start);
    Sequence add_sequence(const Object& target);
    /// Spares the tweens that the callbacks make meanwhile.
    void kill(const Object& target, bool is_completed);

    [[nodiscard]] bool has_any(const Object& target) const;
    /// A sequence counts as one.
    [[nodiscard]] std::size_t count() const;

    void on_phase(Phase phase) override;

private:
    std::vector<std::shared_ptr<RunningTween>> _running;
};

} // namespace tw
