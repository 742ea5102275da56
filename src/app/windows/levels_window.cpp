/*
 * Builds the window in which a player picks a mode, a chapter and a level. Tabs and chapter
 * buttons call into UIControlLevels, and pointers to the parts it changes are stored there while
 * building. Levels and chapters each get a ScrollGrid, which receives a function that makes a
 * cell; the cells are built blank and keep pointers to their parts for later filling. The game's
 * features and the size of its largest page decide the kind and the number of cells in a row.
 */
#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "app/windows/windows.h"
#include "core/catalogue/game_definition.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_grid.h"
#include "ui/game/ui_level_result_control.h"
#include "ui/windows/level_cells.h"
#include "ui/windows/ui_control_levels.h"
#include "ui/windows/ui_controller.h"

#include <algorithm>

namespace tw {

namespace {

using Kind = UICustomizationElementType;

/// Up to this many levels on a page get the larger cells.
constexpr int few_levels = 12;
constexpr float mark_size = 76.0F;
constexpr float chapter_height = 168.0F;
/// A grid reaches this far beyond the page, so that its clip spares the cells' shadows and marks.
constexpr float grid_margin = space::medium;

/// The mark of the next level to play covers that of a win.
Placement mark_corner() {
    return Placement::at(anchors::top_right, Vec2{12.0F}, Vec2{mark_size});
}

/// Builds what all level cells have.
template <class Cell>
Cell& add_level_cell(const Kit& kit, Node& parent, Kind kind) {
    // Any Cell type used here has to offer _button, _text_level_index and _next_to_play_mark. The
    // callers add what is particular to their kind of cell.
    Node& root = create_rect(parent, "level", Placement::centered(Vec2{extent::touch})).node();
    auto& cell = root.add<Cell>();
    cell._button = &kit.button(root, {._kind = kind, ._placement = Placement::fill(), ._font_size = font_size::title});
    cell._text_level_index = &Kit::label_of(*cell._button);

    Image& mark = kit.badge(cell._button->node(), "play_arrow", mark_size);
    mark.set_color(kit.palette()._gold);
    // Relies on the badge keeping its icon as the first child, and as a Text.
    mark.node().child(0).get<Text>()->set_color(kit.palette()._ink);
    mark.rect().set_placement(mark_corner());
    cell._next_to_play_mark = &mark.node();
    return cell;
}

// Adds an icon and an empty number to the row. The fitter ties the number's width to its text, so
// that 7 and 128 both sit close to their icon.
Text& add_count(const Kit& kit, Node& counts, std::string_view icon_name) {
    kit.icon(counts, icon_name, font_size::least);
    Text& count = kit.label(counts, {}, font_size::least, Placement::centered(Vec2{font_size::body}));
    count.node().add<TextFitter>(TextFitter::Fit::width);
    return count;
}

// Makes a cell with two counts below the level's number and a mark for a win. Several parts are
// created late and then moved down among the siblings, because later siblings are drawn over
// earlier ones.
Node& make_counting_cell(const Kit& kit, Node& parent) {
    auto& cell = add_level_cell<ItemElementInPool>(kit, parent, Kind::button_levels);
    Node& face = cell._button->node();
    constexpr float rim = 7.0F;
    cell._blank_face = &create_rect(face, "blank", Placement::fill({rim, space::small, rim, rim})).node();
    // Slips the card in right below the number. With gloss 0, number 1, mark 2 and card 3, the
    // card moves to 1 and the number and the mark go up by one, so both stay visible on it.
    cell._blank_face->set_sibling_index(cell._text_level_index->node().sibling_index());
    kit.dress_as_card(*cell._blank_face);

    // Keeps the number clear of the band of counts at the bottom.
    rect_of(cell._text_level_index->node()).set_placement(Placement::fill({._bottom = space::large}));
    cell._counts = &kit.row(face, font_size::body, 4.0F);
    rect_of(*cell._counts).set_placement(Placement::bottom_band(font_size::body, space::medium));
    cell._text_levels_won = &add_count(kit, *cell._counts, "emoji_events");
    Kit::gap(*cell._counts, space::tiny);
    cell._text_levels_played = &add_count(kit, *cell._counts, "replay");

    Image& won = kit.picture(face, "art/ui/won.svg", mark_corner());
    // Both marks share one corner. Taking over the other's index puts the win beneath it, so the
    // next level to play stays on top.
    won.node().set_sibling_index(cell._next_to_play_mark->sibling_index());
    cell._won_mark = &won.node();
    return cell.node();
}

// Makes a cell that shows a result in place of the counts. The number gives up 60 at the bottom,
// the height of the star placed there.
Node& make_star_cell(const Kit& kit, Node& parent) {
    constexpr float star_size = 60.0F;
    auto& cell = add_level_cell<ItemElementInPoolWithStars>(kit, parent, Kind::button_tall);
    rect_of(cell._text_level_index->node()).set_placement(Placement::fill({._bottom = star_size}));
    cell._ui_level_result_control = &kit.result(cell._button->node(), star_size, 1);
    rect_of(cell._ui_level_result_control->node())
        .set_placement(Placement::at(anchors::bottom, {0.0F, space::large}, Vec2{star_size}));
    return cell.node();
}

// Here the button's node is itself the root of the cell, unlike in the level cells, which wrap
// theirs.
Node& make_chapter_cell(const Kit& kit, Node& parent) {
    Button& button = kit.button(parent, {._kind = Kind::button_tall, ._font_size = 54.0F});
    auto& cell = button.node().add<ItemElementPoolChapter>();
    cell._button = &button;
    cell._text_chapter_title = &Kit::label_of(button);
    cell._text_chapter_title->set_alignment(TextAlign::left);
    // The title starts 168 from the left, past the square that the chapter's number takes up.
    rect_of(cell._text_chapter_title->node())
        .set_placement(Placement::fill({chapter_height, 0.0F, space::large, 0.0F}));
    cell._text_chapter_number =
        &kit.label(button.node(), {}, 80.0F, Placement::at(anchors::left, {space::tiny, 0.0F}, Vec2{chapter_height}));
    cell._text_chapter_number->set_color(kit.palette()._accent);
    return button.node();
}

// Finds the largest number of levels that share a page in any mode, which sets the number of
// columns for all of them. Without modes the result is 0. Each mode needs its entry in the chapter
// infos, even if that holds no chapters, since at() throws otherwise.
int most_levels_on_a_page(const GameDefinition& game) {
    int most = 0;
    for (std::size_t mode = 0; mode < game._all_levels._levels_sequences.size(); ++mode) {
        const std::vector<ChapterInfo>& chapters = game._chapter_infos_for_game_modes.at(mode)._chapter_info_list;
        for (const ChapterInfo& chapter : chapters) {
            // Both indices are inclusive: a chapter from 0 to 11 has 12 levels.
            most = std::max(most, chapter._level_last_index - chapter._level_first_index + 1);
        }
        // A mode without chapters shows all its levels on one page.
        if (chapters.empty()) {
            most = std::max(most, static_cast<int>(game._all_levels._levels_sequences[mode]._levels_data.size()));
        }
    }
    return most;
}

ScrollGrid& add_grid(Node& parent, int columns, std::optional<float> cell_height, ObjectTemplate cell) {
    // Solves for the width at which the cells and the gaps between them fill the page exactly. Say
    // the page is 1000 and the gap 20: three columns give 1020 / 3 - 20 = 320, and 3 × 320 + 2 ×
    // 20 is 1000 again. Without a cell height the cells are square.
    const float width = (extent::page + space::medium) / static_cast<float>(columns) - space::medium;
    const GridDefinition grid{._cell_size = {width, cell_height.value_or(width)},
                              ._spacing = Vec2{space::medium},
                              ._padding = Padding::all(grid_margin),
                              ._columns = columns};
    // Sideways the grid grows by the same margin that its padding takes off inside, so the cells
    // still line up with the page.
    return create_rect(parent, "grid", Placement::fill({-grid_margin, -space::large, -grid_margin, 0.0F}))
        .node()
        .add<ScrollGrid>(grid, std::move(cell));
}

/// The tab in front is filled with its mode's colour, and the others are plain.
void add_tabs(const Kit& kit, Node& page, const GameDefinition& game, UIControlLevels& levels) {
    Node& row = kit.row(page, extent::icon_button, space::small);
    const std::size_t modes = game._all_levels._levels_sequences.size();
    // A single mode needs no choice, so the row is hidden. Its tab is built all the same, which
    // keeps _buttons_for_game_modes at one entry per mode, in order.
    row.set_active(modes > 1);
    for (std::size_t mode = 0; mode < modes; ++mode) {
        Button& tab = kit.button(
            row, {._id = fmt::format("levels/mode_{}", mode),
                  ._text = game._game_modes_description._game_mode_description_list.at(mode)._button_title,
                  ._action = [&levels, mode] { levels.button_levels_game_mode_change(static_cast<int>(mode)); },
                  ._kind = Kind::button_small,
                  ._placement = Placement::centered(Vec2{extent::icon_button}),
                  ._font_size = font_size::caption});
        Kit::fill_spare(tab.node());
        // Stores the mode's colour in the tab once. The handler below just switches its use on or
        // off, so until that first runs every tab is coloured.
        Kit::paint(tab, kit.mode_color(mode));
        levels._buttons_for_game_modes.push_back(&tab);
        // Runs in every tab for each change, so the tab that was in front turns plain by itself.
        // The ink is copied because the kit does not outlive the building of the window.
        levels._on_game_mode_shown.connect([&tab, mode, ink = kit.palette()._ink](GameMode shown) {
            UICustomizedElement& element = *tab.node().get<UICustomizedElement>();
            element._use_custom_color = to_index(shown) == mode;
            element.refresh(true);
            // Set after the refresh, so that this colour is the last one given to the label.
            Kit::label_of(tab).set_color(element._use_custom_color ? colors::white : ink);
        });
    }
}

void add_chapter_navigation(const Kit& kit, Node& page, UIControlLevels& levels) {
    Node& row = kit.row(page, extent::icon_button);
    levels._ui_chapters_navigation_panel = &row;
    levels._ui_button_chapter_back = &kit.icon_button(row, "levels/chapter_back", "chevron_left",
                                                      [&levels] { levels.pressed_button_chapter_back(); });
    Button& chapter = kit.button(row, {._id = "levels/chapters",
                                       ._action = [&levels] { levels.pressed_button_chapter_change(); },
                                       ._kind = Kind::button_small,
                                       ._placement = Placement::centered(Vec2{extent::icon_button})});
    Kit::fill_spare(chapter.node());
    // The button is made without a text; this pointer is how the chapter's title gets there.
    levels._ui_text_chapter = &Kit::label_of(chapter);
    levels._ui_button_chapter_next = &kit.icon_button(row, "levels/chapter_next", "chevron_right",
                                                      [&levels] { levels.pressed_button_chapter_next(); });
}

} // namespace

// Stores the window and its control in the shared components, then adds the header, the tabs, the
// chapter buttons and the grids from top to bottom. The kit is a local, so whatever runs later
// must hold a copy of it or of its values.
void build_levels_window(SceneContext& context) {
    const Kit kit{context};
    Node& window = kit.window("levels");
    auto& levels = window.add<UIControlLevels>(context._components);
    context._components._ui_control_levels = &levels;
    context._components._ui_controller->_window_levels = &window;

    if (context._game._features.is_support(Feature::build_flavor_ardrell)) {
        // Collects one label per level of the first mode, in the order of the levels, so that an
        // index fits both lists.
        for (const LevelData& level : context._game._all_levels._levels_sequences.at(0)._levels_data) {
            levels._first_mode_level_labels.push_back(board_size_label(level));
        }
    }
    levels._ui_window_top_title = &kit.header(window, {}, "levels/back", [&levels] { levels.button_levels_back(); });
    Node& page = kit.page(window);
    add_tabs(kit, page, context._game, levels);
    add_chapter_navigation(kit, page, levels);

    // Both grids fill this one node and so lie over each other, the chapters in front.
    Node& grids = create_rect(page, "grids", Placement::centered(Vec2{extent::page})).node();
    Kit::fill_spare(grids);
    const bool has_stars = context._game._features.is_support(Feature::feature_levels_with_stars);
    // 12 levels on the largest page still give three columns, and 13 give four.
    const int columns = most_levels_on_a_page(context._game) > few_levels ? 4 : 3;
    // The two makers have the same signature, so either can be bound. The binding keeps its own
    // copy of the kit for cells made after this function returns.
    levels._ui_levels_pooled_grid_controller =
        &add_grid(grids, columns, std::nullopt, std::bind_front(has_stars ? make_star_cell : make_counting_cell, kit));
    levels._ui_chapters_pooled_grid_controller =
        &add_grid(grids, 1, chapter_height, std::bind_front(make_chapter_cell, kit));
}

} // namespace tw
