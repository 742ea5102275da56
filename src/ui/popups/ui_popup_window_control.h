#pragma once

#include "engine/scene/node.h"
#include "ui/popups/popup_window_content.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Image;
class Text;
class UIButtonControl;

/// The parts of a pop-up's frame.
struct PopupFrame {
    Image* _ui_raycast_blocker = nullptr;
    /// The panel. The pop-up shows while its node is active.
    Image* _ui_window_base = nullptr;
    Image* _ui_logo = nullptr;
    Text* _ui_icon = nullptr;
    Text* _ui_title = nullptr;
    Text* _ui_body = nullptr;
    std::vector<UIButtonControl*> _ui_buttons_list;
    Node* _top = nullptr;
    Node* _middle = nullptr;
    Node* _bottom = nullptr;
    Node* _separate_top_middle = nullptr;
    Node* _separate_middle_bottom = nullptr;
};

/// A frame that shows one of its contents at a time, chosen by id: logo, title, body and buttons, over a blocker.
class UIPopupWindowControl final : public Component {
public:
    /// Starts hidden.
    explicit UIPopupWindowControl(PopupFrame frame);

    /// Replaces any content of the same id. It may have no more buttons than the frame has slots.
    void add_content(PopupWindowContent content);

    /// Hiding ignores the id. Showing replaces what shows; an id without content changes nothing.
    void show(bool is_show, std::string_view window_id_string = {});
    [[nodiscard]] bool is_showing() const;
    /// Empty while nothing shows.
    [[nodiscard]] std::string_view shown_id() const;
    /// Throws for an id without content.
    [[nodiscard]] PopupWindowContent& get_window_content(std::string_view window_id_string);
    /// Takes effect when that content is next shown.
    void update(std::string_view window_id_string, std::string title, std::string description);

    /// Presses the button named "close", if the content has one.
    void dismiss();

    [[nodiscard]] const PopupFrame& frame() const { return _frame; }

private:
    void show_bands(const PopupWindowContent& content);
    void show_buttons(const PopupWindowContent& content);
    void show_colors(const PopupWindowContent& content);
    void ui_button_click_callback(bool is_close_window);

    PopupFrame _frame;
    std::map<std::string, PopupWindowContent, std::less<>> _map_window_id_to_window_content;
    std::string _shown_id;
};

} // namespace tw
