#pragma once

#include "engine/scene/component.h"

namespace tw {

class Button;
struct Components;

/// Lets the back key click a button, for as long as this component is active and enabled.
class ButtonAttachedToHWBack final : public Component {
public:
    ButtonAttachedToHWBack(Components& components, Button& button);

    void handle_back() const;

private:
    void on_enable() override;
    void on_disable() override;

    Components& _components;
    Button& _button;
};

} // namespace tw
