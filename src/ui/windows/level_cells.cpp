/*
 * Writes level and chapter records into recycled list cells. The base `fill` sets what all level
 * cells share, the number or label, the mark and the click, and the two derived versions call it
 * before adding counts or stars. A cell may have shown another row before, so each fill sets every
 * part anew, including those that are to be hidden.
 */
#include "ui/windows/level_cells.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/game/ui_level_result_control.h"
#include "ui/theming/ui_customized_element.h"

namespace tw {

namespace {

// Old listeners go first, or a recycled cell would also run the action of its former row. An empty
// action leaves the button without any listener.
void rebind(Button& button, std::string id, const Callback& action) {
    button.set_id(std::move(id));
    button._on_click.disconnect_all();
    if (action) {
        button._on_click.connect(action);
    }
}

} // namespace

void LevelCell::fill(const LevelDataPooled& row) {
    _text_level_index->set_text(row._label.empty() ? std::to_string(row._level_index) : row._label);
    _next_to_play_mark->set_active(row._is_next_to_play);
    // The id counts from 0 while the index counts from 1: level 1 becomes "levels/level_0".
    rebind(*_button, fmt::format("levels/level_{}", row._level_index - 1), row._action_on_click);
}

void ItemElementInPool::fill(const LevelDataPooled& row) {
    LevelCell::fill(row);
    _text_levels_won->set_text(std::to_string(row._levels_won));
    _text_levels_played->set_text(std::to_string(row._levels_played));
    const bool is_won = row._levels_won > 0;
    _won_mark->set_active(is_won);
    _blank_face->set_active(!is_won);
    // White reads on a won cell's coloured face, while the blank face needs the mode's colour.
    const Color legible = is_won ? colors::white : row._color;
    _text_level_index->set_color(legible);
    for (Text* text : _counts->get_all_in_children<Text>()) {
        text->set_color(legible);
    }

    UICustomizedElement& element = *_button->node().get<UICustomizedElement>();
    element._use_custom_color = true;
    element._custom_color = row._color;
    element.refresh(true);
}

void ItemElementInPoolWithStars::fill(const LevelDataPooled& row) {
    LevelCell::fill(row);
    _ui_level_result_control->show_results(row._result);
}

void ItemElementPoolChapter::fill(const DataPooledChapter& row) {
    _text_chapter_number->set_text(fmt::format("{}.", row._chapter_index));
    _text_chapter_title->set_text(row._title);
    rebind(*_button, fmt::format("levels/chapter_{}", row._chapter_index - 1), row._action_on_click);
}

} // namespace tw
