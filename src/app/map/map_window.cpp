/*
 * Builds the map's window: a bar with a home button, a button for each award and a settings
 * button, and a menu of actions for a location. MapWindow is only a helper that lives for the
 * length of one build call, so callbacks must hold on to the MapUI or the awards controller and
 * never to the helper. MapUI receives pointers to the menu's pieces, and the awards controller is
 * returned for the map's controller to use.
 */
#include "app/map/map_builder.h"
#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "engine/data.h"
#include "engine/render/assets.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "map/map_awards_controller.h"
#include "map/map_ui.h"
#include "ui/popups/ui_popup_window_control.h"
#include "ui/widgets/ui_position_by_world.h"
#include "ui/windows/ui_controller.h"

namespace tw {

namespace {

using Kind = UICustomizationElementType;

constexpr float menu_button_height = 108.0F;
constexpr Vec2 action_size{320.0F, menu_button_height};
constexpr Vec2 notice_size{640.0F, 136.0F};
constexpr float menu_picture_size = 68.0F;
// Shared by the award buttons and the popups' logos, so an award that is not held looks the same
// in both.
constexpr Color unearned_tint{0.45F, 0.45F, 0.45F, 0.4F};

/// Puts a picture at the left of a button, and leaves the rest to its text.
Image& add_leading_picture(Button& button) {
    // The picture starts one medium space from the left and is 68 wide. Adding a small gap gives
    // the left padding of the label, so that text cannot run under the picture.
    const float room = space::medium + menu_picture_size + space::small;
    rect_of(Kit::label_of(button).node())
        .set_placement(Placement::fill({room, space::small, space::medium, space::tiny}));
    return create_image(button.node(), "picture",
                        Placement::at(anchors::left, {space::medium, space::tiny / 2.0F}, Vec2{menu_picture_size}));
}

class MapWindow {
public:
    explicit MapWindow(SceneContext& context)
        : _context(context), _kit(context), _window(_kit.window("map")), _ui(_window.add<MapUI>(context._components)) {}

    MapAwardsController& build() const {
        // Published before the awards controller is made, because that one is given the same
        // components.
        _context._components._map_ui = &_ui;
        Node& bar = _kit.row(_window, extent::touch, space::small);
        // The offset is the reserved height less the bar's own, so the bar ends exactly where the
        // reserved strip does. If 200 were reserved and the bar were 120 high, it would start 80
        // from the top.
        rect_of(bar).set_placement(Placement::top_band(
            extent::touch, UIController::_ui_top_reserved_for_buttons_bar_in_default_pixels_y - extent::touch,
            space::medium));
        add_action_menu();
        UIPopupWindowControl& popup = _kit.popup(_window, "awards");
        auto& awards = _context.add_controller<MapAwardsController>("map awards", _context._components, popup);

        _kit.answer_back_key(_window, add_round_button(bar, "map/menu", "home", handler(&MapUI::ui_pressed_main_menu)));
        // This spring and the one after the loop share the spare width. That pushes home and
        // settings to the two ends and keeps the awards in the middle, so the order of these calls
        // is the order along the bar.
        add_spring(bar);
        const Data texts = Data::load(_context._content.require("awards.json"));
        // Each award needs an entry in awards.json under its message name, with a picture and the
        // words for "before" and "after". It gets one button and two popups, whose ids differ only
        // by the flag. The sprite is fetched once and shared by all three.
        for (const AwardIndexes award : all_awards) {
            const Data content = texts[award_message(award)];
            const auto picture = _context._assets.sprite(content["picture"].as<std::string>());
            add_award_button(bar, awards, award, picture);
            popup.add_content(award_popup(award_popup_id(award, false), content["before"], picture, false));
            popup.add_content(award_popup(award_popup_id(award, true), content["after"], picture, true));
        }
        add_spring(bar);
        add_round_button(bar, "map/settings", "settings", handler(&MapUI::ui_pressed_button_settings));
        return awards;
    }

private:
    // Binds the address of the MapUI and not this, since the MapWindow is gone by the time a
    // button is pressed.
    [[nodiscard]] Callback handler(void (MapUI::*pressed)() const) const { return std::bind_front(pressed, &_ui); }

    static void add_spring(Node& row) { Kit::fill_spare(create_rect(row, "spring", Placement::centered({})).node()); }

    Button& add_round_button(Node& row, std::string id, std::string_view icon_name, Callback action) const {
        return _kit.icon_button(row, std::move(id), icon_name, std::move(action),
                                Placement::centered(Vec2{extent::touch}));
    }

    void add_award_button(Node& bar, MapAwardsController& awards, AwardIndexes award,
                          std::shared_ptr<const Sprite> picture) const {
        // The icon name is left empty because the award's own picture is laid over the button as a
        // separate image.
        const Button& button = add_round_button(bar, "map/" + award_message(award), {},
                                                [&awards, award] { awards.ui_pressed_on_award_button(award); });
        Image& image =
            create_image(button.node(), "award", Placement::fill({14.0F, 18.0F, 14.0F, 10.0F}), std::move(picture));
        // The connection holds references to the image and the controller, so both must be alive
        // whenever the signal fires. The tint is worked out anew each time, so it also turns back
        // if an award is no longer held.
        awards._on_awards_changed.connect(
            [&awards, award, &image] { image.set_color(awards.is_award_held(award) ? colors::white : unearned_tint); });
    }

    // The flag decides the tint of the logo, the use of the animation and the word on the button,
    // while the title and text come from the words passed in. The caller must therefore pair the
    // flag with the matching "before" or "after" entry.
    [[nodiscard]] PopupWindowContent award_popup(const std::string& id, const Data& words,
                                                 std::shared_ptr<const Sprite> picture, bool is_held) const {
        PopupWindowContent content =
            _kit.popup_content(id, {}, words["title"].as<std::string>(), words["text"].as<std::string>());
        content._logo = std::move(picture);
        content._color_logo = is_held ? colors::white : unearned_tint;
        content._is_use_animation_for_appearance = is_held;
        content._button_content_list = {Kit::popup_button("close", is_held ? "Hurrah!" : "Onward")};
        return content;
    }

    // The name gives both the id and the picture: "attack" becomes map/attack and
    // art/map/attack.svg. read_looks loads the same two files for the battle actions, so replacing
    // one changes both places.
    Node& add_action(Node& menu, const std::string& name, std::string text, Callback action) const {
        Button& button = _kit.button(menu, {._id = "map/" + name,
                                            ._text = std::move(text),
                                            ._action = std::move(action),
                                            ._placement = Placement::centered(action_size)});
        add_leading_picture(button).set_sprite(_context._assets.sprite("art/map/" + name + ".svg"));
        return button.node();
    }

    void add_notice(Node& menu) const {
        Button& button = _kit.button(menu, {._id = "map/notice",
                                            ._action = handler(&MapUI::ui_pressed_unit_menu_notification),
                                            ._kind = Kind::button_small,
                                            ._placement = Placement::centered(notice_size),
                                            ._font_size = font_size::caption});
        // The button is made without text or picture. MapUI gets the node, the image and the label
        // separately, so each can be set when there is something to tell.
        _ui._unit_menu_notification = &button.node();
        _ui._unit_menu_notification_image = &add_leading_picture(button);
        _ui._unit_menu_notification_text = &Kit::label_of(button);
    }

    void add_action_menu() const {
        Node& menu = _kit.row(_window, menu_button_height, space::small);
        LayoutGroupDefinition& layout = menu.get<LayoutGroup>()->_definition;
        // The menu takes its size from its contents in both directions. The height given to the
        // row is that of the action buttons, 108, while the notice is 136 high and would not fit
        // in it.
        layout._fits_length = true;
        layout._fits_breadth = true;
        layout._padding = Padding::symmetric(space::small, 0.0F);
        menu.set_active(false);

        _ui._ui_map_location_action_menu = &menu.add<UIPositionByWorld>(_context._components);
        _ui._unit_menu_attack = &add_action(menu, "attack", "Attack", handler(&MapUI::ui_pressed_unit_menu_attack));
        _ui._unit_menu_defend = &add_action(menu, "defend", "Defend", handler(&MapUI::ui_pressed_unit_menu_defend));
        _ui._unit_menu_cancel =
            &add_round_button(menu, "map/cancel", "close", handler(&MapUI::ui_pressed_unit_menu_cancel)).node();
        add_notice(menu);
    }

    // The order of these members matters: the kit makes the window, and the window holds the
    // MapUI. C++ initialises members in the order of declaration whatever the constructor's list
    // says, so moving _kit below _window would use it before it exists.
    SceneContext& _context;
    Kit _kit;
    Node& _window;
    MapUI& _ui;
};

} // namespace

MapAwardsController& build_map_window(SceneContext& context) {
    return MapWindow{context}.build();
}

} // namespace tw
