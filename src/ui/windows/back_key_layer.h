#pragma once

#include "engine/scene/component.h"

namespace tw {

class Button;
class ButtonAttachedToHWBack;
struct Components;

/// Offers a button to the back key while its node shows. Of all layers that show, only the one drawn last answers, so
/// a press that dismisses a pop-up never also leaves the window behind it.
class BackKeyLayer final : public Component {
public:
    BackKeyLayer(Components& components, Button& button);

private:
    void on_enable() override;
    void on_disable() override;
    void hand_key_to_top_layer() const;

    ButtonAttachedToHWBack& _attachment;
};

} // namespace tw
