/*
 * Runs the tutorial as a coroutine that, for each step, connects a listener, plays the step's
 * animation and polls a flag. The listener sets the flag and disconnects everything, so one signal
 * completes one step. Disabling stops the coroutine, disconnects and hides the illustrations;
 * enabling again starts over from the swipe.
 */
#include "flavours/tilt_cube/help_control.h"

#include "engine/tween/animator.h"
#include "flavours/tilt_cube/gameplay_tiltwise.h"
#include "flavours/tilt_cube/level_control.h"
#include "flavours/tilt_cube/player_input_catcher.h"

namespace tw {

namespace {

constexpr Seconds polling_delay = 0.3s;

} // namespace

HelpControl::HelpControl(GameplayTiltwise& gameplay_tiltwise, Animator& animator,
                         const std::array<Node*, step_count>& holders)
    : _gameplay_tiltwise(gameplay_tiltwise), _animator(animator), _animation_holders(holders) {}

void HelpControl::on_enable() {
    if (!_help_routine.is_running()) {
        start_routine(help_state_run(), _help_routine);
    }
}

Routine HelpControl::help_state_run() {
    for (std::size_t step = 0; step < step_count; ++step) {
        // Cleared before listening starts, so that a signal of the new step can't be wiped out.
        _is_step_done = false;
        listen_for(static_cast<Step>(step));
        _animator.play(_animations[step]);
        while (!_is_step_done) {
            // The wait uses real time, and the next step may begin up to 0.3 s after the signal.
            co_await wait_real(polling_delay);
        }
        _animation_holders[step]->set_active(false);
    }
    _animator.play(_animation_idle);
}

void HelpControl::help_stop() {
    _help_routine.stop();
    _animator.play(_animation_idle);
    stop_listening();
    for (Node* holder : _animation_holders) {
        holder->set_active(false);
    }
}

void HelpControl::listen_for(Step step) {
    const auto done = [this] {
        _is_step_done = true;
        stop_listening();
    };
    PlayerInputCatcher& input = _gameplay_tiltwise.player_input_catcher_get();
    if (step == swipe || step == tap) {
        (step == swipe ? input._callback_swipe : input._callback_tap).connect(*this, done);
        return;
    }
    LevelControl* level = _gameplay_tiltwise.level_control_loaded();
    if (level == nullptr) {
        return;
    }
    if (step == fall) {
        level->_callback_fall_on_platform.connect(*this, [done](bool had_landed) {
            // A new cube's first landing reports false and is passed over; only a later landing of
            // the same cube completes the step.
            if (had_landed) {
                done();
            }
        });
    } else {
        (step == star ? level->_callback_star_collected : level->_callback_at_target).connect(*this, done);
    }
}

void HelpControl::stop_listening() {
    PlayerInputCatcher& input = _gameplay_tiltwise.player_input_catcher_get();
    input._callback_swipe.disconnect(*this);
    input._callback_tap.disconnect(*this);
    // The level may be unloaded before the tutorial is disabled, whereas the input catcher is
    // taken to exist throughout.
    if (LevelControl* level = _gameplay_tiltwise.level_control_loaded()) {
        level->_callback_fall_on_platform.disconnect(*this);
        level->_callback_star_collected.disconnect(*this);
        level->_callback_at_target.disconnect(*this);
    }
}

} // namespace tw
