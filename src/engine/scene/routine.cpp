/*
 * Runs coroutines in slices across frames. Routines::start() registers one and resumes it at once;
 * resume() then drives it until it is over or has left a Wait, and begin_wait() records when that
 * wait falls due. The await_transform overloads are the channel back: through the promise's
 * _running they store a wait or push an inner routine. Stopping only sets _is_over, which the
 * resuming methods check, and resume_at_end_of_frame() removes what is over.
 */
#include "engine/scene/routine.h"

#include "engine/log.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <optional>

namespace tw {

// The state of one started routine. Routines holds it by shared pointer and handles hold it
// weakly, so a handle to a removed routine simply reads as not running.
struct RunningRoutine {
    const Component* _owner = nullptr;
    /// The routine that was started, then each one that the one before it awaits.
    std::vector<Routine> _stack;
    /// Empty while the routine runs, and when it has stopped only to enter an inner routine.
    std::optional<Wait> _wait;
    std::int64_t _waiting_since_frame = 0;
    // Read only for game_time and real_time waits, each against its own clock.
    Duration _due{};
    bool _is_over = false;
};

namespace {

/// Absorbs the rounding of float seconds, so that a wait of 0.5 s takes 30 frames and not 31.
constexpr Duration wait_tolerance = 100us;

} // namespace

bool RoutineHandle::is_running() const {
    const auto routine = _routine.lock();
    return routine && !routine->_is_over;
}

void RoutineHandle::stop() const {
    if (const auto routine = _routine.lock()) {
        routine->_is_over = true;
    }
}

Wait next_frame() {
    return {Wait::Kind::next_frame};
}

Wait end_of_frame() {
    return {Wait::Kind::end_of_frame};
}

Wait wait(Seconds span) {
    return {Wait::Kind::game_time, span};
}

Wait wait_real(Seconds span) {
    return {Wait::Kind::real_time, span};
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) const {
    _running->_wait = wait;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) const {
    // When the other has already ended no wait is stored, and resume() goes straight on with this
    // routine.
    if (other.is_running()) {
        _running->_wait = Wait{._kind = Wait::Kind::routine, ._other = other};
    }
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) const {
    // The awaiting routine stays below on the stack and goes on once the inner one has been
    // popped.
    _running->_stack.push_back(std::move(inner));
    return {};
}

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

void Routines::start(const Component& owner, Routine routine, RoutineHandle& handle) {
    const auto running = std::make_shared<RunningRoutine>();
    running->_owner = &owner;
    running->_stack.push_back(std::move(routine));
    _running.push_back(running);
    handle._routine = running;
    resume(*running);
}

void Routines::stop_all_of(const Component& owner) {
    for (const auto& routine : _running) {
        if (routine->_owner == &owner) {
            routine->_is_over = true;
        }
    }
}

void Routines::clear() {
    _running.clear();
}

void Routines::resume_due() {
    // Iterates over a copy, since a resumed routine may start others and so grow _running. Those
    // have already had their first slice and are not visited in this pass.
    for (const auto& routine : std::vector(_running)) {
        if (!routine->_is_over && is_due(*routine)) {
            resume(*routine);
        }
    }
}

void Routines::resume_at_end_of_frame() {
    for (const auto& routine : std::vector(_running)) {
        // No later frame is required here, unlike in is_due(), which leaves this kind of wait to
        // this method.
        if (!routine->_is_over && routine->_wait->_kind == Wait::Kind::end_of_frame) {
            resume(*routine);
        }
    }
    // Only here is it certain that no routine is in the middle of a slice.
    std::erase_if(_running, [](const auto& routine) { return routine->_is_over; });
}

std::size_t Routines::count() const {
    return static_cast<std::size_t>(std::ranges::count(_running, false, &RunningRoutine::_is_over));
}

bool Routines::is_due(const RunningRoutine& routine) const {
    // A wait of zero begun in frame 7 has its time behind it already, but goes on in frame 8 at
    // the earliest.
    const bool is_later_frame = _scene.frame() > routine._waiting_since_frame;
    switch (routine._wait->_kind) {
    case Wait::Kind::next_frame:
        return is_later_frame;
    case Wait::Kind::game_time:
        return is_later_frame && _scene.time() >= routine._due;
    case Wait::Kind::real_time:
        return is_later_frame && _scene.clock().elapsed() >= routine._due;
    case Wait::Kind::routine:
        return !routine._wait->_other.is_running();
    case Wait::Kind::end_of_frame:
        break;
    }
    return false;
}

void Routines::resume(RunningRoutine& routine) {
    routine._wait.reset();
    while (!routine._is_over && !routine._wait) {
        const Routine::Coroutine innermost = routine._stack.back()._coroutine;
        innermost.promise()._running = &routine;
        innermost.resume();
        // Suspended, not finished: a stored wait or a stop ends the loop, while a pushed inner
        // routine or an already ended handle lets it turn again.
        if (!innermost.done()) {
            continue;
        }
        if (const std::exception_ptr exception = innermost.promise()._exception) {
            log::guarded("A routine", [&] { std::rethrow_exception(exception); });
            // An exception ends the whole stack; the outer routines that awaited this one are not
            // resumed and cannot catch it.
            routine._is_over = true;
        }
        routine._stack.pop_back();
        routine._is_over = routine._is_over || routine._stack.empty();
    }
    // A routine that is not over has left the loop because of a wait, so begin_wait() may rely on
    // one being there.
    if (!routine._is_over) {
        begin_wait(routine);
    }
}

void Routines::begin_wait(RunningRoutine& routine) const {
    const Duration now = routine._wait->_kind == Wait::Kind::real_time ? _scene.clock().elapsed() : _scene.time();
    // A wait(0.5) begun at game time 2 s falls due at 2.4999 s.
    routine._due = now + std::chrono::duration_cast<Duration>(routine._wait->_span) - wait_tolerance;
    routine._waiting_since_frame = _scene.frame();
}

} // namespace tw
