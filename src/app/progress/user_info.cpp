/*
 * Turns a given rectangle into the player's portrait and builds the pop-up behind it, where a
 * nickname is typed and an avatar chosen. The field and the avatar holder are made first, because
 * the definition that goes to UserInfoControl points at them. The control sits on the portrait's
 * node, and the text field, the portrait's button and the pop-up's Save button all call into it.
 * The pop-up's content is added last, once the control that its Save button captures exists.
 */
#include "app/progress/progress_bar.h"
#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "core/progress/user_info_control.h"
#include "engine/data.h"
#include "engine/render/assets.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text_field.h"
#include "ui/popups/ui_popup_window_control.h"
#include "ui/windows/ui_controller.h"

#include <algorithm>

namespace tw {

namespace {

constexpr std::string_view popup_id = "user_info";
constexpr std::size_t longest_nickname = 16;
constexpr int avatar_columns = 4;
// The grid's cells take this size, so a row of four avatars is 640 wide plus three gaps.
constexpr float avatar_size = 160.0F;
constexpr float ring_width = 8.0F;
constexpr float field_height = 112.0F;

// Fills the avatar part of the definition. A name doubles as the file name of its picture: "fox"
// would load art/avatars/fox.svg.
void read_avatars(SceneContext& context, UserInfoDefinition& definition) {
    const Data data = Data::load(context._content.require("avatars.json"));
    const std::vector<std::string> names = data["avatars"].as_list<std::string>();
    for (const std::string& name : names) {
        definition._avatars_collection.push_back({name, context._assets.sprite("art/avatars/" + name + ".svg")});
    }
    definition._avatars_default_internal_name = data["default"].as<std::string>();
    // The default must be one of the listed names, so a misspelt default is reported against its
    // own entry in the file. An empty list is reported here too, since no default can be found in
    // it.
    if (std::ranges::find(names, definition._avatars_default_internal_name) == names.end()) {
        data["default"].fail("one of the avatars");
    }
}

Node& make_avatar_button(Node& holder, Color accent) {
    Node& entry = create_rect(holder, "avatar").node();
    // Both fill colours are clear, so only the border shows and the avatar stays visible inside
    // it.
    const Shape ring{._radius = Shape::round,
                     ._top = colors::clear,
                     ._bottom = colors::clear,
                     ._border_width = ring_width,
                     ._border_color = accent};
    create_image(entry, "Chosen", Placement::fill(), ring);
    // The padding is 12 for a ring of 8, which leaves a gap of 4 between the ring and the picture.
    // In a cell of 160 the picture is 136 across.
    Image& icon = create_image(entry, "Icon", Placement::fill(Padding::all(ring_width * 1.5F)));
    entry.add<Button>().set_target(&icon);
    return entry;
}

TextField& add_nickname_field(const Kit& kit, Node& parent) {
    const Palette& palette = kit.palette();
    const Placement placement = Placement::centered({extent::page, field_height});
    Node& well = create_image(parent, "nickname", placement, Shape{._radius = space::medium}, palette._tint).node();
    // The placeholder and the typed text both fill this one rectangle with the same size and
    // alignment, so the first letter typed appears where the hint began.
    Node& line = create_rect(well, "line", Placement::fill(Padding::symmetric(space::large, 0.0F))).node();

    Text& placeholder = kit.label(line, "Your nickname", font_size::button, Placement::fill());
    placeholder.set_color(palette._muted);
    placeholder.set_alignment(TextAlign::left);
    Text& typed = kit.label(line, {}, font_size::button, Placement::fill());
    typed.set_auto_size(false);
    typed.set_alignment(TextAlign::left);

    // The field gets the typed text as a component but the placeholder as a node. The last value
    // limits the nickname to 16.
    auto& field = well.add<TextField>(TextFieldDefinition{&typed, &placeholder.node(), longest_nickname});
    field.set_id("popup/nickname");
    return field;
}

Image& add_portrait(Node& portrait) {
    const Shape frame{._radius = Shape::round,
                      ._shadow_color = colors::black.with_alpha(0.25F),
                      ._shadow_offset = {0.0F, -3.0F},
                      ._shadow_softness = 8.0F};
    portrait.add<Image>(frame);
    return create_image(portrait, "avatar", Placement::fill(Padding::all(space::tiny / 2.0F)));
}

} // namespace

void build_user_info(SceneContext& context, Node& portrait) {
    const Kit kit{context};
    UIPopupWindowControl& popup = kit.popup(kit.slot(Slot::game_popups), "player");
    Node& extra = kit.popup_extra(popup);
    TextField& field = add_nickname_field(kit, extra);
    Node& avatars = create_rect(extra, "avatars", Placement::centered({extent::page, avatar_size})).node();
    avatars.add<GridLayoutGroup>(GridDefinition{._cell_size = Vec2{avatar_size},
                                                ._spacing = {space::medium, space::tiny},
                                                ._columns = avatar_columns},
                                 true);

    // The colour is copied out because the avatar template below captures it by value and outlives
    // the local kit.
    const Color accent = kit.palette()._accent;
    UserInfoDefinition definition{
        ._user_icon = &add_portrait(portrait),
        ._popup_window_control_user_info = &popup,
        ._window_name_user_info = std::string{popup_id},
        ._avatars_holder = &avatars,
        ._avatar_template = [accent](Node& holder) -> Node& { return make_avatar_button(holder, accent); },
        ._input_field = &field,
    };
    // This has to come before the definition is moved into the control on the next line.
    read_avatars(context, definition);
    auto& user_info = portrait.add<UserInfoControl>(context._components, std::move(definition));

    // The handlers hold the control by reference, which relies on the portrait's node keeping it
    // for as long as the field and the buttons can fire.
    field._on_value_changed.connect(
        [&user_info](const std::string& text) { user_info.pressed_user_info_nickname(text); });
    auto& button = portrait.add<Button>();
    button.set_id("game/player");
    // The UI controller is looked up at the click, not now, and its common start runs before the
    // pop-up is asked for.
    button._on_click.connect([&context, &user_info] {
        context._components._ui_controller->buttons_common_start();
        user_info.pressed_user_info();
    });

    // The content is registered under the same popup_id that the definition carries as its window
    // name; the two must stay equal for the control to name this window.
    PopupWindowContent content = kit.popup_content(popup_id, {}, "Who is playing?", {});
    content._extra = &extra;
    content._button_content_list = {
        Kit::popup_button("apply", "Save", [&user_info] { user_info.pressed_user_info_apply(); }),
        kit.popup_close("Cancel")};
    popup.add_content(std::move(content));
}

} // namespace tw
