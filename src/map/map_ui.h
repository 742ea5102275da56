#pragma once

#include "engine/signal.h"
#include "ui/windows/ui_window.h"

namespace tw {

class Image;
class Text;
class UIPositionByWorld;
struct MapNotice;

/// The window over the map: its top buttons, and the small action menu beside the selected location. Its builder
/// fills the fields.
class MapUI final : public UIWindow {
public:
    using UIWindow::UIWindow;

    /// Shows or hides the map with the window.
    void show(bool is_show);
    void level_done_return_to_map() const;

    /// The callback may be empty.
    void unit_menu_notification_update(const MapNotice& notice, Callback on_clicked);
    void unit_menu_show(bool button_attack, bool button_defend, bool show_notification) const;
    void unit_menu_hide() const;
    [[nodiscard]] bool unit_menu_is_showing() const;

    void ui_pressed_unit_menu_attack() const;
    void ui_pressed_unit_menu_defend() const;
    void ui_pressed_unit_menu_cancel() const;
    void ui_pressed_unit_menu_notification() const;
    void ui_pressed_main_menu() const;
    void ui_pressed_button_settings() const;

    /// On the menu's node.
    UIPositionByWorld* _ui_map_location_action_menu = nullptr;
    Node* _unit_menu_attack = nullptr;
    Node* _unit_menu_defend = nullptr;
    Node* _unit_menu_cancel = nullptr;
    Node* _unit_menu_notification = nullptr;
    Image* _unit_menu_notification_image = nullptr;
    Text* _unit_menu_notification_text = nullptr;

private:
    [[nodiscard]] Node& menu() const;

    Callback _notification_clicked_callback;
};

} // namespace tw
