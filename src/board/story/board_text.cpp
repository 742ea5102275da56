/*
 * Shows a story whose gaps mirror the letters on a crossword board. board_created keeps the
 * original text and reads the words' data; board_mirror rebuilds the shown text from these and can
 * be repeated whenever the board changes. board_cleared hides the node, which also stops the
 * mirroring, and empties the word list; it has to come before the next level, since reading words
 * only appends. Separately, position_text fits the page, its collider and the text box to the
 * camera.
 */
#include "board/story/board_text.h"

#include "board/board_objects_control.h"
#include "board/model/board_logical_state.h"
#include "core/catalogue/board_data_for_level.h"
#include "core/components.h"
#include "core/input/screen_info.h"
#include "core/utilities/tools_colors.h"
#include "core/utilities/whole_number.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/text/text.h"
#include "presentation/text_effects/text_effects.h"

#include <algorithm>
#include <cctype>

namespace tw {

namespace {

// In reference pixels.
constexpr Vec2 page_margin{0.0F, 14.0F};
// Larger than the page margin in both directions, so the text keeps clear of the page's edge.
constexpr Vec2 text_margin{36.0F, 34.0F};
constexpr float page_radius = 40.0F;
constexpr float smallest_font = 32.0F;
constexpr float largest_font = 50.0F;

constexpr float box_collider_size_in_z = 0.1F;

// Throws rather than returning a default, so that read_words can handle every bad number in one
// place.
int read_integer(std::string_view text) {
    const std::optional<int> number = parse_whole_number(text);
    if (!number) {
        throw std::runtime_error(fmt::format("\"{}\" is not a whole number", text));
    }
    return *number;
}

/// A placeholder is "#NN#", then anything but "#", then "#".
void replace_placeholders(std::string& text, const std::string& index, const std::string& replacement) {
    // For index "03" the whole of "#03#castle#" is replaced, including the text between the marks.
    const std::string opening = "#" + index + "#";
    for (std::size_t start = text.find(opening); start != std::string::npos; start = text.find(opening, start)) {
        const std::size_t inside = start + opening.size();
        const std::size_t closing = text.find('#', inside);
        // Without a closing mark, or with nothing before it, this is no placeholder. The text
        // stays as it is, and the search moves on by one character so that it cannot find the same
        // spot again.
        if (closing == std::string::npos || closing == inside) {
            ++start;
            continue;
        }
        text.replace(start, closing + 1 - start, replacement);
        // Goes on behind the inserted text. Were it searched again, a replacement that contained
        // the opening could keep the loop running forever.
        start += replacement.size();
    }
}

} // namespace

BoardText::BoardText(Components& components, BoardTextDefinition definition)
    : _components(components), _definition(std::move(definition)) {}

bool BoardText::board_created(const LevelInfo& info, const BoardLogicalState& board) {
    const BoardInfoEntry* story = info.info_get_first_by_key("text");
    // Needs both a "text" entry and a "board_type" of "text"; otherwise the node is left as it
    // was.
    if (story == nullptr || std::ranges::count(info.info_get_all_values_by_key("board_type"), "text") == 0) {
        return false;
    }
    node().set_active(true);
    _text_original = story->_value;
    // The result is held back until after the mirroring, because even a failed read may have left
    // words to show.
    const bool is_sound = read_words(info);
    board_mirror(board);
    return is_sound;
}

void BoardText::board_mirror(const BoardLogicalState& board) const {
    if (!node().is_active()) {
        return;
    }
    // Starts from the original each time, since the shown text no longer has its placeholders.
    std::string story = _text_original;
    for (const InfoForWord& word : _words_info_list) {
        replace_placeholders(story, word._index_as_string, markup_of(word, board));
    }
    // An unchanged story is not set again, so the text effects are not paused and resumed for
    // nothing.
    if (story != text().text()) {
        _components._text_effects->animate_text_pause_before_change();
        text().set_text(std::move(story));
        _components._text_effects->animate_text_resume_with_new_text();
    }
}

void BoardText::board_cleared() {
    node().set_active(false);
    _words_info_list.clear();
}

const BoardText::InfoForWord* BoardText::map_word_link_get(std::string_view word_link) const {
    // The pointer returned leads into the word list, so it must not be kept beyond board_cleared.
    const auto found = std::ranges::find(_words_info_list, word_link, &InfoForWord::link);
    return found != _words_info_list.end() ? &*found : nullptr;
}

Vec2 BoardText::size_in_pixels(bool is_default) const {
    return is_default ? page_size
                      : _components._screen_info->rect_size_on_screen_convert_from_default_size_to_current_in_pixels(
                            page_size);
}

void BoardText::position_text(float screen_in_default_pixels_reserved_above) const {
    const ScreenInfo& screen = *_components._screen_info;
    const float distance = screen.get_default_screen_distance_from_board_in_z_axis();
    const Vec2 view = screen.get_screen_size_in_world_units(distance);
    // Both edges are measured from the top of the screen, so their difference is the page's height
    // in world units.
    const float top = screen.size_in_pixels_to_world_size_from_top(screen_in_default_pixels_reserved_above, distance);
    const float bottom =
        screen.size_in_pixels_to_world_size_from_top(screen_in_default_pixels_reserved_above + page_size.y, distance);
    // The width is the same share of the view as the page has of the reference screen.
    const Vec2 size{view.x * page_size.x / ScreenInfo::_screen_default_size_in_pixels.x, bottom - top};

    // The depth is the board's business, which hides the page with itself.
    const float y = screen._camera.node().position().y + (view.y - size.y) * 0.5F - top;
    // Here y is the page's centre. With a view 10 high, a page 4 high and a top of 1, it lies (10
    // - 4) / 2 - 1 = 2 above the camera.
    node().set_local_position({0.0F, y, node().local_position().z});
    _definition._text_box_collider.set_size({size, box_collider_size_in_z});

    // The camera stands at another distance for every board, and the page must look the same on all.
    const float pixel = size.y / page_size.y;
    // One reference pixel in world units scales every length below. A page 4.2 high gives 4.2 /
    // 420 = 0.01, so the side margin of 36 becomes 0.36, taken off twice because it lies on both
    // sides.
    text().set_box_size(size - 2.0F * pixel * text_margin);
    text().set_auto_size_range(pixel * smallest_font, pixel * largest_font);
    RoundedRect page = _definition._page.shape();
    page._radius = pixel * page_radius;
    _definition._page.set_shape(page);
    _definition._page.set_size(size - 2.0F * pixel * page_margin);
}

bool BoardText::read_words(const LevelInfo& info) {
    const BoardInfoEntry* amount = info.info_get_first_by_key("words_amount");
    // A story without a word count is shown as plain text, and is sound unless it is empty.
    if (amount == nullptr) {
        return !_text_original.empty();
    }
    try {
        // Words are added one at a time, so if the third is bad the first two remain in the list.
        // A count of zero reads none and succeeds.
        for (int index = 0, count = read_integer(amount->_value); index < count; ++index) {
            _words_info_list.push_back(read_word(info, index));
        }
        return true;
    } catch (const std::runtime_error& error) {
        log::error("BoardText, board_created: Couldn't parse data. Error: {}.", error.what());
        return false;
    }
}

BoardText::InfoForWord BoardText::read_word(const LevelInfo& info, int index) const {
    InfoForWord word{._index_as_string = fmt::format("{:02}", index)};
    // Joins the key and the padded index, so word 7 looks up "word_position_07". The view returned
    // points into the level's entry, so what must outlive it is copied or parsed here.
    const auto value_of = [&](const char* key, std::string_view what) {
        const BoardInfoEntry* entry = info.info_get_first_by_key(key + word._index_as_string);
        if (entry == nullptr) {
            throw std::runtime_error(fmt::format("Word {} {} not found.", index, what));
        }
        return std::string_view{entry->_value};
    };
    word._word = value_of("word_", "info");

    const std::string_view position = value_of("word_position_", "position info");
    const std::size_t comma = position.find(',');
    // Refuses a position without a comma or with nothing on one side of it.
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == position.size()) {
        throw std::runtime_error(fmt::format("Word {} couldn't extract position properly.", index));
    }
    const std::string_view rest = position.substr(comma + 1);
    // Whatever follows a second comma is ignored: "3,5,1" gives (3, 5).
    word._start_position = {read_integer(position.substr(0, comma)), read_integer(rest.substr(0, rest.find(',')))};

    // Every value other than "h" makes the word vertical.
    word._is_horizontal = value_of("word_direction_", "direction info") == "h";
    // Red stands in when the crossword has no colour for this cell and direction.
    word._color =
        _components._board_objects_control->crossword_get_color_for_tile(word._start_position, word._is_horizontal)
            .value_or(colors::red);
    return word;
}

std::string BoardText::markup_of(const InfoForWord& word, const BoardLogicalState& board) const {
    std::string letters;
    for (IVec2 cell = word._start_position; board.is_inside_board(cell); cell += word.step()) {
        const TileStatePtr tile = board.board_get_tile(cell);
        // A cell without a letter becomes an underscore, so the gap shows where letters are still
        // lacking: T, nothing, E reads "T_E".
        letters += TileState::tile_value_is_letter(tile) ? tile->_tile_value : "_";
    }
    // The parameter is an unsigned char because toupper is undefined for negative values other
    // than EOF.
    std::ranges::transform(letters, letters.begin(), [](unsigned char letter) { return std::toupper(letter); });
    // The link comes from the same link() that map_word_link_get compares with, so a link in the
    // text leads back to its word.
    return fmt::format(
        R"( <font="{}" material="{}"><mspace=0.9em><color=#{}><link="{}">{}</link></color></mspace></font>)",
        _definition._font_to_use, _definition._material, ToolsColors::color_to_hex(word._color).substr(0, 6),
        word.link(), letters);
}

} // namespace tw
