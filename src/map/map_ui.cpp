/*
 * Joins the buttons over the map to the map controller and the window transitions. The controller
 * decides what the action menu offers; the code here switches the parts on, places the menu and
 * passes the presses back. Whether the menu shows is read from its node, so there is no second
 * flag to keep in step.
 */
#include "map/map_ui.h"

#include "core/components.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "map/map_controller.h"
#include "presentation/scenery/game_background_controller.h"
#include "ui/widgets/ui_position_by_world.h"
#include "ui/windows/ui_controller.h"

namespace tw {

namespace {

constexpr Shake menu_shake{._strength = {3.0F, 3.0F, 0.0F}, ._vibrato = 40, ._is_snapping = true};
constexpr Seconds menu_shake_duration = 0.6s;

} // namespace

void MapUI::show(bool is_show) {
    node().set_active(is_show);
    _components._map_controller->from_ui_show(is_show);
    if (is_show) {
        _components._game_background_controller->refresh(false);
    }
}

void MapUI::level_done_return_to_map() const {
    _components._ui_controller->windows_transition(UIWindowName::game, UIWindowName::map);
}

Node& MapUI::menu() const {
    return _ui_map_location_action_menu->node();
}

// The callback stays stored until the next update replaces it, so each notice has to bring its
// own, or an empty one.
void MapUI::unit_menu_notification_update(const MapNotice& notice, Callback on_clicked) {
    _unit_menu_notification_image->set_sprite(notice._picture);
    _unit_menu_notification_text->set_text(notice._text);
    _notification_clicked_callback = std::move(on_clicked);
}

void MapUI::unit_menu_show(bool button_attack, bool button_defend, bool show_notification) const {
    _unit_menu_attack->set_active(button_attack);
    _unit_menu_defend->set_active(button_defend);
    // A menu with just a notification needs no cancel button, since pressing the notification
    // closes it as well.
    _unit_menu_cancel->set_active(button_attack || button_defend);
    _unit_menu_notification->set_active(show_notification);

    // A shake that is still running would carry the menu back to the last location.
    tween::kill(menu());
    menu().set_active(true);
    // Placed before the shake starts, because a shake swings about the position it began from.
    _ui_map_location_action_menu->update_position(false);
    tween::shake_position(menu(), menu_shake, menu_shake_duration);
}

void MapUI::unit_menu_hide() const {
    menu().set_active(false);
}

bool MapUI::unit_menu_is_showing() const {
    return menu().is_active();
}

// Hides the menu but leaves the location selected: the controller takes the battle's location from
// the selection and would return without one.
void MapUI::ui_pressed_unit_menu_attack() const {
    play_click();
    unit_menu_hide();
    _components._map_controller->from_ui_unit_menu_battle();
}

void MapUI::ui_pressed_unit_menu_defend() const {
    // The owner of the location decides which side the player is on.
    ui_pressed_unit_menu_attack();
}

// Leaves the menu itself to the controller, through the end of the selection.
void MapUI::ui_pressed_unit_menu_cancel() const {
    play_click();
    _components._map_controller->selected_unit_unselect();
}

// The selection is cleared before the callback runs, so a callback that selects another location
// isn't undone afterwards.
void MapUI::ui_pressed_unit_menu_notification() const {
    ui_pressed_unit_menu_cancel();
    // Called through a copy, since the callback may lead to unit_menu_notification_update, which
    // replaces the stored one while it still runs.
    if (const Callback callback = _notification_clicked_callback) {
        callback();
    }
}

void MapUI::ui_pressed_main_menu() const {
    play_click();
    _components._ui_controller->windows_transition(UIWindowName::map, UIWindowName::main);
}

void MapUI::ui_pressed_button_settings() const {
    play_click();
    _components._ui_controller->windows_transition(UIWindowName::map, UIWindowName::configurations);
}

} // namespace tw
