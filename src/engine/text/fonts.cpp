/*
 * Answers questions about font and icon names, and turns an icon's name into its UTF-8 character
 * by searching a text file that is read once and kept.
 */
#include "engine/text/fonts.h"

#include "engine/content.h"
#include "engine/glyphs/font_files.h"
#include "engine/log.h"
#include "engine/utf8.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace tw {
namespace {

std::optional<char32_t> find_icon(std::string_view name) {
    // The added newline lets the first line match like the others. With the space after the name,
    // "arrow" does not find "arrow_back". A line "sun e001" gives U+E001.
    static const std::string lines = '\n' + read_content_file(ContentFolders::common().require(icon_names_file));
    const std::string start = fmt::format("\n{} ", name);
    const std::size_t place = lines.find(start);
    if (place == std::string::npos) {
        return std::nullopt;
    }
    unsigned code_point = 0;
    std::from_chars(lines.data() + place + start.size(), lines.data() + lines.size(), code_point, 16);
    return code_point;
}

} // namespace

bool has_font(std::string_view name) {
    return std::ranges::find(font_files, name, &FontFile::_name) != font_files.end();
}

std::string icon(std::string_view name) {
    const std::optional<char32_t> code_point = find_icon(name);
    if (!code_point) {
        log::error("There is no icon named \"{}\".", name);
    }
    // An unknown name still yields something to show, the replacement character.
    return utf8::encode(code_point.value_or(utf8::replacement));
}

bool has_icon(std::string_view name) {
    return find_icon(name).has_value();
}

} // namespace tw
