/*
 * Alternates random waits with waves over a text, in a loop that can be interrupted and resumed.
 * Stopping saves either the rest of the wait or a zero wait, and the next start launches a new
 * loop that uses it up first. Two flags guard this: one tells whether the loop is active, the
 * other whether it may ever start again.
 */
#include "presentation/text_effects/text_effect_periodic_wave.h"

#include "presentation/text_effects/animations.h"

#include <algorithm>

namespace tw {
namespace {

constexpr float wave_interval_min_in_seconds = 10.0F;
constexpr float wave_interval_max_in_seconds = 30.0F;

} // namespace

void TextEffectPeriodicWave::periodic_waves_start() {
    // The order of the tests matters: once stopped for good, the active flag is not even set.
    if (_is_text_wave_need_to_be_resumed && !std::exchange(_periodic_waves_is_active, true)) {
        launch(run_waves());
    }
}

void TextEffectPeriodicWave::periodic_waves_stop(bool save_wave_info_for_later) {
    // Also while the waves rest: the word that is shaking meanwhile would start them again.
    if (!save_wave_info_for_later) {
        _is_text_wave_need_to_be_resumed = false;
    }
    if (!std::exchange(_periodic_waves_is_active, false)) {
        return;
    }
    // Has to be read before `finish`, which ends the sequence. A running wave outranks the next
    // wait, which may already have been drawn.
    if (_effects_sequence.is_running()) {
        _waiting_for_wave_for_seconds = 0s;
    } else if (_waiting_for_wave_for_seconds) {
        const Seconds waited = _owner.clock().elapsed() - _waiting_for_wave_started_time;
        // A wait of 20 s stopped after 8 s leaves 12 s. The lower bound covers a wait that has run
        // out before the loop resumed.
        _waiting_for_wave_for_seconds = std::max(*_waiting_for_wave_for_seconds - waited, Seconds::zero());
    }
    finish();
}

Routine TextEffectPeriodicWave::run_waves() {
    const auto animations = AnimationDataList::of<AnimationJumpWave, AnimationShakeLittle, AnimationRotateLittle>();
    while (true) {
        // Stamped for resumed waits too, so a second stop subtracts only the time since the
        // resumption: 12 s left, stopped after 5 s, leaves 7 s.
        _waiting_for_wave_started_time = _owner.clock().elapsed();
        if (!_waiting_for_wave_for_seconds) {
            _waiting_for_wave_for_seconds =
                Seconds{_owner.random().range(wave_interval_min_in_seconds, wave_interval_max_in_seconds)};
        }
        co_await wait(*_waiting_for_wave_for_seconds);
        _waiting_for_wave_for_seconds.reset();
        while (_effects_sequence.is_running()) {
            co_await wait(1s);
        }
        if (!_text) {
            co_return;
        }
        _effects_sequence = ripple_through(*_text, animations);
    }
}

} // namespace tw
