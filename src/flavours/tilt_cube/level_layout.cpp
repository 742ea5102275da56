/*
 * Turns the text of one level into platforms in world units, and answers which platform lies next
 * to another. The style and the camera come first, since the camera's direction decides where the
 * cells of the map land; then the rows are read from top to bottom, and each word that is not thin
 * air becomes one platform. A missing entry or a malformed platform throws a ContentError.
 */
#include "flavours/tilt_cube/level_layout.h"

#include "core/catalogue/all_levels.h"
#include "engine/content.h"

#include <charconv>
#include <fmt/format.h>
#include <sstream>

namespace tw {

namespace {

constexpr Vec3 first_cell{0.5F, 0.0F, 0.5F};

class LayoutReader {
public:
    explicit LayoutReader(const LevelTemplate& level) : _level(level), _line(level._first_line - 1) {}

    LevelLayout read() {
        _layout._style = value_of("style");
        _layout._screen_bottom_right_in_world = read_camera();
        std::istringstream lines{_level._text};
        for (std::string line; std::getline(lines, line);) {
            ++_line;
            if (line.starts_with('|')) {
                read_row(line);
            }
        }
        // The counts concern the whole level, so the error points back at the line before its
        // text.
        if (_starts != 1 || _targets != 1) {
            _line = _level._first_line - 1;
            fail("exactly one cube and one target");
        }
        return _layout;
    }

private:
    [[noreturn]] void fail(std::string_view expected) const {
        throw ContentError(fmt::format("{}:{}: expected {}", _level._file, _line, expected));
    }

    [[nodiscard]] std::string value_of(std::string_view key) const {
        const BoardInfoEntry* entry = _level.info_get_first_by_key(key);
        if (entry == nullptr) {
            fail(fmt::format("a line `{}: ...` below this heading", key));
        }
        return entry->_value;
    }

    [[nodiscard]] Vec3 read_camera() const {
        const std::string written = value_of("camera");
        Vec3 bottom_right{0.0F, 0.0F, -1.0F};
        // The names stand in the order in which the bottom right turns from one to the next, so
        // south_west is reached after two turns; another order would turn the maps.
        for (const std::string_view name : {"north_east", "south_east", "south_west", "north_west"}) {
            if (written == name) {
                return bottom_right;
            }
            bottom_right = world_step(TiltDirection::left_bottom, bottom_right);
        }
        fail("the camera north_east, south_east, south_west or north_west");
    }

    void read_row(const std::string& line) {
        const Vec3 right = _layout._screen_bottom_right_in_world;
        // Row and column are steps along the two screen diagonals: with the camera north_east, the
        // third word of the first row lies at z 0.5 - 2 = -1.5.
        Vec3 cell = first_cell + world_step(TiltDirection::left_bottom, right) * static_cast<float>(_rows++);
        // With a lone opening bar rfind gives 0, and 0 - 1 wraps round to the largest count, so
        // the row is read to its end.
        std::istringstream words{line.substr(1, line.rfind('|') - 1)};
        for (std::string word; words >> word; cell += right) {
            if (word != ".") {
                read_platform(word, cell);
            }
        }
    }

    void read_platform(std::string_view word, Vec3 cell) {
        int height = 0;
        // Splits `0hd` into the height 0 and the marks `hd`. from_chars takes a minus sign, hence
        // the check for a negative height.
        const auto [marks_begin, error] = std::from_chars(word.data(), word.data() + word.size(), height);
        const std::string_view marks{marks_begin, word.data() + word.size()};
        if (error != std::errc{} || height < 0 || marks.find_first_not_of("ctsdh") != std::string_view::npos) {
            fail(fmt::format("`.`, or a height and any of c t s d h, not \"{}\"", word));
        }
        const auto has = [marks](char mark) { return marks.find(mark) != std::string_view::npos; };
        if (has('c')) {
            _layout._start = _layout._platforms.size();
            ++_starts;
        }
        if (has('t')) {
            _layout._target = _layout._platforms.size();
            ++_targets;
        }
        const LootKind other_loot = has('d') ? LootKind::diamond : LootKind::none;
        _layout._platforms.push_back(
            {{cell.x, static_cast<float>(height), cell.z}, has('s') ? LootKind::star : other_loot, has('h')});
    }

    const LevelTemplate& _level;
    int _line;
    int _rows = 0;
    int _starts = 0;
    int _targets = 0;
    LevelLayout _layout;
};

} // namespace

LevelLayout LevelLayout::read(const LevelTemplate& level) {
    return LayoutReader{level}.read();
}

std::optional<std::size_t> LevelLayout::neighbour(std::size_t platform, TiltDirection direction) const {
    const Vec3 column = _platforms[platform]._top + world_step(direction, _screen_bottom_right_in_world);
    // The exact comparison relies on steps of whole numbers, since halves then add up without
    // rounding.
    for (std::size_t index = 0; index < _platforms.size(); ++index) {
        if (_platforms[index]._top.x == column.x && _platforms[index]._top.z == column.z) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace tw
