#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/signal.h"

#include <cstdint>
#include <string>

namespace tw {

class Button;
class Text;
class UILevelResultControl;

/// What a cell of the level list shows.
struct LevelDataPooled {
    /// Counted from 1.
    int _level_index = 1;
    /// Shown in place of the index when there is one.
    std::string _label;
    std::uint32_t _levels_won = 0;
    std::uint32_t _levels_played = 0;
    /// The best so far.
    int _result = 0;
    bool _is_next_to_play = false;
    /// The game mode's.
    Color _color;
    Callback _action_on_click;
};

/// A recycled cell of the level list. Its button has a themed element.
class LevelCell : public Component {
public:
    virtual void fill(const LevelDataPooled& row);

    Button* _button = nullptr;
    Text* _text_level_index = nullptr;
    Node* _next_to_play_mark = nullptr;
};

/// A level with its counts of victories and attempts, in the game mode's colour. Until it is won only its rim is.
class ItemElementInPool final : public LevelCell {
public:
    void fill(const LevelDataPooled& row) override;

    Text* _text_levels_won = nullptr;
    Text* _text_levels_played = nullptr;
    Node* _won_mark = nullptr;
    Node* _blank_face = nullptr;
    /// Holds the counts and their icons.
    Node* _counts = nullptr;
};

/// A level with the stars of its best result.
class ItemElementInPoolWithStars final : public LevelCell {
public:
    void fill(const LevelDataPooled& row) override;

    UILevelResultControl* _ui_level_result_control = nullptr;
};

struct DataPooledChapter {
    /// Counted from 1.
    int _chapter_index = 1;
    std::string _title;
    Callback _action_on_click;
};

/// A recycled cell of the chapter list.
class ItemElementPoolChapter final : public Component {
public:
    void fill(const DataPooledChapter& row);

    Button* _button = nullptr;
    Text* _text_chapter_number = nullptr;
    Text* _text_chapter_title = nullptr;
};

} // namespace tw
