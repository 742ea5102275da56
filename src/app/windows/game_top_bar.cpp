/*
 * Lays out the top of the game window as one row: buttons on the left, a stretching middle for the
 * metrics, buttons on the right. One feature of the game picks between the solid and the floating
 * look, while other features and a data entry decide which of the optional buttons are made.
 * Clicks go straight to methods of the game and help controllers. Pointers to the buttons stay
 * behind in the ButtonsBar and in UIControllerGame, where the chapter overlay picks one up, so the
 * bar has to be built before that overlay.
 */
#include "app/windows/game_top_bar.h"

#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "core/catalogue/game_definition.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/image.h"
#include "ui/game/ui_controller_game.h"
#include "ui/widgets/button_with_children.h"
#include "ui/widgets/buttons_bar.h"
#include "ui/windows/ui_controller.h"
#include "ui/windows/ui_controller_help.h"

namespace tw {

namespace {

constexpr float bar_height = UIController::_ui_top_reserved_for_buttons_bar_in_default_pixels_y;
constexpr float bare_icon_size = 62.0F;
constexpr float locked_alpha = 0.3F;

class TopBar {
public:
    TopBar(SceneContext& context, UIControllerGame& game)
        : _context(context),
          _game(game),
          _kit(context),
          _is_floating(has(Feature::feature_top_buttons_minimalistic_on_sides)),
          _row(_kit.row(game.node(), bar_height, _is_floating ? space::small : 0.0F)),
          _bar(_row.add<ButtonsBar>()) {}

    void build() {
        // Kit::row() made a centred rectangle of page width; this turns it into a band along the
        // top.
        rect_of(_row).set_placement(Placement::top_band(bar_height));
        LayoutGroupDefinition& layout = _row.get<LayoutGroup>()->_definition;
        layout._padding = Padding::symmetric(space::small, 0.0F);
        layout._alignment = _is_floating ? anchors::bottom : anchors::center;
        // The background goes in before any button, because later children lie above earlier ones.
        if (!_is_floating) {
            add_background();
        }
        add_left_buttons();
        // It starts as a square of 96 and then takes all spare length, which pushes the two groups
        // of buttons to the ends of the row.
        Node& middle = create_rect(_row, "middle", Placement::centered(Vec2{extent::touch})).node();
        Kit::fill_spare(middle);
        build_game_metrics(_context, _game, middle, _is_floating);
        add_right_buttons();

        _bar._top_reserved_in_default_pixels = bar_height;
        _game._buttons_bar = &_bar;
        _game._top_buttons_data_list = {
            {_is_floating ? TopButtonsType::_minimalistic_on_two_sides : TopButtonsType::_classic, &_row}};
    }

private:
    [[nodiscard]] bool has(Feature feature) const { return _context._game._features.is_support(feature); }

    void add_background() const {
        // It reaches above the screen, so that only its lower corners are round.
        Image& image = create_image(_row, "background", Placement::fill({._top = -bar_height}));
        // Without this the row would give the background a place of its own beside the buttons.
        image.node().add<LayoutElement>()._is_ignored = true;
        // The solid bar keeps touches from what lies behind it; the floating row gets no such
        // area.
        _row.add<HitArea>();
        _row.add<UICustomizedElement>(_context._components, UICustomizationElementType::buttons_bar,
                                      UICustomizedParts{._image_foreground = &image});
    }

    void add_left_buttons() const {
        _bar._button_menu = add_button("menu", "home", &UIControllerGame::button_game_menu);
        if (has(Feature::feature_map)) {
            _bar._button_map = add_button("map", "map", &UIControllerGame::button_game_map);
            _game._game_map = _bar._button_map;
        }
        _bar._button_restart = add_button("restart", "replay", &UIControllerGame::button_game_restart);
        if (has(Feature::settings_game_visible_back_level)) {
            _bar._button_back = add_button("back", "skip_previous", &UIControllerGame::button_game_back);
            _game._game_back_lock = &_bar._button_back->node().add<CanvasGroup>();
        }
        // The back key opens the map in a game that has one, and the menu otherwise. This has to
        // follow the creation of both buttons.
        _kit.answer_back_key(_game.node(), _bar._button_map != nullptr ? *_bar._button_map : *_bar._button_menu);
    }

    void add_right_buttons() const {
        if (has(Feature::settings_game_visible_next_level)) {
            _bar._button_next = add_button("next", "skip_next", &UIControllerGame::button_game_next);
        }
        if (_context._game._data.get("hint_button", false)) {
            _bar._button_hint = add_button("hint", "lightbulb_outline", &UIControllerGame::button_game_hint);
        }
        if (has(Feature::settings_game_visible_help)) {
            // The controller's pointer is copied here, so the help page must be built before this
            // bar in a game that shows help.
            _game._game_help = &add_button(
                "help", "help_outline",
                std::bind_front(&UIControllerHelp::from_ui_show_help_window, _context._components._ui_controller_help));
        }
        _bar._button_settings = add_button("settings", "settings", &UIControllerGame::button_game_configurations);
    }

    // Binds the handler to the game controller and not to this short-lived builder, so clicks
    // still work after build() has returned.
    Button* add_button(const std::string& name, std::string_view icon, void (UIControllerGame::*handler)()) const {
        return &add_button(name, icon, Callback{std::bind_front(handler, &_game)});
    }

    Button& add_button(const std::string& name, std::string_view icon, Callback action) const {
        if (_is_floating) {
            return _kit.icon_button(_row, "game/" + name, icon, std::move(action),
                                    Placement::centered(Vec2{extent::touch}));
        }
        // On the bar a button is a bare icon, with a disc that shows only under the pointer.
        Node& node = create_image(_row, name, Placement::centered(Vec2{extent::touch}), Shape{._radius = Shape::round},
                                  _kit.palette()._accent)
                         .node();
        auto& button = node.add<ButtonWithChildren>();
        // Only the second and third colours can be seen, at a tenth and a fifth of full opacity.
        const Color unseen = colors::white.with_alpha(0.0F);
        button.set_colors({unseen, unseen.with_alpha(0.1F), unseen.with_alpha(0.2F), unseen, unseen});
        // An icon of 62 in a button of 96 leaves 17 on each side that still answers touches.
        button.add_child_text(_kit.icon(node, icon, bare_icon_size), locked_alpha);
        button.set_id("game/" + name);
        button._on_click.connect(std::move(action));
        return button;
    }

    // Members are initialised in this order, and it matters: has() reads _context, _row needs _kit
    // and _is_floating, and _bar is added to _row.
    SceneContext& _context;
    UIControllerGame& _game;
    Kit _kit;
    bool _is_floating;
    Node& _row;
    ButtonsBar& _bar;
};

} // namespace

void build_game_top_bar(SceneContext& context, UIControllerGame& game) {
    TopBar{context, game}.build();
}

} // namespace tw
