#pragma once

#include "core/input/infrastructure_input_actions.h"
#include "engine/scene/component.h"

namespace tw {

class Application;

/// The back key. It goes to the back handlers; when there are none, two presses in quick succession quit.
class KeysEvents final : public Component {
public:
    explicit KeysEvents(Application& application);

    /// The back handlers: see ButtonAttachedToHWBack.
    Signal<> _key_back_delegate;

private:
    void on_enable() override;
    void on_disable() override;
    void key_esc_pressed();

    Application& _application;
    InfrastructureInputActions _infrastructure_input_actions;
    int _back_counter = 0;
    Duration _last_press_time{};
};

} // namespace tw
