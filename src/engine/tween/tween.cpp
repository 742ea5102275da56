/*
 * Turns the chained calls on a tween handle into writes to the shared state behind it. A handle
 * holds that state weakly, so a call locks it first and does nothing if it is gone. The sequence
 * calls lay parts on a time line, where _length is its end so far and _last_append is where the
 * latest appended item began.
 */
#include "engine/tween/tween.h"

#include "engine/tween/running_tween.h"

#include <algorithm>

namespace tw {
namespace {

template <class Value>
void set(const std::weak_ptr<RunningTween>& tween, Value RunningTween::*field, Value value) {
    if (const auto running = tween.lock()) {
        (*running).*field = std::move(value);
    }
}

void place(RunningTween& sequence, float at, std::shared_ptr<RunningTween> part) {
    // A part belongs to one sequence at most, so one that is already placed is refused.
    if (!part || part->_sequence != nullptr || part.get() == &sequence) {
        return;
    }
    // A part must end, or nothing could follow it.
    if (part->_loops == forever) {
        part->_loops = 1;
    }
    // From here on Tweens neither steps nor lists the part; the share in _parts keeps it alive.
    part->_sequence = &sequence;
    // The part's delay and loops are read now, so set them before placing it. At 1 s, a part of
    // 0.5 s with a delay of 0.1 s and two loops moves the end to 2.1 s.
    sequence._length = std::max(sequence._length, at + part->total_length());
    // Goes behind the parts with the same start, so these play in the order of their adding.
    const auto later = std::ranges::upper_bound(sequence._parts, at, {}, &RunningTween::Part::_at);
    sequence._parts.insert(later, {at, std::move(part)});
}

} // namespace

Tween Tween::ease(Ease ease) const {
    set(_running, &RunningTween::_ease, ease);
    return *this;
}

Tween Tween::delay(Seconds span) const {
    set(_running, &RunningTween::_delay, std::max(span.count(), 0.0F));
    return *this;
}

// Any negative count means forever, and 0 becomes 1.
Tween Tween::loops(int count, Loop kind) const {
    set(_running, &RunningTween::_loops, count < 0 ? forever : std::max(count, 1));
    set(_running, &RunningTween::_loop, kind);
    return *this;
}

Tween Tween::relative() const {
    if (const auto running = _running.lock()) {
        running->_mode._is_relative = true;
    }
    return *this;
}

Tween Tween::from() const {
    if (const auto running = _running.lock(); running && running->is_alive() && running->_start) {
        running->_mode._is_from = true;
        // The start function reads the mode only once, so the flag must be set before this. It
        // also creates the step that the next line calls.
        running->take_start_value();
        running->_step(0.0F);
    }
    return *this;
}

Tween Tween::on_start(Callback callback) const {
    set(_running, &RunningTween::_on_start, std::move(callback));
    return *this;
}

Tween Tween::on_update(Callback callback) const {
    set(_running, &RunningTween::_on_update, std::move(callback));
    return *this;
}

Tween Tween::on_complete(Callback callback) const {
    set(_running, &RunningTween::_on_complete, std::move(callback));
    return *this;
}

Tween Tween::on_kill(Callback callback) const {
    set(_running, &RunningTween::_on_kill, std::move(callback));
    return *this;
}

bool Tween::is_running() const {
    const auto running = _running.lock();
    return running && running->is_alive();
}

Seconds Tween::duration() const {
    const auto running = _running.lock();
    return Seconds{running ? running->total_length() : 0.0F};
}

void Tween::set_paused(bool is_paused) const {
    set(_running, &RunningTween::_is_paused, is_paused);
}

void Tween::kill(bool is_completed) const {
    // A part is left alone, since only its sequence may stop it.
    if (const auto running = _running.lock(); running && running->_sequence == nullptr) {
        running->kill(is_completed);
    }
}

Sequence Sequence::append(const Tween& part) const {
    return append_interval(0s).join(part);
}

Sequence Sequence::join(const Tween& part) const {
    if (const auto running = _running.lock()) {
        place(*running, running->_last_append, part._running.lock());
    }
    return *this;
}

Sequence Sequence::insert(Seconds at, const Tween& part) const {
    if (const auto running = _running.lock()) {
        place(*running, at.count(), part._running.lock());
    }
    return *this;
}

Sequence Sequence::append_interval(Seconds span) const {
    if (const auto running = _running.lock()) {
        // Marks where the interval begins, so a join() after it runs beside it. With a length of 1
        // s, a span of 0.5 s leaves the mark at 1 s and the end at 1.5 s.
        running->_last_append = running->_length;
        running->_length += std::max(span.count(), 0.0F);
    }
    return *this;
}

Sequence Sequence::append_callback(Callback callback) const {
    const auto running = _running.lock();
    return running ? append_interval(0s).insert_callback(Seconds{running->_length}, std::move(callback)) : *this;
}

Sequence Sequence::insert_callback(Seconds at, Callback callback) const {
    if (const auto running = _running.lock()) {
        // A part of zero length ends as soon as its moment is reached, and its completion runs the
        // callback.
        auto moment = std::make_shared<RunningTween>();
        moment->_target = running->_target;
        moment->_on_complete = std::move(callback);
        place(*running, at.count(), std::move(moment));
    }
    return *this;
}

} // namespace tw
