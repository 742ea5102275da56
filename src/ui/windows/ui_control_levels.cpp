/*
 * Runs the level window, which shows either the levels of one game mode or the list of its
 * chapters. Choosing a mode, turning a chapter or picking one from the list all end in
 * `levels_content_populate_pooled`, which works out a range of level ids and lets the grid fill
 * its cells from it. `_current_game_mode` decides which chapters, progress and next level are
 * read, and `_last_chapter_index` remembers the chapter last shown. A click on a level goes to the
 * gameplay manager, whose callback leads to the game window.
 */
#include "ui/windows/ui_control_levels.h"

#include "core/catalogue/all_levels.h"
#include "core/components.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/levels_manager.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_grid.h"
#include "ui/theming/ui_customized_element.h"
#include "ui/windows/level_cells.h"
#include "ui/windows/ui_controller.h"

#include <algorithm>
#include <utility>

namespace tw {

// Without `is_force_update` a repeated mode is ignored, which also keeps the chapter being viewed.
// The mode must be stored before the rest, since `chapters()` and `next_level_to_play()` read it.
void UIControlLevels::init_levels_content(bool is_force_update, GameMode game_mode) {
    if (!is_force_update && game_mode == _current_game_mode) {
        return;
    }
    // A game with fewer modes has no list for the last played mode of a fresh or foreign save.
    _current_game_mode = to_index(game_mode) < _buttons_for_game_modes.size() ? game_mode : GameMode::GAME_MODE_FIRST;
    _on_game_mode_shown.emit(_current_game_mode);
    show_grid(false);
    _ui_chapters_navigation_panel->set_active(!chapters()._chapter_info_list.empty());
    levels_content_populate_pooled(0, false);
}

// Storing the index before populating with offset 0 makes `turn_to_chapter` land exactly on the
// chosen chapter.
void UIControlLevels::chapters_select(int chapter_selected) {
    show_grid(false);
    _last_chapter_index = chapter_selected;
    levels_content_populate_pooled(0, true);
}

void UIControlLevels::chapters_show_all() {
    show_grid(true);
    chapters_content_populate_pooled();
}

// Call it before populating: it enables both arrows for levels, and `turn_to_chapter` then
// disables the one that has nowhere to go.
void UIControlLevels::show_grid(bool is_chapters) {
    _is_showing_chapters = is_chapters;
    _ui_window_top_title->set_text(std::string{is_chapters ? _title_chapters : _title_levels});
    _ui_button_chapter_back->set_interactable(!is_chapters);
    _ui_button_chapter_next->set_interactable(!is_chapters);
    _ui_levels_pooled_grid_controller->node().set_active(!is_chapters);
    _ui_chapters_pooled_grid_controller->node().set_active(is_chapters);
}

void UIControlLevels::levels_content_populate_pooled(int chapter_offset, bool is_chapter_changed) {
    const LevelRange range = turn_to_chapter(chapter_offset, is_chapter_changed);
    _ui_levels_pooled_grid_controller->set_items(
        range._count, [this, range](Node& cell, int index) { fill_level_cell(cell, range._first + index); });
}

// Starts from the chapter last shown if `is_chapter_changed` is set, otherwise from the one
// holding the next level to play, and then adds the offset. The result is clamped: with three
// chapters, one step on from index 2 stays at 2.
UIControlLevels::LevelRange UIControlLevels::turn_to_chapter(int chapter_offset, bool is_chapter_changed) {
    const int chapter_in_play = chapters().find_chapter_by_level(next_level_to_play());
    // No chapter holds the next level, as in a mode without chapters, so all levels of the mode
    // are listed from id 0.
    if (chapter_in_play < 0) {
        const auto amount = _components._gameplay_manager->from_ui_callback_get_levels_amount(_current_game_mode);
        return {0, static_cast<int>(amount)};
    }
    const std::vector<ChapterInfo>& list = chapters()._chapter_info_list;
    const int last = static_cast<int>(list.size()) - 1;
    const int from = is_chapter_changed ? _last_chapter_index : chapter_in_play;
    _last_chapter_index = std::clamp(from + chapter_offset, 0, last);
    _ui_button_chapter_back->set_interactable(_last_chapter_index > 0);
    _ui_button_chapter_next->set_interactable(_last_chapter_index < last);

    const ChapterInfo& chapter = list[_last_chapter_index];
    _ui_text_chapter->set_text(chapter._title);
    // The last index is inclusive, hence the 1: levels 10 to 19 give a count of 10.
    return {chapter._level_first_index, chapter._level_last_index - chapter._level_first_index + 1};
}

// Builds the row from the mode's tab colour, the saved score and the label. A level without a
// score keeps the zeros of the defaults.
void UIControlLevels::fill_level_cell(Node& cell, int level_id) {
    const GameMode mode = _current_game_mode;
    const Button& tab = *_buttons_for_game_modes.at(to_index(mode));
    // The click captures the mode by value, so it opens the level of the mode that the cell was
    // filled for.
    LevelDataPooled row{._level_index = level_id + 1,
                        ._is_next_to_play = level_id == next_level_to_play(),
                        ._color = tab.node().get<UICustomizedElement>()->_custom_color,
                        ._action_on_click = [this, mode, level_id] { button_level_change(mode, level_id); }};
    const GameStateByGameModeSave& progress = _components._persistent_data_controller->get_game_mode_save(mode);
    if (const LevelScore* score = progress.find_level_score(level_id)) {
        row._levels_won = score->_play_victories;
        row._levels_played = score->_play_attempts;
        row._result = score->_victory_with_maximum_result._result;
    }
    // Only the first mode has labels, and a level past their end keeps an empty one, which makes
    // the cell show its number.
    if (mode == GameMode::GAME_MODE_FIRST && std::cmp_less(level_id, _first_mode_level_labels.size())) {
        row._label = _first_mode_level_labels[static_cast<std::size_t>(level_id)];
    }
    cell.get<LevelCell>()->fill(row);
}

void UIControlLevels::chapters_content_populate_pooled() {
    const std::vector<ChapterInfo>& list = chapters()._chapter_info_list;
    if (list.empty()) {
        return;
    }
    // A chapter picked here would have no effect, because `turn_to_chapter` lists the whole mode
    // in this case.
    if (chapters().find_chapter_by_level(next_level_to_play()) < 0) {
        log::error("Trying to show impossible chapters.");
        return;
    }
    // The callback refers to the levels manager's own list, which must stay alive and unchanged
    // while the grid can still fill cells.
    _ui_chapters_pooled_grid_controller->set_items(static_cast<int>(list.size()), [this, &list](Node& cell, int index) {
        cell.get<ItemElementPoolChapter>()->fill(
            {index + 1, list[index]._title, std::bind_front(&UIControlLevels::chapters_select, this, index)});
    });
}

void UIControlLevels::button_levels_game_mode_change(int game_mode) {
    play_click();
    init_levels_content(false, static_cast<GameMode>(game_mode));
}

void UIControlLevels::button_levels_back() {
    play_click();
    _components._ui_controller->windows_transition(UIWindowName::levels, UIWindowName::main);
}

// The window doesn't change here but in the callback, according to the ads loading status it
// receives.
void UIControlLevels::button_level_change(GameMode game_mode, int level_id) {
    play_click();
    _components._gameplay_manager->from_ui_callback_level_choose(
        std::bind_front(&UIControlLevels::callback_from_init_levels_content, this), game_mode, level_id);
}

void UIControlLevels::pressed_button_chapter_back() {
    play_click();
    levels_content_populate_pooled(-1, true);
}

void UIControlLevels::pressed_button_chapter_next() {
    play_click();
    levels_content_populate_pooled(1, true);
}

// Toggles between the two lists. Leaving the chapter list this way returns to the chapter last
// shown, not to the one in play.
void UIControlLevels::pressed_button_chapter_change() {
    play_click();
    if (_is_showing_chapters) {
        chapters_select(_last_chapter_index);
    } else {
        chapters_show_all();
    }
}

void UIControlLevels::callback_from_init_levels_content(const AdsLoadingStatus& status) {
    _components._ui_controller->windows_transitions_according_ads_loading_status(status, UIWindowName::levels,
                                                                                 UIWindowName::game);
}

const ChapterInfosForGameMode& UIControlLevels::chapters() const {
    return _components._levels_manager->chapter_infos_for_game_modes().at(to_index(_current_game_mode));
}

int UIControlLevels::next_level_to_play() const {
    return _components._gameplay_manager->get_next_level_to_play(_current_game_mode);
}

} // namespace tw
