#pragma once

#include "engine/clock.h"
#include "engine/handle.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace tw {

class Component;
class Scene;
struct RunningRoutine;

/// Names a started routine. A routine may `co_await` one, to go on after that routine has ended.
class RoutineHandle {
public:
    [[nodiscard]] bool is_running() const;
    /// A routine that stops itself runs on to its next wait and ends there. Harmless when nothing runs.
    void stop() const;

private:
    friend class Routines;

    std::weak_ptr<RunningRoutine> _routine;
};

/// What a routine waits for; made by the functions below.
struct Wait {
    enum class Kind { next_frame, end_of_frame, game_time, real_time, routine };

    Kind _kind = Kind::next_frame;
    Seconds _span{};
    RoutineHandle _other;
};

[[nodiscard]] Wait next_frame();
/// Goes on in this very frame, after the tweens; in the next one when that moment has come already.
[[nodiscard]] Wait end_of_frame();
/// Counts stepped frames, and always takes at least one.
[[nodiscard]] Wait wait(Seconds span);
/// Counts the monotonic clock, which runs on while the application is paused.
[[nodiscard]] Wait wait_real(Seconds span);

/// A coroutine that a component runs across frames: see Component::start_routine(). It may `co_await` a Wait, a
/// RoutineHandle, or another Routine, which then runs as a part of this one.
///
/// Write routines as functions that take their arguments by value. The captures of a lambda, and whatever a
/// reference argument refers to, are gone by the time of the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* _running = nullptr;
        std::exception_ptr _exception;

        Routine get_return_object() { return Routine{Coroutine::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { _exception = std::current_exception(); }

        std::suspend_always await_transform(const Wait& wait) const;
        std::suspend_always await_transform(const RoutineHandle& other) const;
        std::suspend_always await_transform(Routine&& inner) const;
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class Routines;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// The running routines of one scene, resumed in the order in which they started.
class Routines {
public:
    explicit Routines(const Scene& scene) : _scene(scene) {}

    /// Sets `handle`, then runs the routine up to its first wait.
    void start(const Component& owner, Routine routine, RoutineHandle& handle);
    void stop_all_of(const Component& owner);
    void clear();

    void resume_due();
    void resume_at_end_of_frame();
    [[nodiscard]] std::size_t count() const;

private:
    [[nodiscard]] bool is_due(const RunningRoutine& routine) const;
    void resume(RunningRoutine& routine);
    void begin_wait(RunningRoutine& routine) const;

    const Scene& _scene;
    std::vector<std::shared_ptr<RunningRoutine>> _running;
};

} // namespace tw
