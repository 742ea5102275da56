#pragma once

#include "engine/clock.h"
#include "engine/signal.h"
#include "engine/tween/ease.h"

#include <memory>

namespace tw {

struct RunningTween;

enum class Loop {
    /// Every loop runs from the start value.
    restart,
    /// Every second loop runs backwards.
    yoyo,
};

/// A count of loops that never ends.
inline constexpr int forever = -1;

/// Names a running tween; the functions of engine/tween/tweens.h make them. It is a weak reference: a tween runs
/// whether anybody keeps one or not, and every operation is harmless once the tween is gone.
///
/// Set a tween up in the statement that makes it: `tween::move(node, to,
/// 0.2s).ease(Ease::out_cubic).on_complete(done)`. A tween vanishes with its target and then runs no callback, so a
/// callback may capture the target.
class Tween {
public:
    Tween() = default;

    Tween ease(Ease ease) const;
    /// Waits that long before the first loop.
    Tween delay(Seconds span) const;
    /// How often it runs in all.
    Tween loops(int count, Loop kind = Loop::restart) const;
    /// The given value is added to the start value.
    Tween relative() const;
    /// Runs from the given value, to which the target jumps at once, back to the present one. Call it after relative().
    Tween from() const;

    Tween on_start(Callback callback) const;
    Tween on_update(Callback callback) const;
    /// The tween is gone by the time that this runs.
    Tween on_complete(Callback callback) const;
    /// Runs last, whether the tween completed or was killed.
    Tween on_kill(Callback callback) const;

    [[nodiscard]] bool is_running() const;
    /// All loops and the delay.
    [[nodiscard]] Seconds duration() const;

    /// A paused tween keeps its place, and can still be completed or killed. A part follows its sequence.
    void set_paused(bool is_paused) const;
    /// Jumps to the end and runs the callbacks at once. One that loops forever just stops.
    void complete() const { kill(true); }
    /// Stops where it is, unless asked to complete.
    void kill(bool is_completed = false) const;

protected:
    friend class Sequence;
    friend class Tweens;

    explicit Tween(std::weak_ptr<RunningTween> running) : _running(std::move(running)) {}

    std::weak_ptr<RunningTween> _running;
};

/// A tween of other tweens and callbacks on one time line; made by tween::sequence(). Fill it before its first
/// update: an empty one completes then. Each part takes its start value when its turn first comes, and is from then
/// on stopped only with the sequence. A part whose own target is gone is skipped.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// After everything so far.
    Sequence append(const Tween& part) const;
    /// Beside what was last appended.
    Sequence join(const Tween& part) const;
    Sequence insert(Seconds at, const Tween& part) const;
    Sequence append_interval(Seconds span) const;
    Sequence append_callback(Callback callback) const;
    Sequence insert_callback(Seconds at, Callback callback) const;

private:
    friend class Tweens;

    explicit Sequence(std::weak_ptr<RunningTween> running) : Tween(std::move(running)) {}
};

} // namespace tw
