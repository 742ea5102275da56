/*
 * Splits a text into characters, each with the index of its format, and takes out the tags.
 * read_characters() offers what stands between angle brackets to a TagReader, which keeps the open
 * tags and appends a new format for every tag that it accepts. What it refuses stays in the text
 * as ordinary characters.
 */
#include "engine/text/markup.h"

#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tw {
namespace {

// Only closing tags are checked against this list; opening ones are judged by apply(). A new tag
// needs both.
constexpr std::array<std::string_view, 5> tag_names{"color", "size", "font", "mspace", "link"};
/// In ems. Keeps a mistyped length from filling the screen.
constexpr float longest_length = 16.0F;

struct Tag {
    std::string _name;
    std::string _value;
    std::string _material;
};

/// Takes a value off the front: up to its closing quote or, without quotes, up to a space.
std::string take_value(std::string_view& text) {
    const bool is_quoted = text.starts_with('"');
    text.remove_prefix(is_quoted ? 1 : 0);
    const std::string_view value = text.substr(0, text.find(is_quoted ? '"' : ' '));
    // Takes the delimiter along. If there was none, the value reached the end and nothing is left.
    text.remove_prefix(std::min(value.size() + 1, text.size()));
    return std::string{value};
}

std::optional<Tag> read_tag(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    Tag tag{._name = std::string{text.substr(0, equals)}};
    text.remove_prefix(equals + 1);
    tag._value = take_value(text);

    // Looked for only behind the first value: font="a" material="b" gives the name font, the value
    // a and the material b.
    constexpr std::string_view material = "material=";
    if (const std::size_t place = text.find(material); place != std::string_view::npos) {
        text.remove_prefix(place + material.size());
        tag._material = take_value(text);
    }
    return tag;
}

/// "150%", "0.9em", or a bare number in the units of the font size; as ems.
std::optional<float> read_length(std::string_view text, float font_size) {
    float number = 0.0F;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view unit{rest, text.data() + text.size()};
    if (error != std::errc{} || !(unit.empty() || unit == "%" || unit == "em")) {
        return std::nullopt;
    }
    // At font size 40, "150%" gives 1.5, "0.9em" gives 0.9 and "60" gives 1.5. The range test also
    // turns away the infinity or NaN that a font size of 0 would bring.
    const float ems = unit == "em" ? number : number / (unit == "%" ? 100.0F : font_size);
    return ems > 0.0F && ems <= longest_length ? std::optional{ems} : std::nullopt;
}

/// Answers whether the tag makes sense.
bool apply(const Tag& tag, float font_size, CharacterFormat& format) {
    if (tag._name == "color") {
        format._color = Color::parse(tag._value);
        return format._color.has_value();
    }
    if (tag._name == "size" || tag._name == "mspace") {
        const std::optional<float> length = read_length(tag._value, font_size);
        (tag._name == "size" ? format._scale : format._monospace) = length.value_or(1.0F);
        return length.has_value();
    }
    if (tag._name == "font") {
        format._font = tag._value;
        format._material = tag._material;
        return true;
    }
    // Unknown names end up here as well, so the format may be written to even when the answer is
    // no. open() therefore tries a tag on a format that it throws away.
    format._link = tag._value;
    return tag._name == "link";
}

/// Keeps the open tags, and a format for each stretch between two tags.
class TagReader {
public:
    TagReader(std::vector<CharacterFormat>& formats, float font_size) : _formats(formats), _font_size(font_size) {}

    /// Answers whether what stands between the angle brackets is a tag.
    bool read(std::string_view inside) {
        if (!(inside.starts_with('/') ? close(inside.substr(1)) : open(inside))) {
            return false;
        }
        // Builds the format anew from the open tags, oldest first, so an inner size replaces an
        // outer one and is not multiplied by it. After <color=red><size=50%></color> only the size
        // is left, whatever the order of closing.
        CharacterFormat& format = _formats.emplace_back();
        for (const Tag& tag : _open) {
            apply(tag, _font_size, format);
        }
        return true;
    }

private:
    bool open(std::string_view inside) {
        std::optional<Tag> tag = read_tag(inside);
        CharacterFormat trial;
        if (!tag || !apply(*tag, _font_size, trial)) {
            return false;
        }
        _open.push_back(std::move(*tag));
        return true;
    }

    bool close(std::string_view name) {
        // Searches from the back, so the innermost tag of that name is closed, even if others were
        // opened after it.
        const auto last = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::_name);
        if (last != _open.rend()) {
            _open.erase(std::next(last).base());
        }
        return std::ranges::find(tag_names, name) != tag_names.end();
    }

    std::vector<CharacterFormat>& _formats;
    float _font_size;
    std::vector<Tag> _open;
};

} // namespace

TextLayout read_characters(std::string_view text, const TextFormat& format) {
    TextLayout layout{._formats = {CharacterFormat{}}};
    TagReader tags{layout._formats, format._font_size};
    const std::u32string code_points = utf8::decode(text);
    for (std::size_t index = 0; index < code_points.size(); ++index) {
        if (format._is_markup && code_points[index] == U'<') {
            // Stops at a second opening bracket too, so in "a < b <link=x>" the first one stays as
            // text and the second still begins a tag.
            const std::size_t end = code_points.find_first_of(U"<>", index + 1);
            if (end != std::u32string::npos && code_points[end] == U'>' &&
                tags.read(utf8::encode(code_points.substr(index + 1, end - index - 1)))) {
                // The loop's own increment then steps over the closing bracket.
                index = end;
                continue;
            }
        }
        layout._characters.push_back({._code_point = code_points[index], ._format = layout._formats.size() - 1});
    }
    return layout;
}

} // namespace tw
