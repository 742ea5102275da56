#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/signal.h"

namespace tw {

class Button;
class Text;
class UICustomizedElement;
struct PopupButtonContent;

/// One button slot of a pop-up. Its builder fills the fields.
class UIButtonControl final : public Component {
public:
    /// A click then runs the content's action and after it `click_callback`; either may be empty.
    void configure(const PopupButtonContent& button_content, const Callback& click_callback, Color color_base);
    void show(bool is_show);

    Button* _button = nullptr;
    Text* _text = nullptr;
    /// An AnimationSquashWhenEnabled, which pulses the button. May be absent.
    Component* _animation_squash_when_enabled = nullptr;
    Color _color_text_default = colors::white;
    UICustomizedElement* _customized_element = nullptr;
};

} // namespace tw
