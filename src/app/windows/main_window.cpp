/*
 * Builds the start window: a centred column with the title, the ways to play and further choices,
 * and around it the corner buttons, a line of news and a connection warning. The game's features
 * and its number of modes decide which parts appear. Presses are bound to methods of UIControlMain
 * or the help controller, and the parts that change later are handed over as pointers. The text
 * for a board's size is shared with the levels window.
 */
#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "app/windows/windows.h"
#include "core/catalogue/game_definition.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "ui/windows/ui_control_main.h"
#include "ui/windows/ui_controller.h"
#include "ui/windows/ui_controller_help.h"

namespace tw {

namespace {

using Kind = UICustomizationElementType;

constexpr float menu_width = 900.0F;
constexpr float logo_height = 540.0F;
constexpr Vec2 play_size{menu_width, 176.0F};
constexpr float play_font_size = 80.0F;
constexpr float choice_height = 164.0F;
constexpr float difficulty_height = 128.0F;
constexpr float promotion_height = 176.0F;

// Lives just as long as the building takes. Callbacks therefore bind the menu, which belongs to
// the window, or another lasting object, and must never capture this builder.
class MainWindow {
public:
    explicit MainWindow(SceneContext& context)
        : _context(context),
          _game(context._game),
          _kit(context),
          _window(_kit.window("main")),
          _menu(_window.add<UIControlMain>(context._components)) {}

    // The calls add to the column from top to bottom, so their order is the order on the screen.
    // The corner buttons and the foot are anchored to the window instead and take no room in the
    // column.
    void build() {
        _context._components._ui_control_main = &_menu;
        _context._components._ui_controller->_window_main = &_window;

        Node& column = _kit.column(_window, space::medium, menu_width);
        rect_of(column).set_anchored_position({0.0F, space::large});
        add_title(column);
        Kit::gap(column, space::tiny);
        add_ways_to_play(column);
        add_other_windows(column);
        if (has(Feature::feature_difficulty)) {
            add_difficulty(column);
        }
        // Reserves the place but keeps it inactive until something fills it.
        _kit.make_slot(column, Slot::menu_promotion, Placement::centered({menu_width, promotion_height}))
            .set_active(false);
        add_corner_buttons();
        add_foot();
    }

private:
    [[nodiscard]] bool has(Feature feature) const { return _game._features.is_support(feature); }

    void add_title(Node& column) const {
        if (_context._content.find("art/logo.svg")) {
            _kit.picture(column, "art/logo.svg", Placement::centered({menu_width, logo_height}));
        }
        // An inner column without spacing keeps the title and the tagline together as one item of
        // the menu.
        Node& words = _kit.column(column, 0.0F);
        _kit.heading(words, _game._title, font_size::title);
        _kit.paragraph(words, _game._tagline);
    }

    // The first case that fits wins: a map, then a choice of board sizes, then a choice of modes,
    // and last a lone play button. A game with a map thus gets no row of choices here, however
    // many modes it has.
    void add_ways_to_play(Node& column) const {
        const std::size_t modes = _game._all_levels._levels_sequences.size();
        if (has(Feature::feature_map)) {
            add_play(column, "main/map", &UIControlMain::button_main_map);
        } else if (has(Feature::build_flavor_ardrell)) {
            add_play(column, "main/play", &UIControlMain::button_main_play);
            add_board_sizes(_kit.row(column, choice_height, space::small));
        } else if (modes > 1) {
            add_play(column, "main/play", &UIControlMain::button_main_play);
            add_modes(_kit.row(column, choice_height, space::small), modes);
        } else {
            // Uses the id that add_choice would give to index 0, so a single mode is found under
            // the same name as the first of several.
            add_play(column, "main/play_0", &UIControlMain::button_main_play);
        }
    }

    void add_play(Node& column, std::string id, void (UIControlMain::*handler)()) const {
        _kit.button(column, {._id = std::move(id),
                             ._text = "Play",
                             ._icon = "play_arrow",
                             ._action = std::bind_front(handler, &_menu),
                             ._placement = Placement::centered(play_size),
                             ._font_size = play_font_size});
    }

    // The index goes into the id and is also the handler's argument. It stands for a level in
    // add_board_sizes and for a mode in add_modes; one menu gets at most one of these rows, so the
    // ids do not clash.
    Button& add_choice(Node& row, int index, std::string text, float size, void (UIControlMain::*handler)(int)) const {
        Button& button = _kit.button(row, {._id = fmt::format("main/play_{}", index),
                                           ._text = std::move(text),
                                           ._action = std::bind_front(handler, &_menu, index),
                                           ._kind = Kind::button_tall,
                                           ._placement = Placement::centered(Vec2{choice_height}),
                                           ._font_size = size});
        Kit::fill_spare(button.node());
        return button;
    }

    // Counts the levels of the first mode from 0, so the number passed on is the position in that
    // list.
    void add_board_sizes(Node& row) const {
        int level_id = 0;
        for (const LevelData& level : _game._all_levels._levels_sequences.at(0)._levels_data) {
            add_choice(row, level_id++, board_size_label(level), font_size::heading,
                       &UIControlMain::button_main_select_level_from_first_game_mode);
        }
    }

    void add_modes(Node& row, std::size_t modes) const {
        for (std::size_t mode = 0; mode < modes; ++mode) {
            const std::string& title = _game._game_modes_description._game_mode_description_list.at(mode)._button_title;
            Button& button = add_choice(row, static_cast<int>(mode), title, font_size::caption,
                                        &UIControlMain::button_main_select_level_by_game_mode);
            // Moves the label from the middle into a band at the bottom, which frees the upper
            // part for the bars.
            rect_of(Kit::label_of(button).node()).set_placement(Placement::bottom_band(52.0F, 22.0F, space::tiny));
            add_rising_bars(button.node(), mode, modes);
        }
    }

    /// One bar for each mode, filled up to this one.
    void add_rising_bars(Node& button, std::size_t mode, std::size_t modes) const {
        constexpr float tallest = 56.0F;
        constexpr float width = 15.0F;
        Node& bars = _kit.row(button, tallest, 6.0F);
        rect_of(bars).set_placement(Placement::top_band(tallest, 26.0F));
        // Lets bars of different heights stand on a common line.
        bars.get<LayoutGroup>()->_definition._alignment = anchors::bottom;
        const Color color = _kit.mode_color(mode);
        for (std::size_t bar = 0; bar < modes; ++bar) {
            // Counting from bar + 1 makes the last bar reach the full height. With three modes the
            // bars are about 28.7, 42.3 and 56 tall, all of them taller than the width of 15.
            const float height = mix(width, tallest, static_cast<float>(bar + 1) / static_cast<float>(modes));
            // For mode 1 of three, bars 0 and 1 are solid and bar 2 is faint.
            create_image(bars, "bar", Placement::centered({width, height}), Shape{._radius = Shape::round},
                         color.with_alpha(bar <= mode ? 1.0F : 0.2F));
        }
    }

    void add_other_windows(Node& column) const {
        Node& row = _kit.row(column, extent::button, space::small);
        const auto add = [&](std::string id, std::string text, std::string icon, void (UIControlMain::*handler)()) {
            // Filled by position, so it depends on the order of the fields in ButtonSpec: id,
            // text, icon, action, kind.
            const ButtonSpec spec{std::move(id), std::move(text), std::move(icon), std::bind_front(handler, &_menu),
                                  Kind::button_small};
            Kit::fill_spare(_kit.button(row, spec).node());
        };
        if (!has(Feature::feature_map)) {
            add("main/levels", "Levels", "apps", &UIControlMain::button_main_levels);
        }
        if (has_achievements(_context)) {
            add("main/achievements", "Rewards", "emoji_events", &UIControlMain::button_main_achievements);
        }
        // With a map and no achievements nothing was added, and an empty row would still take up
        // its height in the column.
        row.set_active(row.child_count() > 0);
    }

    void add_difficulty(Node& column) const {
        Node& row = _kit.row(column, difficulty_height, space::small);
        row.get<LayoutGroup>()->_definition._padding = Padding::symmetric(space::large, 0.0F);
        _kit.dress_as_card(row);
        _kit.label(row, "Difficulty", font_size::body, Placement::centered({220.0F, extent::touch}))
            .set_alignment(TextAlign::left);
        // A width of 0 is just a start: fill_spare on the next line lets the slider take what the
        // label leaves.
        Slider& slider = _kit.slider(row, "main/difficulty", 0.0F);
        Kit::fill_spare(slider.node());
        slider._on_value_changed.connect(
            std::bind_front(&UIControlMain::slider_main_difficulty_change_from_ui, &_menu));
        // The menu keeps the slider so that it can reach it later; the connection above covers the
        // other direction, from the player to the menu.
        _menu._slider_difficulty = &slider;
    }

    void add_corner_buttons() const {
        const Vec2 size{extent::icon_button};
        // The binding copies the pointer to the help controller now, so that controller must be in
        // the components before this window is built.
        if (has(Feature::feature_help_window)) {
            _kit.icon_button(
                _window, "main/help", "help_outline",
                std::bind_front(&UIControllerHelp::from_ui_show_help_window, _context._components._ui_controller_help),
                Placement::at(anchors::top_left, {space::large, -space::large}, size));
        }
        // Offsets count from the anchor with y upwards, so at the top right both have to be
        // negative to lead inwards.
        _kit.icon_button(_window, "main/settings", "settings",
                         std::bind_front(&UIControlMain::button_main_configurations, &_menu),
                         Placement::at(anchors::top_right, Vec2{-space::large}, size));
    }

    // The whole foot is one button around the news text, and a press asks the menu for another
    // message.
    void add_foot() const {
        Node& foot = _kit.row(_window, extent::touch);
        rect_of(foot).set_placement(Placement::at(anchors::bottom, {0.0F, space::tiny}, Vec2{extent::touch}));
        LayoutGroupDefinition& layout = foot.get<LayoutGroup>()->_definition;
        layout._padding = Padding::symmetric(space::large, 0.0F);
        // Makes the row as long as its content, so foot, pill and pressable area follow the length
        // of the message.
        layout._fits_length = true;
        // Created before the text so as to lie behind it. The layout has to ignore it, or it would
        // be lined up beside the text instead of filling the foot.
        create_image(foot, "pill", Placement::fill(Padding::symmetric(0.0F, space::small)),
                     Shape{._radius = Shape::round}, _kit.palette()._paper)
            .node()
            .add<LayoutElement>()
            ._is_ignored = true;
        Text& news = _kit.label(foot, {}, font_size::caption, Placement::centered(Vec2{extent::touch}));
        news.node().add<TextFitter>(TextFitter::Fit::width);
        auto& another = foot.add<Button>();
        another.set_id("main/news");
        another._on_click.connect(std::bind_front(&UIControlMain::update_news_message, &_menu));
        _menu._news_message_on_main_window = &news;
        // Expects a JSON list of strings, which the menu keeps as its stock of messages.
        _menu._news_message = Data::load(_context._content.require("ui/news.json")).as_list<std::string>();

        // Built hidden and handed to the controller, which can then show it without searching for
        // it.
        Node& warning = _kit.label(_window, icon("wifi_off") + " No connection", font_size::caption,
                                   Placement::at(anchors::top, {0.0F, -space::large}, {500.0F, extent::icon_button}))
                            .node();
        warning.set_active(false);
        _context._components._ui_controller->_main_connection_warning_object = &warning;
    }

    // The order matters, as members are initialised in the order of declaration: the kit makes the
    // window, and the window holds the menu.
    SceneContext& _context;
    const GameDefinition& _game;
    Kit _kit;
    Node& _window;
    UIControlMain& _menu;
};

} // namespace

// A stored size counts 2 more in each direction than the label shows: 10 by 12 becomes 8×10. The
// level must have its board data, since the pointer is followed at once.
std::string board_size_label(const LevelData& level) {
    constexpr int frame = 2;
    const BoardDataForLevel& board = *level.board_data;
    return fmt::format("{}×{}", board._horizontal_size - frame, board._vertical_size - frame);
}

// The builder is a temporary and is gone after this line; the window stays in the scene.
void build_main_window(SceneContext& context) {
    MainWindow{context}.build();
}

} // namespace tw
