#pragma once

#include "engine/tween/tween_system.h"

#include <memory>
#include <vector>

namespace tw {

/// The state behind a Tween: either one motion or, as a sequence, a list of parts. Private to this folder.
///
/// Any callback may kill the tween that runs it, so whoever calls in holds a share of it.
struct RunningTween {
    struct Part {
        float _at = 0.0F;
        std::shared_ptr<RunningTween> _tween;
    };

    [[nodiscard]] bool is_alive() const { return !_is_over && _target; }
    /// In seconds, with the delay and all loops; infinite for one that loops forever.
    [[nodiscard]] float total_length() const;

    /// Reads the start value, unless that has been done.
    void take_start_value();
    /// One frame of a tween that stands by itself.
    void advance();
    void kill(bool is_completed);

    Handle<const Object> _target;
    TweenStart _start;
    TweenStep _step;
    /// Ordered by their starts.
    std::vector<Part> _parts;
    float _last_append = 0.0F;
    /// The sequence that plays it; it is then no longer stepped or killed by itself.
    RunningTween* _sequence = nullptr;

    float _length = 0.0F;
    float _delay = 0.0F;
    int _loops = 1;
    Loop _loop = Loop::restart;
    Ease _ease = Ease::unset;
    TweenMode _mode;
    bool _is_paused = false;

    Callback _on_start;
    Callback _on_update;
    Callback _on_complete;
    Callback _on_kill;

private:
    /// Whether it and the sequences around it are still to be played.
    [[nodiscard]] bool is_playing() const;
    /// Shows the moment `time`, counted from before the delay, and answers whether that is the end.
    bool seek(float time);
    void show(int loop, float time_in_loop);
    void play_parts(float time);
    void rewind();

    std::int64_t _frames = 0;
    int _present_loop = 0;
    bool _is_started = false;
    /// Of a part: it has reached its end in this loop of its sequence.
    bool _is_at_end = false;
    bool _is_over = false;
};

} // namespace tw
