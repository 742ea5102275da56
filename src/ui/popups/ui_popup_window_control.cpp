/*
 * Keeps pop-up contents by id and pours the chosen one into a single shared frame. Showing fills
 * the bands, buttons and colours first, then activates the panel and lays it out, so each content
 * must set or hide whatever an earlier one left behind. Clicks come back through
 * ui_button_click_callback, and dismiss takes the same route by pressing the close button. Changes
 * to stored content reach the screen only at the next show.
 */
#include "ui/popups/ui_popup_window_control.h"

#include "core/events/audio_event.h"
#include "core/utilities/tools_colors.h"
#include "engine/hub.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "ui/theming/ui_customized_element.h"
#include "ui/widgets/ui_button_control.h"
#include "ui/widgets/ui_effects.h"

#include <stdexcept>

namespace tw {

namespace {

constexpr Color default_blocker_color = colors::black.with_alpha(0.7F);
constexpr std::string_view close_button_id = "popup/close";

/// Answers whether there is anything to show.
bool show_text(Text& text, const std::string& words) {
    text.set_text(words);
    text.node().set_active(!words.empty());
    return !words.empty();
}

} // namespace

UIPopupWindowControl::UIPopupWindowControl(PopupFrame frame) : _frame(std::move(frame)) {
    // Hiding already touches the panel and the blocker, so the frame must arrive with both of them
    // set.
    show(false);
}

void UIPopupWindowControl::add_content(PopupWindowContent content) {
    // The check comes before the map is touched, so a rejected content leaves any earlier one with
    // the same id in place.
    if (content._button_content_list.size() > _frame._ui_buttons_list.size()) {
        throw std::logic_error(fmt::format("The pop-up {} has more buttons than its frame.", content._id_string));
    }
    // The key is a separate copy because the content, including its own id string, is moved away
    // in the same call.
    std::string id = content._id_string;
    _map_window_id_to_window_content.insert_or_assign(std::move(id), std::move(content));
}

void UIPopupWindowControl::show(bool is_show, std::string_view window_id_string) {
    Node& panel = _frame._ui_window_base->node();
    if (!is_show) {
        panel.set_active(false);
        _frame._ui_raycast_blocker->node().set_active(false);
        return;
    }
    const auto found = _map_window_id_to_window_content.find(window_id_string);
    if (found == _map_window_id_to_window_content.end()) {
        return;
    }
    const PopupWindowContent& content = found->second;
    _shown_id = content._id_string;
    show_bands(content);
    show_buttons(content);
    show_colors(content);
    _frame._ui_raycast_blocker->node().set_active(content._is_use_raycast_blocker);
    panel.set_active(true);
    // The layout is rebuilt once the bands and buttons are switched on or off, so that it measures
    // what this content really uses.
    rebuild_layout(panel);
    if (content._is_use_animation_for_appearance) {
        UIEffects::window_shake(panel);
    }
}

void UIPopupWindowControl::show_bands(const PopupWindowContent& content) {
    const bool has_picture = content._logo != nullptr;
    _frame._ui_logo->set_sprite(content._logo);
    _frame._ui_logo->node().set_active(has_picture);
    const bool has_icon = show_text(*_frame._ui_icon, content._icon.empty() ? "" : icon(content._icon));
    const bool has_title = show_text(*_frame._ui_title, content._title);
    const bool has_body = show_text(*_frame._ui_body, content._body);
    for (const auto& [id, other] : _map_window_id_to_window_content) {
        if (other._extra != nullptr) {
            // Extra controls of all the contents are visited, since any of them may have been left
            // on. Comparing nodes and not ids keeps a node visible when two contents share it.
            other._extra->set_active(other._extra == content._extra);
        }
    }

    const bool has_top = has_picture || has_icon || has_title;
    const bool has_middle = has_body || content._extra != nullptr;
    const bool has_bottom = !content._button_content_list.empty();
    _frame._top->set_active(has_top);
    _frame._middle->set_active(has_middle);
    _frame._bottom->set_active(has_bottom);
    // This line also stands between top and buttons when there is no middle. A title with buttons
    // thus gets one separator, a title with body and buttons gets two, and a body alone gets none.
    _frame._separate_top_middle->set_active(has_top && (has_middle || has_bottom));
    _frame._separate_middle_bottom->set_active(has_middle && has_bottom);
}

void UIPopupWindowControl::show_buttons(const PopupWindowContent& content) {
    for (std::size_t index = 0; index < _frame._ui_buttons_list.size(); ++index) {
        UIButtonControl& slot = *_frame._ui_buttons_list[index];
        // Slots beyond this content's buttons are hidden, as an earlier pop-up may have used them.
        if (index >= content._button_content_list.size()) {
            slot.show(false);
            continue;
        }
        const PopupButtonContent& button = content._button_content_list[index];
        slot._color_text_default = set_or(content._color_buttons_text, slot._color_text_default);
        slot.configure(button,
                       std::bind_front(&UIPopupWindowControl::ui_button_click_callback, this, button._is_close_window),
                       content._color_base);
        slot._button->set_id("popup/" + button._name);
        slot.show(true);
        slot._customized_element->refresh(true);
    }
}

void UIPopupWindowControl::show_colors(const PopupWindowContent& content) {
    const Color pale = ToolsColors::multiply_saturation(content._color_base, 0.5F);
    const Color dark = ToolsColors::multiply_factor(content._color_base, 1.0F, 0.7F, 0.7F, 0.85F);
    _frame._ui_window_base->set_color(set_or(content._color_background, dark));
    _frame._ui_logo->set_color(set_or(content._color_logo, pale));
    _frame._ui_icon->set_color(set_or(content._color_logo, pale));
    _frame._ui_title->set_color(set_or(content._color_text, pale));
    _frame._ui_body->set_color(set_or(content._color_text, pale));
    // Unlike the other colours, the blocker's fallback is fixed and does not follow the content's
    // base colour.
    _frame._ui_raycast_blocker->set_color(set_or(content._color_raycast, default_blocker_color));
}

bool UIPopupWindowControl::is_showing() const {
    return _frame._ui_window_base->node().is_active();
}

std::string_view UIPopupWindowControl::shown_id() const {
    // The stored id outlives hiding, hence the check. The view points into that string, so it
    // should be copied if it must survive another show.
    return is_showing() ? std::string_view{_shown_id} : std::string_view{};
}

PopupWindowContent& UIPopupWindowControl::get_window_content(std::string_view window_id_string) {
    // The map's at takes only its own key type, so a string is built here, whereas find and
    // contains accept the view directly. An unknown id throws std::out_of_range.
    return _map_window_id_to_window_content.at(std::string{window_id_string});
}

void UIPopupWindowControl::update(std::string_view window_id_string, std::string title, std::string description) {
    // An unknown id is ignored here, which keeps get_window_content from throwing.
    if (_map_window_id_to_window_content.contains(window_id_string)) {
        PopupWindowContent& content = get_window_content(window_id_string);
        content._title = std::move(title);
        content._body = std::move(description);
    }
}

void UIPopupWindowControl::dismiss() {
    for (const UIButtonControl* slot : _frame._ui_buttons_list) {
        // Hidden slots keep the id of an earlier content, so the name alone could match a close
        // button that is not on screen.
        if (slot->_button->is_active_and_enabled() && slot->_button->id() == close_button_id) {
            slot->_button->_on_click.emit();
            return;
        }
    }
}

void UIPopupWindowControl::ui_button_click_callback(bool is_close_window) {
    hub().publish(AudioEvent{SoundEffectName::UIButtonClick});
    if (is_close_window) {
        show(false);
    }
}

} // namespace tw
