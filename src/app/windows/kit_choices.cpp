/*
 * Builds a switch and a drop-down out of plain images, rows and labels, then hands the moving or
 * changing parts to the engine's Toggle and Dropdown. The closed face of a drop-down and the items
 * of its list share one row layout, which is filled from a DropdownOption. The list and its items
 * are made later through callbacks, so these carry copies of what they need.
 */
#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "ui/theming/ui_customization_manager.h"

namespace tw {

namespace {

constexpr Vec2 switch_size{128.0F, 72.0F};
constexpr float switch_knob_size = 56.0F;
constexpr float option_picture_size = 64.0F;
constexpr float option_mark_size = 52.0F;
constexpr float item_radius = 24.0F;
constexpr float list_min_width = 240.0F;

// Refers to nodes it does not own, so a copy is cheap but must not be used once the row is gone.
struct OptionFace {
    Image& _picture;
    Text& _text;
};

/// A row of a picture, a text and an icon.
OptionFace add_option_face(const Kit& kit, Node& parent, std::string_view icon_name) {
    Node& row = kit.row(parent, extent::touch, space::small);
    rect_of(row).set_placement(Placement::fill({space::medium, 0.0F, space::small, 0.0F}));
    Image& picture = create_image(row, "picture", Placement::centered(Vec2{option_picture_size}));
    Text& text = kit.label(row, "", font_size::body, Placement::centered(Vec2{extent::touch}));
    text.set_alignment(TextAlign::left);
    Kit::fill_spare(text.node());
    kit.icon(row, icon_name, option_mark_size);
    return {picture, text};
}

void show_option(const OptionFace& face, const DropdownOption& option) {
    option.show_in(&face._text, &face._picture);
    // Set both ways, because the closed face is reused from one choice to the next, with or
    // without an image.
    face._picture.node().set_active(option._image.has_value());
}

Button& dress_item(const Kit& kit, Node& item, const DropdownOption& option, bool is_chosen) {
    item.add<Image>(Shape{._radius = item_radius}, kit.palette()._tint);
    auto& button = item.add<Button>();
    // At zero alpha the tint stays hidden, so at rest it marks the chosen item alone.
    button.set_colors({._normal = colors::white.with_alpha(is_chosen ? 1.0F : 0.0F)});
    show_option(add_option_face(kit, item, is_chosen ? "check" : ""), option);
    return button;
}

/// It lies on a card of its own colour, and so needs an edge and a deeper shadow than a card.
void dress_list(const Palette& palette, Node& panel) {
    const Shape shape{._radius = item_radius + space::small,
                      ._border_width = 3.0F,
                      ._border_color = palette._ink.with_alpha(0.2F),
                      ._shadow_color = palette._ink.with_alpha(0.3F),
                      ._shadow_offset = {0.0F, -12.0F},
                      ._shadow_softness = 28.0F};
    panel.add<Image>(shape, palette._paper);
}

/// Keeps a well as round as the theme's plain buttons.
void round_with_theme(Image& well, UICustomizationManager& themes) {
    const auto follow = [&well](const UICustomizationTheme& theme) {
        well.set_picture(Shape{._radius = theme._button_small._button._background._shape._radius});
    };
    themes._on_theme_changed.connect(well, follow);
    // The signal tells of later changes, while this applies a theme that is already selected.
    // Without one the well keeps its first shape.
    if (const UICustomizationTheme* theme = themes.get_selected_custom_theme()) {
        follow(*theme);
    }
}

} // namespace

// Stacks the track, a lit track of the same size and the knob in this order, so that the lit one
// hides the plain one when it shows.
Toggle& Kit::toggle(Node& parent, std::string id) const {
    const Shape pill{._radius = Shape::round};
    Node& node = create_rect(parent, id, Placement::centered({switch_size.x, extent::touch})).node();
    create_image(node, "track", Placement::centered(switch_size), pill, _palette._ink.with_alpha(0.24F));
    Image& lit = create_image(node, "lit track", Placement::centered(switch_size), pill, _palette._accent);
    const Shape raised{._radius = Shape::round,
                       ._shadow_color = _palette._ink.with_alpha(0.3F),
                       ._shadow_offset = {0.0F, -2.0F},
                       ._shadow_softness = 5.0F};
    Image& knob = create_image(node, "knob", Placement::centered(Vec2{switch_knob_size}), raised);

    // The knob starts centred and moves (128 - 72) / 2 = 28 to either side. That leaves 64 - 28 -
    // 28 = 8 at the ends, the same as the (72 - 56) / 2 = 8 above and below it.
    auto& toggle = node.add<Toggle>(ToggleParts{&lit.node(), &knob.rect(), (switch_size.x - switch_size.y) / 2.0F});
    toggle.set_id(std::move(id));
    toggle.set_target(&lit);
    return toggle;
}

Dropdown& Kit::dropdown(Node& parent, std::string id, float width) const {
    Image& well = create_image(parent, id, Placement::centered({width, extent::touch}), {}, _palette._tint);
    round_with_theme(well, *_context._components._ui_customization_manager);
    const OptionFace face = add_option_face(*this, well.node(), "expand_more");

    // The callbacks hold copies of the palette and the kit, since a builder's kit is often a local
    // that is gone when the list opens.
    auto& dropdown = well.node().add<Dropdown>(
        DropdownDefinition{._dress_list = [palette = _palette](Node& panel) { dress_list(palette, panel); },
                           ._dress_item = std::bind_front(dress_item, *this),
                           ._min_list_width = list_min_width});
    dropdown.set_id(std::move(id));
    // The face is captured by value because it is a local here; the nodes it refers to lie under
    // the well.
    dropdown._on_caption_changed.connect([&dropdown, face] { show_option(face, dropdown.chosen_option()); });
    return dropdown;
}

} // namespace tw
