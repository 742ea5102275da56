/*
 * Builds the promotion board in its slot of the menu: a picture and message for another game, with
 * small buttons for contact and rating beside them. The nodes are made first and collected in a
 * definition, the service settings complete it, and the board controller is then created from it
 * together with a catalog. The buttons come last because they call the controller. The catalog
 * comes from the bundled games or, if an address is configured, from the platform.
 */
#include "app/scene_context.h"
#include "app/services/service_settings.h"
#include "app/services/services_builder.h"
#include "app/windows/kit.h"
#include "core/catalogue/game_definition.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "platform/game_link.h"
#include "platform/platform_services.h"
#include "services/promotion/bundled_catalog.h"
#include "services/promotion/promotional_board_controller.h"

namespace tw {
namespace {

using Board = PromotionalBoardController;

/// The message comes in any bright colour, and only a very dark board can carry them all.
constexpr Shape board_shape{._radius = 40.0F,
                            ._top = Color::from_rgb(0x181528),
                            ._bottom = Color::from_rgb(0x0C0A16),
                            ._border_width = 3.0F,
                            ._border_color = colors::white.with_alpha(0.3F),
                            ._shadow_color = colors::black.with_alpha(0.22F)};
constexpr Vec2 picture_size{172.0F, 144.0F};
constexpr float caption_height = 42.0F;
/// Two lines of the smallest text.
constexpr float message_height = 84.0F;

// Needs the panel to be in the definition already, and adds the core, the picture and the message
// to it.
void add_core(const Kit& kit, PromotionalBoardDefinition& board) {
    Node& core = kit.row(*board._promotional_board_panel, picture_size.y, space::small);
    // The core takes the width that is left in the panel, which keeps the contact and rating
    // buttons at the far end. The column of words does the same inside the core.
    Kit::fill_spare(core);
    board._promotional_board_core = &core;
    board._promotional_image = &create_image(core, "picture", Placement::centered(picture_size));

    // The caption and the message stack without a gap to 42 + 84 = 126, which fits the row's
    // height of 144.
    Node& words = kit.column(core, 0.0F);
    Kit::fill_spare(words);
    Text& caption = kit.label(words, "More to play", font_size::least, Placement::centered(Vec2{caption_height}));
    caption.set_alignment(TextAlign::left);
    caption.set_color(colors::white.with_alpha(0.8F));
    Text& message = kit.label(words, {}, font_size::button, Placement::centered(Vec2{message_height}));
    message.set_alignment(TextAlign::left);
    message.set_wrapping(true);
    // The message starts empty and is handed over for the controller to fill; the caption above it
    // is fixed.
    board._promotional_message = &message;
    kit.icon(core, "chevron_right", font_size::heading).set_color(colors::white);
}

// Works from the outside in: the holder is the menu's slot, the panel fills it, and the core goes
// into the panel. Each step reads the pointer that the one before has stored.
PromotionalBoardDefinition make_board(const Kit& kit) {
    PromotionalBoardDefinition board;
    board._promotional_board_holder = &kit.slot(Slot::menu_promotion);
    Node& panel = create_image(*board._promotional_board_holder, "promotion", Placement::fill(), board_shape).node();
    panel.add<LayoutGroup>(LayoutGroupDefinition{
        ._direction = Direction::row, ._spacing = space::small, ._padding = Padding::symmetric(space::small, 0.0F)});
    board._promotional_board_panel = &panel;
    board._promotional_board_color = board_shape._top;
    add_core(kit, board);
    return board;
}

// Adds the buttons to the finished nodes. The contact details must already be in the definition,
// as they decide which small buttons appear.
void add_controls(const Kit& kit, const PromotionalBoardDefinition& definition, Board& board) {
    // The button is on the core and not on the whole panel, so the small buttons next to it keep
    // their own clicks.
    auto& promotion = definition._promotional_board_core->add<Button>();
    promotion.set_id("main/promotion");
    promotion._on_click.connect(std::bind_front(&Board::goto_promotional_app, &board));

    Node& panel = *definition._promotional_board_panel;
    const Placement small = Placement::centered(Vec2{extent::touch});
    // Each small button appears only if its address or link is set, so with neither the panel
    // holds just the core.
    if (!definition._contact._support_address.empty()) {
        kit.icon_button(panel, "main/contact", "mail", std::bind_front(&Board::button_pressed_contact_us, &board),
                        small);
    }
    if (!definition._contact._link_to_rate.empty()) {
        kit.icon_button(panel, "main/rate", "star", std::bind_front(&Board::button_pressed_rate_us, &board), small);
    }
}

} // namespace

void build_promotion_board(SceneContext& context, const ServiceSettings& settings) {
    const Kit kit{context};
    const ContactDetails& contact = settings._contact;
    PromotionalBoardDefinition definition = make_board(kit);
    definition._contact = contact;
    // True as soon as one of the small buttons exists, for then the board is still of use without
    // a promotion. With neither it is false.
    definition._is_show_board_without_core_when_info_not_available =
        !contact._support_address.empty() || !contact._link_to_rate.empty();
    definition._store_identifier = store_identifier_of(context._game._name);
    // An empty address means the bundled catalog; this one flag also picks the source below, so
    // the definition and the catalog cannot disagree.
    definition._is_catalog_bundled = settings._promotions_catalog_address.empty();
    definition._retries_on_failed_init = settings._promotion_attempts;
    definition._delay_between_retries_on_failed_init = settings._delay_between_promotion_attempts;

    // The bundled catalog reads the games folder under the file name that the definition holds by
    // default.
    std::unique_ptr<ContentCatalog> catalog =
        definition._is_catalog_bundled
            ? std::make_unique<BundledCatalog>(games_folder(), definition._promotions_info_file_in_catalog)
            : context._platform._open_catalog(settings._promotions_catalog_address);
    // The catalog is moved in, since the board becomes its owner. The definition is passed without
    // a move because add_controls still reads its nodes and contact details.
    auto& board = context.add_controller<Board>("promotions", context._components, context._application,
                                                std::move(catalog), definition);
    context._components._promotional_board = &board;
    add_controls(kit, definition, board);
}

} // namespace tw
