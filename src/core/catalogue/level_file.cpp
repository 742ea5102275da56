/*
 * Parses the text of a level file into levels and chapter ranges. parse_level_file() feeds it line
 * by line to a LevelFileReader, which collects the open level in _level and converts it when the
 * next heading or the end arrives. Chapter ranges come from the count of finished levels, so a
 * level has to be finished before a chapter is opened. Bad input throws ContentError with the file
 * and line. parse_board() takes the same path for a single board.
 */
#include "core/catalogue/level_file.h"

#include "engine/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace tw {

namespace {

constexpr std::string_view blanks = " \t\r";
constexpr std::string_view scenarios_key = "scenarios";
constexpr char frame_bar = '|';

std::string_view trim(std::string_view text) {
    // For blank text the search gives npos, and min() limits the removal to the whole text. In the
    // next line npos + 1 then wraps to 0, which yields an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string> split_words(std::string_view text) {
    std::vector<std::string> words;
    // The text is trimmed before each round, so it starts with a word. The step cuts off the word
    // just added and the blanks after it.
    for (text = trim(text); !text.empty(); text = trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(blanks)));
    }
    return words;
}

/// What follows `keyword` on a line that starts with it.
std::optional<std::string_view> after_keyword(std::string_view line, std::string_view keyword) {
    // The whole first word is compared, so `levels` does not count as `level`. On an indented line
    // that word is empty, so headings must start in the first column.
    if (line.substr(0, line.find_first_of(blanks)) != keyword) {
        return std::nullopt;
    }
    return trim(line.substr(keyword.size()));
}

std::string with_line_breaks(std::string_view written) {
    std::string text{written};
    // Searching on from the same position is enough, since the line break put there cannot begin
    // another match.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

std::string cell_text(const std::string& written) {
    if (written == ".") {
        return {};
    }
    if (written == "@") {
        return "spawn";
    }
    // `*a` becomes `immovable_a`, while a lone `*` stays as it is.
    return written.size() > 1 && written.starts_with('*') ? "immovable_" + written.substr(1) : written;
}

/// Takes a level file line by line.
class LevelFileReader {
public:
    LevelFileReader(std::string file, LevelKind kind) : _file(std::move(file)), _kind(kind) {}

    void read(std::string_view line) {
        ++_line;
        if (const auto title = after_keyword(line, "chapter")) {
            // Comes first because start_chapter() takes the level count as the chapter's first
            // index, and the open level is not counted yet.
            finish_level();
            start_chapter(*title);
        } else if (after_keyword(line, "level")) {
            finish_level();
            _level = Level{._heading_line = _line};
        } else if (_level) {
            read_level_line(line);
        } else if (!is_blank_or_comment(line)) {
            fail(_line, "a line that starts with `level` or `chapter`");
        }
    }

    LevelFile finish() {
        finish_level();
        require_level_in_chapter();
        if (_result._sequence._levels_data.empty()) {
            fail(_line, "at least one level");
        }
        // The result is moved out, so the reader is of no use after this.
        return std::move(_result);
    }

private:
    struct Level {
        int _heading_line = 0;
        std::string _text;
        std::vector<BoardInfoEntry> _info;
        std::vector<std::vector<std::string>> _rows;
        /// Whether an indented line would continue the last value.
        bool _is_in_value = false;
    };

    [[noreturn]] void fail(int line, std::string_view expected) const {
        throw ContentError(fmt::format("{}:{}: expected {}", _file, line, expected));
    }

    static bool is_blank_or_comment(std::string_view line) { return trim(line).empty() || line.starts_with('#'); }

    [[nodiscard]] int level_count() const { return static_cast<int>(_result._sequence._levels_data.size()); }

    void require_level_in_chapter() const {
        const std::vector<ChapterInfo>& chapters = _result._chapters._chapter_info_list;
        // A chapter opened after 3 levels has the first index 3, which equals the count until a
        // fourth level is finished. Equality therefore means that the chapter is still empty.
        if (!chapters.empty() && chapters.back()._level_first_index == level_count()) {
            fail(_line, fmt::format("a level in the chapter \"{}\"", chapters.back()._title));
        }
    }

    void start_chapter(std::string_view title) {
        require_level_in_chapter();
        if (title.empty()) {
            fail(_line, "the chapter's title");
        }
        // The last index is provisional until finish_level() sets it.
        _result._chapters._chapter_info_list.push_back({std::string{title}, level_count(), level_count()});
    }

    void read_level_line(std::string_view line) {
        _level->_text.append(line).push_back('\n');
        // Cleared on every line and set again only by a key or a continuation, so a blank line, a
        // comment or a row ends the value.
        const bool was_in_value = std::exchange(_level->_is_in_value, false);
        if (is_blank_or_comment(line)) {
            return;
        }

        const std::string_view content = trim(line);
        // This is npos if the line has key characters only, which the comparison with the size
        // below turns away.
        const std::size_t key_end = content.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_");
        if (content.starts_with(frame_bar)) {
            read_row(content);
        } else if (was_in_value && !line.starts_with(content)) {
            // Tested before the key pattern, so an indented `b: 2` below `a: 1` continues the
            // value, giving `1 b: 2`, and starts no new entry.
            _level->_info.back()._value += " " + with_line_breaks(content);
            _level->_is_in_value = true;
        } else if (key_end > 0 && key_end < content.size() && content[key_end] == ':') {
            _level->_info.push_back(
                {std::string{content.substr(0, key_end)}, with_line_breaks(trim(content.substr(key_end + 1)))});
            _level->_is_in_value = true;
        } else if (_kind == LevelKind::board) {
            // In a flavour level such a line is no error; it remains available in _text.
            fail(_line, "a row between bars, or `key: value`");
        }
    }

    void read_row(std::string_view content) {
        if (_kind != LevelKind::board) {
            return;
        }
        // The length test keeps a lone bar from serving as both ends of the row.
        if (content.size() < 2 || !content.ends_with(frame_bar)) {
            fail(_line, "a bar at the end of the row");
        }
        std::vector<std::string> cells = split_words(content.substr(1, content.size() - 2));
        if (cells.empty()) {
            fail(_line, "cells between the bars");
        }
        if (!_level->_rows.empty() && cells.size() != _level->_rows.front().size()) {
            fail(_line,
                 fmt::format("{} cells as in the first row, not {}", _level->_rows.front().size(), cells.size()));
        }
        _level->_rows.push_back(std::move(cells));
    }

    [[nodiscard]] std::shared_ptr<const BoardDataForLevel> make_board(const Level& level) const {
        if (level._rows.empty()) {
            fail(level._heading_line, "rows between bars below this heading");
        }
        auto board = std::make_shared<BoardDataForLevel>();
        board->_board_info = level._info;
        // The frame adds a cell on each side: 3 rows of 4 cells make a board of 5 by 6. Every cell
        // starts as `border`, and the loop overwrites the inner ones, shifted by 1.
        board->_vertical_size = static_cast<int>(level._rows.size()) + 2;
        board->_horizontal_size = static_cast<int>(level._rows.front().size()) + 2;
        board->_board_data.assign(static_cast<std::size_t>(board->_vertical_size) * board->_horizontal_size, "border");
        for (int row = 0; row < std::ssize(level._rows); ++row) {
            for (int column = 0; column < std::ssize(level._rows[row]); ++column) {
                board->set_cell(row + 1, column + 1, cell_text(level._rows[row][column]));
            }
        }
        return board;
    }

    void finish_level() {
        if (!_level) {
            return;
        }
        // Emptying _level makes a second call return early, so every heading and finish() can call
        // this freely.
        const Level level = *std::exchange(_level, std::nullopt);
        LevelData data{._source = fmt::format("{}:{}", _file, level._heading_line)};
        const LevelInfo info{level._info};
        // Only the first entry with this key counts; without one the list stays empty.
        if (const BoardInfoEntry* scenarios = info.info_get_first_by_key(scenarios_key)) {
            data.scenarios = split_words(scenarios->_value);
        }
        if (_kind == LevelKind::board) {
            data.board_data = make_board(level);
        } else {
            data._level_template =
                std::make_shared<LevelTemplate>(LevelTemplate{info, level._text, _file, level._heading_line + 1});
        }

        if (!_result._chapters._chapter_info_list.empty()) {
            // The level is not yet in the list, so the count is its own index.
            _result._chapters._chapter_info_list.back()._level_last_index = level_count();
        }
        _result._sequence._levels_data.push_back(std::move(data));
    }

    std::string _file;
    LevelKind _kind;
    int _line = 0;
    std::optional<Level> _level;
    LevelFile _result;
};

} // namespace

LevelFile parse_level_file(std::string_view text, const std::string& file, LevelKind kind) {
    LevelFileReader reader{file, kind};
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        reader.read(line);
        // The extra 1 skips the line break. The last line may have none, and min() then stops at
        // the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return reader.finish();
}

BoardDataForLevel parse_board(std::string_view lines) {
    const LevelFile file = parse_level_file(fmt::format("level\n{}", lines), "board", LevelKind::board);
    // front() exists because the reader throws when there is no level. The board is shared as
    // const, so the caller gets a copy.
    return *file._sequence._levels_data.front().board_data;
}

} // namespace tw
