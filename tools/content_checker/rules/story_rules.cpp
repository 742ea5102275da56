/*
 * Checks levels in which a grid of words and a text with gaps must agree. For each level,
 * check_grid() looks at the tiles, then check_words_and_text() collects the words that stand in
 * the grid and strikes them off against the numbered entries in the level's info. On the way it
 * turns each word's mark in the text into a gap, so that count_lines() can estimate at the end
 * whether the text fits the page.
 */
#include "board/story/board_text.h"
#include "content_checker/rules/board_survey.h"
#include "content_checker/rules/rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace tw {

namespace {

/// A comfortable size for the story's font, in reference pixels.
constexpr float comfortable_em = 40.0F;
/// The story's page in ems. Its margins leave room for eight lines.
constexpr float panel_width = BoardText::page_size.x / comfortable_em;
constexpr int panel_lines = 8;
/// A generous mean for the story's font.
constexpr float letter_width = 0.55F;
constexpr float gap_letter_width = 0.9F;

/// A word as the level's info has to give it.
struct Entry {
    std::string _word;
    std::string _position;
    std::string _direction;

    bool operator==(const Entry&) const = default;
};

// The grid test comes first because callers step past the edge on purpose, both when reading a
// word to its end and when looking before its start.
bool has_letter(const BoardLogicalState& board, IVec2 cell) {
    return board.is_on_grid(cell) && TileState::tile_value_is_letter(board.board_get_tile(cell));
}

// Tries every cell as the start of a word to the right and of one downwards.
std::vector<Entry> words_in_grid(const BoardLogicalState& board) {
    std::vector<Entry> entries;
    for (const IVec2& start : board.all_positions()) {
        for (const MoveDirection direction : {MoveDirection::right, MoveDirection::down}) {
            const IVec2 step = cell_offset(direction);
            std::string word;
            for (IVec2 cell = start; has_letter(board, cell); cell += step) {
                word += board.board_get_tile(cell)->_tile_value;
            }
            // A run counts only from its first letter: in a row holding "cat", the start at "a"
            // yields "at" but is dropped because "c" stands before it. Runs of one letter are
            // dropped too, as a letter of an across word often has nothing below it.
            if (word.size() > 1 && !has_letter(board, start - step)) {
                entries.push_back(
                    {word, fmt::format("{},{}", start.x, start.y), direction == MoveDirection::right ? "h" : "v"});
            }
        }
    }
    return entries;
}

// A missing key gives an empty string, so callers report it as an ordinary mismatch.
std::string info_value(const CheckedLevel& level, std::string_view key) {
    const BoardInfoEntry* entry = level._data.board_data->info_get_first_by_key(key);
    return entry != nullptr ? entry->_value : std::string{};
}

void check_grid(GameCheck& check, const CheckedLevel& level) {
    const BoardLogicalState& board = level._board;
    const auto is_letter = [](const TileState& tile) { return tile.tile_value_is_letter(); };
    check.expect(count_tiles(board, is_letter) == count_playing_cells(board), level, "only letters and holes");

    // A letter without neighbours forms no word, so words_in_grid() would pass over it silently.
    const auto is_lone_letter = [&board](const TileState& tile) {
        return tile.tile_value_is_letter() &&
               std::none_of(move_directions_without_stay_list.begin(), move_directions_without_stay_list.end(),
                            [&](MoveDirection to) { return has_letter(board, tile._tile_position + cell_offset(to)); });
    };
    check.expect(count_tiles(board, is_lone_letter) == 0, level, "no lone letter");
}

/// Wraps the text with estimated widths. The letters of gaps are given as underscores.
int count_lines(std::string_view text) {
    int lines = 1;
    float line = 0.0F;
    float word = 0.0F;
    for (const char letter : text) {
        if (letter == '\n') {
            ++lines;
            line = 0.0F;
            word = 0.0F;
            continue;
        }
        const float width = letter == '_' ? gap_letter_width : letter_width;
        // Holds the width since the last space, which is what moves to the next line when the
        // current one overflows. If four plain letters of a word have been read by then, the new
        // line starts at 4 * 0.55 = 2.2 ems.
        word = letter == ' ' ? 0.0F : word + width;
        line += width;
        if (line > panel_width) {
            ++lines;
            line = word;
        }
    }
    return lines;
}

/// Shows a word's marks as the empty gap that the player first sees.
void replace_marks(std::string& text, const std::string& mark, std::size_t letters) {
    // For the word "cat" at index 3, "#03#cat#" becomes a space and three underscores. The
    // replacement holds no '#', so searching on from the same place cannot find it again.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), " " + std::string(letters, '_'));
    }
}

void check_words_and_text(GameCheck& check, const CheckedLevel& level) {
    std::vector<Entry> unlisted = words_in_grid(level._board);
    const std::size_t amount = unlisted.size();
    // The number of words found in the grid, not the stated one, drives the loop below.
    check.expect(info_value(level, "words_amount") == std::to_string(amount), level,
                 fmt::format("words_amount: {}", amount));

    std::string text = info_value(level, "text");
    for (std::size_t index = 0; index < amount; ++index) {
        const Entry entry{info_value(level, fmt::format("word_{:02}", index)),
                          info_value(level, fmt::format("word_position_{:02}", index)),
                          info_value(level, fmt::format("word_direction_{:02}", index)) == "h" ? "h" : "v"};
        // A match is removed, so an entry given twice fails the second time. As the loop runs once
        // per grid word, a full set of matches also means that no word of the grid is left out.
        check.expect(std::erase(unlisted, entry) == 1, level,
                     fmt::format("word {:02} to stand in the grid at its position and in its direction", index));

        const std::string mark = fmt::format("#{:02}#{}#", index, entry._word);
        check.expect(text.find(mark) != std::string::npos, level, fmt::format("{} in the text", mark));
        // Has to be asked before the mark is replaced, since replace_marks() puts a space there
        // itself.
        check.expect(text.find(" " + mark) == std::string::npos, level,
                     fmt::format("no space before {}, since the game adds one", mark));
        replace_marks(text, mark, entry._word.size());
    }
    // The loop has replaced the marks of the listed words, so a '#' still here belongs to none of
    // them.
    check.expect(text.find('#') == std::string::npos, level, "no mark in the text but those of the grid's words");
    check.expect(count_lines(text) <= panel_lines, level, fmt::format("a text of at most {} lines", panel_lines));
}

} // namespace

void check_story(GameCheck& check) {
    if (!check.has(Feature::feature_pellamy) || !check.has(Feature::feature_board)) {
        return;
    }
    for (const CheckedLevel& level : check.levels()) {
        // The key may occur several times; one value of "text" is enough.
        const std::vector<std::string> types = level._data.board_data->info_get_all_values_by_key("board_type");
        check.expect(std::find(types.begin(), types.end(), "text") != types.end(), level, "board_type: text");
        check_grid(check, level);
        check_words_and_text(check, level);
    }
}

} // namespace tw
