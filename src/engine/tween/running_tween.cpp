#include "engine/tween/running_tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

/// Far less than a frame. Without it rounding would make a span of exactly so many frames take one more.
constexpr float time_slack = 1.0e-4F;

/// Takes a copy, since the callback may replace itself.
void call(Callback callback) {
    if (callback) {
        log::guarded("A tween's callback", callback);
    }
}

} // namespace

float RunningTween::total_length() const {
    return _loops == forever ? std::numeric_limits<float>::infinity() : _delay + _length * static_cast<float>(_loops);
}

void RunningTween::take_start_value() {
    if (_start && !_step) {
        _step = _start(_mode);
    }
}

void RunningTween::advance() {
    ++_frames;
    if (seek(static_cast<float>(_frames) * frame_seconds.count())) {
        kill(true);
    }
}

void RunningTween::kill(bool is_completed) {
    if (!is_alive()) {
        return;
    }
    is_completed = is_completed && _loops != forever;
    if (is_completed && !std::exchange(_is_at_end, true)) {
        seek(total_length());
    }
    if (std::exchange(_is_over, true)) {
        return;
    }
    if (is_completed) {
        call(_on_complete);
    }
    if (_target) {
        call(_on_kill);
    }
}

bool RunningTween::is_playing() const {
    return is_alive() && (_sequence == nullptr || _sequence->is_playing());
}

bool RunningTween::seek(float time) {
    if (time + time_slack < _delay) {
        return false;
    }
    if (!std::exchange(_is_started, true)) {
        take_start_value();
        call(_on_start);
    }

    const bool is_end = time + time_slack >= total_length();
    const float played = std::max(time - _delay, 0.0F);
    const int passed_loops = _length > 0.0F ? static_cast<int>(played / _length) : 0;
    const int loop = is_end ? _loops - 1 : passed_loops;
    // A sequence runs the callbacks of every loop, also of those that this step jumps over.
    for (; _present_loop < loop && is_playing(); ++_present_loop) {
        show(_present_loop, _length);
        if (_loop == Loop::restart && is_playing()) {
            play_parts(-1.0F);
        }
    }
    _present_loop = loop;
    show(loop, is_end ? _length : played - _length * static_cast<float>(loop));
    if (is_playing()) {
        call(_on_update);
    }
    _is_at_end = _is_at_end || is_end;
    return is_end;
}

void RunningTween::show(int loop, float time_in_loop) {
    if (!is_playing()) {
        return;
    }
    const float share = _length > 0.0F ? time_in_loop / _length : 1.0F;
    const bool is_backwards = _loop == Loop::yoyo && loop % 2 == 1;
    const float progress = eased(_ease, is_backwards ? 1.0F - share : share);
    if (_step) {
        _step(progress);
    } else {
        play_parts(std::max(progress, 0.0F) * _length);
    }
}

// Walks by index and holds each part, because a callback may add parts.
void RunningTween::play_parts(float time) {
    // Later parts are undone first, so that of two on one value the earlier has the last word.
    for (std::size_t index = _parts.size(); index-- > 0;) {
        if (time + time_slack < _parts[index]._at + _parts[index]._tween->_delay) {
            _parts[index]._tween->rewind();
        }
    }
    for (std::size_t index = 0; index < _parts.size() && is_playing(); ++index) {
        const auto [at, part] = _parts[index];
        const bool was_at_end = part->_is_at_end;
        if (!part->is_alive() || (was_at_end && time - at + time_slack >= part->total_length())) {
            continue;
        }
        part->_is_at_end = false;
        if (part->seek(time - at) && part->is_playing()) {
            call(part->_on_complete);
        }
    }
}

void RunningTween::rewind() {
    if (!std::exchange(_is_started, false) || !is_alive()) {
        return;
    }
    _is_at_end = false;
    _present_loop = 0;
    if (_step) {
        _step(0.0F);
    } else {
        play_parts(-1.0F);
    }
}

} // namespace tw
