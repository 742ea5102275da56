/*
 * Fills a reusable pop-up button from a content record: label, colours, pulsing and click action.
 * Colours that the content leaves unset fall back to the slot's default for the text and to
 * `color_base` for the background.
 */
#include "ui/widgets/ui_button_control.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/popups/popup_button_content.h"
#include "ui/theming/ui_customized_element.h"

namespace tw {

void UIButtonControl::configure(const PopupButtonContent& button_content, const Callback& click_callback,
                                Color color_base) {
    _text->set_text(button_content._text);
    _text->set_color(set_or(button_content._color_text, _color_text_default));
    _customized_element->_use_custom_color = true;
    _customized_element->_custom_color = set_or(button_content._color_background, color_base);
    if (_animation_squash_when_enabled != nullptr) {
        _animation_squash_when_enabled->set_enabled(button_content._is_auto_squash);
    }
    // Drops every listener of the click signal, whoever connected it, so that an earlier content's
    // action can't run again. The new listener holds copies of both callbacks.
    _button->_on_click.disconnect_all();
    // One listener for both, since the action may configure this very slot anew.
    _button->_on_click.connect([action = button_content._action, click_callback] {
        for (const Callback& step : {action, click_callback}) {
            if (step) {
                step();
            }
        }
    });
}

void UIButtonControl::show(bool is_show) {
    node().set_active(is_show);
}

} // namespace tw
