/*
 * Builds the help page as an inactive layer on the canvas: a scrim, and on it a card with the
 * title, the tagline, the instructions and a closing button. The instructions come from help.json,
 * which gives two captions for a pair of pictures and a list of steps with icons. The controller
 * is registered at once, because the game's top bar binds its help button to it.
 */
#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "app/windows/windows.h"
#include "core/catalogue/game_definition.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/windows/entrance.h"
#include "ui/windows/ui_controller_help.h"

namespace tw {

namespace {

// Two pictures of 392, an arrow column of 64 and two gaps of 8 make 864, just what a card of 960
// leaves inside its padding of 48 on each side. Change one and the others must follow.
constexpr float picture_size = 392.0F;
constexpr float caption_height = 60.0F;
constexpr float step_badge_size = 88.0F;
constexpr float step_font_size = 38.0F;
constexpr float entrance_scale = 0.92F;

void add_moment(const Kit& kit, Node& row, std::string_view picture, std::string caption) {
    Node& column = kit.column(row, space::tiny, picture_size);
    kit.picture(column, picture, Placement::centered(Vec2{picture_size}));
    kit.label(column, std::move(caption), font_size::caption, Placement::centered({picture_size, caption_height}))
        .set_color(kit.palette()._muted);
}

void add_before_and_after(const Kit& kit, Node& card, const Data& help) {
    Node& row = kit.row(card, picture_size + caption_height + space::large, space::tiny);
    add_moment(kit, row, "art/help_before.svg", help["before"].as<std::string>());
    // The blank under the arrow stands in for the caption, and lifts the arrow to about the middle
    // of the pictures.
    Node& between = kit.column(row, 0.0F, space::huge);
    kit.icon(between, "arrow_forward", space::huge);
    Kit::gap(between, caption_height);
    add_moment(kit, row, "art/help_after.svg", help["after"].as<std::string>());
}

void add_step(const Kit& kit, Node& card, const Data& step) {
    Node& row = kit.row(card, step_badge_size);
    // The row starts as high as the badge, 88, and may grow when the text wraps onto more lines.
    row.get<LayoutGroup>()->_definition._fits_breadth = true;
    kit.badge(row, step["icon"].as<std::string>(), step_badge_size);
    Text& text = kit.paragraph(row, step["text"].as<std::string>(), step_font_size);
    text.set_alignment(TextAlign::left);
    // The text gets what the badge leaves: 864 less 88 and a gap of 24 is 752.
    Kit::fill_spare(text.node());
}

} // namespace

void build_help_page(SceneContext& context) {
    const Kit kit{context};
    Node& page = create_rect(context._canvas, "help", Placement::fill(), false).node();
    auto& help = page.add<UIControllerHelp>(context._components);
    context._components._ui_controller_help = &help;

    // The scrim has an entrance of its own, so it fades without the scaling that the card gets.
    kit.scrim(page).node().add<Entrance>();
    Node& card = kit.card(page, space::large + space::tiny);
    card.add<Entrance>(entrance_scale);
    kit.heading(card, "How to play");
    kit.paragraph(card, context._game._tagline).set_color(kit.palette()._accent);
    // A game without the file still gets a page with title, tagline and button.
    if (const auto file = context._content.find("help.json")) {
        const Data content = Data::load(*file);
        add_before_and_after(kit, card, content);
        kit.divider(card);
        for (const Data& step : content["steps"].items()) {
            add_step(kit, card, step);
        }
    }
    // Even an empty child is spaced on both sides, so the button stands 48 below the steps and not
    // 24.
    Kit::gap(card, 0.0F);
    kit.answer_back_key(page, kit.button(card, {._id = "popup/close", ._text = "Got it", ._action = [&help] {
                                                    help.ui_button_help_close();
                                                }}));
}

} // namespace tw
