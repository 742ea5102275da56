#pragma once

#include "engine/scene/component.h"

#include <array>
#include <string_view>

namespace tw {

class Animator;
class GameplayTiltwise;

/// The tutorial. While it is enabled it asks for a swipe, a tap, a drop, a star and the target in turn, and goes on
/// once the player has done each in the running level.
class HelpControl final : public Component {
public:
    enum Step : std::size_t { swipe, tap, fall, star, target, step_count };

    static constexpr std::string_view _animation_idle = "HelpIdle";
    static constexpr std::array<std::string_view, step_count> _animations{"HelpSwipe", "HelpTap", "HelpFall",
                                                                          "HelpStar", "HelpTarget"};

    /// The animator's states show the holders, which are the steps' illustrations.
    HelpControl(GameplayTiltwise& gameplay_tiltwise, Animator& animator, const std::array<Node*, step_count>& holders);

private:
    void on_enable() override;
    void on_disable() override { help_stop(); }

    Routine help_state_run();
    void help_stop();
    void listen_for(Step step);
    void stop_listening();

    GameplayTiltwise& _gameplay_tiltwise;
    Animator& _animator;
    std::array<Node*, step_count> _animation_holders;
    bool _is_step_done = false;
    RoutineHandle _help_routine;
};

} // namespace tw
