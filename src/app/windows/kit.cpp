/*
 * Implements the shared pieces from which the window builders compose their screens. Each method
 * creates a child node, gives it a placement and components, and returns a reference, so that
 * callers can adjust the result or nest more in it. The larger pieces are made of the smaller: a
 * card is a column with a panel's look, a heading is a label, a badge holds an icon. A Kit keeps
 * only the context and a palette; the slots live in the canvas under names, so one Kit can find
 * what another has made.
 */
#include "app/windows/kit.h"

#include "app/scene_context.h"
#include "core/catalogue/game_definition.h"
#include "engine/render/assets.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/image.h"
#include "ui/game/ui_level_result_control.h"
#include "ui/windows/back_key_layer.h"
#include "ui/windows/entrance.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

namespace {

constexpr int stars_in_a_level = 3;
constexpr float line_height = 1.3F;

// The name carries the number of the enumerator, so Slot::windows becomes "slot 0". Both
// make_slot() and slot() rely on it to agree.
std::string name_of(Slot slot) {
    return fmt::format("slot {}", static_cast<int>(slot));
}

} // namespace

Kit::Kit(SceneContext& context) : _context(context), _palette(context._game._accent) {}

Color Kit::mode_color(std::size_t game_mode) const {
    const auto& modes = _context._game._game_modes_description._game_mode_description_list;
    return deep_enough_for_white(modes.at(game_mode)._button_color);
}

Node& Kit::slot(Slot slot) const {
    // The canvas is searched on every call, and nothing is cached.
    Node* found = _context._canvas.find(name_of(slot));
    if (found == nullptr) {
        throw std::logic_error("Kit, the windows must be built before anything is added to them.");
    }
    return *found;
}

Node& Kit::make_slot(Node& parent, Slot slot, const Placement& placement) const {
    return create_rect(parent, name_of(slot), placement).node();
}

Node& Kit::window(std::string name) const {
    // The slot for windows must exist before the first window is made, or slot() throws.
    Node& window = create_rect(slot(Slot::windows), std::move(name), Placement::fill(), false).node();
    window.add<Entrance>();
    return window;
}

Text& Kit::header(Node& window, std::string title, std::string back_id, Callback go_back) const {
    Node& band = create_rect(window, "header", Placement::at(anchors::top, {}, {extent::page, extent::header})).node();
    const Placement at_left = Placement::at(anchors::left, {}, Vec2{extent::icon_button});
    answer_back_key(window, icon_button(band, std::move(back_id), "arrow_back", std::move(go_back), at_left));

    Text& text = heading(band, std::move(title));
    // The title keeps clear of the button by 116 + 24 = 140. The same is left free on the right,
    // so that the title stays centred in the band, with 680 of its 960 for text.
    rect_of(text.node()).set_placement(Placement::fill(Padding::symmetric(extent::icon_button + space::medium, 0.0F)));
    return text;
}

Node& Kit::page(Node& window) const {
    // Both anchors lie on the middle line of the window, so the rectangle has no width of its own.
    // The negative 480 on each side widens it to 960, while its height follows the window, less
    // 196 for the header and 40 at the foot.
    const Padding padding{-extent::page / 2.0F, space::large, -extent::page / 2.0F, extent::header};
    Node& page = create_rect(window, "page", Placement::between(anchors::bottom, anchors::top, padding)).node();
    page.add<LayoutGroup>(
        LayoutGroupDefinition{._spacing = space::medium, ._alignment = anchors::top, ._is_stretching = true});
    return page;
}

void Kit::answer_back_key(Node& layer, Button& button) const {
    layer.add<BackKeyLayer>(_context._components, button);
}

Node& Kit::column(Node& parent, float spacing, float width) const {
    // The height of zero is only a start, since the layout fits the column's length to its
    // children.
    Node& column = create_rect(parent, "column", Placement::centered({width, 0.0F})).node();
    column.add<LayoutGroup>(LayoutGroupDefinition{._spacing = spacing, ._is_stretching = true, ._fits_length = true});
    return column;
}

Node& Kit::row(Node& parent, float height, float spacing) const {
    Node& row = create_rect(parent, "row", Placement::centered({extent::page, height})).node();
    row.add<LayoutGroup>(LayoutGroupDefinition{._direction = Direction::row, ._spacing = spacing});
    return row;
}

void Kit::fill_spare(Node& child, float weight) {
    child.add<LayoutElement>(weight);
}

// The gap is square, so one call serves both a row and a column.
void Kit::gap(Node& parent, float length) {
    create_rect(parent, "gap", Placement::centered(Vec2{length}));
}

Node& Kit::card(Node& parent, float padding, float width) const {
    Node& card = column(parent, space::medium, width);
    card.set_name("card");
    // The padding is taken from the card's own width: with the default 40 on each side, 960 leaves
    // 880 for the content.
    card.get<LayoutGroup>()->_definition._padding = Padding::all(padding);
    dress_as_card(card);
    return card;
}

void Kit::dress_as_card(Node& node) const {
    node.add<HitArea>();
    node.add<UICustomizedElement>(_context._components, UICustomizationElementType::card,
                                  UICustomizedParts{._image_background = &node.add<Image>()});
}

Node& Kit::divider(Node& parent) const {
    constexpr Vec2 size{extent::page, 4.0F};
    return create_image(parent, "divider", Placement::centered(size), Shape{._radius = Shape::round}, _palette._tint)
        .node();
}

Image& Kit::scrim(Node& parent) const {
    // Add it before whatever should stay bright and answer touches, since later children lie above
    // it.
    Image& scrim = create_image(parent, "scrim", Placement::fill(), {}, _palette._scrim);
    scrim.node().add<HitArea>();
    return scrim;
}

Text& Kit::label(Node& parent, std::string text, float size, const Placement& placement) const {
    // The text may shrink from its size down to 32. A size that is already smaller becomes its own
    // lower limit, so the range never turns upside down: 42 gives 32 to 42, and 24 gives 24 to 24.
    const TextFormat format{._font_size = size,
                            ._is_wrapping = false,
                            ._is_auto_size = true,
                            ._min_font_size = std::min(size, font_size::least)};
    return create_rect(parent, "label", placement).node().add<Text>(std::move(text), format, _palette._ink);
}

Text& Kit::heading(Node& parent, std::string text, float size) const {
    // The box is a little higher than the letters: a size of 64 gives 83.2.
    Text& heading = label(parent, std::move(text), size, Placement::centered({extent::page, size * line_height}));
    heading.set_font(fonts::comfortaa_bold);
    heading.set_style({._face_dilate = 0.012F});
    return heading;
}

Text& Kit::paragraph(Node& parent, std::string text, float size) const {
    Node& node = create_rect(parent, "paragraph", Placement::centered({extent::page, size * line_height})).node();
    Text& paragraph = node.add<Text>(std::move(text), TextFormat{._font_size = size}, _palette._ink);
    // The node starts one line high, and the fitter makes it follow the wrapped text.
    node.add<TextFitter>();
    return paragraph;
}

Text& Kit::icon(Node& parent, std::string_view name, float size) const {
    return create_rect(parent, "icon", Placement::centered(Vec2{size}))
        .node()
        .add<Text>(name.empty() ? "" : tw::icon(name), TextFormat{._font_size = size, ._is_wrapping = false},
                   _palette._accent);
}

Image& Kit::badge(Node& parent, std::string_view icon_name, float size) const {
    Image& disc =
        create_image(parent, "badge", Placement::centered(Vec2{size}), Shape{._radius = Shape::round}, _palette._tint);
    // The icon takes 0.6 of the disc, so a badge of 88 holds an icon of 52.8.
    icon(disc.node(), icon_name, size * 0.6F);
    return disc;
}

Image& Kit::picture(Node& parent, std::string_view file, const Placement& placement) const {
    return create_image(parent, "picture", placement, _context._assets.sprite(file));
}

UILevelResultControl& Kit::result(Node& parent, float star_size, int diamonds) const {
    Node& line = row(parent, star_size, 0.0F);
    // Shrinks the row from page width to the length of its images.
    line.get<LayoutGroup>()->_definition._fits_length = true;
    auto& result = line.add<UILevelResultControl>();
    result._star_full = _context._assets.sprite("art/ui/star_full.svg");
    result._star_empty = _context._assets.sprite("art/ui/star_empty.svg");
    result._diamond_full = _context._assets.sprite("art/ui/diamond_full.svg");
    result._diamond_empty = _context._assets.sprite("art/ui/diamond_empty.svg");
    for (int index = 0; index < stars_in_a_level + diamonds; ++index) {
        // The first three images are stars and the rest diamonds: with two diamonds, indices 0 to
        // 2 are stars, 3 and 4 diamonds. With none, the diamond list stays empty.
        auto& images = index < stars_in_a_level ? result._stars_images_list : result._diamond_images_list;
        images.push_back(&create_image(line, "reward", Placement::centered(Vec2{star_size})));
    }
    // This has to come last, when the sprites and both lists of images are in place.
    result.show_results(0);
    return result;
}

Image& add_character(const Kit& kit, Node& card) {
    constexpr float size = 320.0F;
    // The row keeps the image square; placed straight in the card, it would be stretched to the
    // card's width.
    return create_image(kit.row(card, size), "character", Placement::centered(Vec2{size}));
}

} // namespace tw
