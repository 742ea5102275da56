#pragma once

#include "engine/color.h"
#include "engine/math.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class BoardLogicalState;
class BoxCollider;
class LevelInfo;
class ShapeRenderer;
class Text;
struct Components;

struct BoardTextDefinition {
    /// These three are on the story's node or below it.
    Text& _text_for_board;
    BoxCollider& _text_box_collider;
    ShapeRenderer& _page;
    /// The font and the text style that the words' markup names.
    std::string _font_to_use;
    std::string _material;
};

/// The story above a crossword. Each gap in it shows the letters that now lie in its word's cells, in that word's
/// colour, and is a link to those cells. Its node is active only while a board with a story is in play.
class BoardText final : public Component {
public:
    struct InfoForWord {
        std::string _word;
        /// Two digits.
        std::string _index_as_string;
        IVec2 _start_position{0};
        Color _color;
        bool _is_horizontal = true;

        [[nodiscard]] IVec2 step() const { return _is_horizontal ? IVec2{1, 0} : IVec2{0, 1}; }
        [[nodiscard]] std::string link() const { return "word_" + _index_as_string; }
    };

    /// On the reference screen. The board stands below it.
    static constexpr Vec2 page_size{1030.0F, 420.0F};

    BoardText(Components& components, BoardTextDefinition definition);

    /// False when the level has no story. Also false, after logging why, when a word's data is bad: the words read
    /// until then are shown.
    bool board_created(const LevelInfo& info, const BoardLogicalState& board);
    void board_mirror(const BoardLogicalState& board) const;
    void board_cleared();

    [[nodiscard]] Text& text() const { return _definition._text_for_board; }
    /// Null for an unknown link.
    [[nodiscard]] const InfoForWord* map_word_link_get(std::string_view word_link) const;
    /// On the reference screen, or on the present one.
    [[nodiscard]] Vec2 size_in_pixels(bool is_default) const;
    /// Hangs the page under the top of the interface, as the camera stands now.
    void position_text(float screen_in_default_pixels_reserved_above) const;

private:
    [[nodiscard]] bool read_words(const LevelInfo& info);
    [[nodiscard]] InfoForWord read_word(const LevelInfo& info, int index) const;
    [[nodiscard]] std::string markup_of(const InfoForWord& word, const BoardLogicalState& board) const;

    Components& _components;
    BoardTextDefinition _definition;
    std::string _text_original;
    std::vector<InfoForWord> _words_info_list;
};

} // namespace tw
