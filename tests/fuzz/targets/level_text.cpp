/*
 * Takes arbitrary bytes as a single cell, as a cube level and as a board level file. A board level
 * that parses goes on through the game's own path: its first layout becomes a board, then a
 * puzzle, then a verdict, once for each set of features in the table. Parsers may refuse input
 * with a ContentError, while broken expectations and other exceptions get out to the caller.
 */
#include "board/rules/puzzle.h"
#include "board/rules/solution_verifier.h"
#include "core/catalogue/level_file.h"
#include "core/features/features.h"
#include "engine/content.h"
#include "engine/random.h"
#include "flavours/tilt_cube/level_layout.h"
#include "fuzz/targets/targets.h"

namespace tw::fuzz {
namespace {

using enum Feature;

/// Every verifier that a switch selects, and every way to make a puzzle.
const Features games[] = {
    {build_flavor_ardrell, build_for_sliding},     {build_for_math, build_for_swapping},
    {build_for_words, build_for_swapping},         {build_for_lines, tiles_with_wedges},
    {build_for_match_3, tiles_with_wedges},        {feature_pellamy, tiles_with_wedges},
    {build_flavor_nebbin, build_for_auto_merge_3}, {feature_dice_war, build_for_auto_merge_3},
};

// Compares two parsed tiles rather than texts, because the input need not be spelled the way
// serialize writes it. The opponent flag is compared separately from is_equal.
void read_as_cell(std::string_view text) {
    const TileState tile{text, {0, 0}};
    const auto again = std::make_shared<TileState>(tile.serialize(), IVec2{0, 0});
    expect(tile.is_equal(again) && tile._is_belong_to_opponent == again->_is_belong_to_opponent,
           "a cell to read back as it was written");
}

std::size_t count_faces(const BoardLogicalState& board) {
    return board
        .find_all_tiles_by_characteristic([](const TileState& tile) { return tile.has_face_with_data_or_blank(); })
        .size();
}

// The verifier has to see the finished board before make_puzzle takes tiles off it, and the faces
// are counted before that too.
void build(const BoardDataForLevel& layout, const Features& features) {
    BoardLogicalState board = board_data_to_board_state(layout);
    const std::size_t written = count_faces(board);
    const auto verifier = solution_verifier_new(features);
    verifier->set_proper_solution(board);

    Random random;
    TileStates outside = make_puzzle(board, *verifier, features, {._difficulty_normalized = 0.4F}, random);
    sort_outside_list(outside, random);
    // With 9 faces written, 4 on the board and 5 outside pass, and 4 and 4 do not. More than were
    // written is allowed, as a puzzle may add tiles.
    expect(count_faces(board) + outside.size() >= written, "no tile to be lost");

    const Verdict verdict = verifier->is_valid_solution(board, outside);
    for (const IVec2& cell : verdict._indication.approved_get_all()) {
        expect(board.is_on_grid(cell), "approved cells to lie on the board");
    }
}

void read_as_cube_level(const LevelTemplate& level) {
    try {
        const LevelLayout layout = LevelLayout::read(level);
        // Comparing the larger index covers both, and also fails when there are no platforms,
        // since 0 < 0 is false.
        expect(std::max(layout._start, layout._target) < layout._platforms.size(),
               "platforms for the cube and the target");
    } catch (const ContentError&) {
        // Refused.
    }
}

// Only a refusal becomes nullopt; other exceptions pass through.
std::optional<LevelFile> parse(std::string_view text, LevelKind kind) {
    try {
        return parse_level_file(text, "levels.txt", kind);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

} // namespace

void level_text(std::string_view bytes) {
    read_as_cell(bytes);
    const std::optional<LevelFile> of_flavour = parse(bytes, LevelKind::flavour);
    // A parsed file is expected to hold at least one level: at(0) would throw outside any try
    // block here.
    if (of_flavour) {
        read_as_cube_level(*of_flavour->_sequence._levels_data.at(0)._level_template);
    }
    const std::optional<LevelFile> file = parse(bytes, LevelKind::board);
    if (!file) {
        return;
    }
    const std::vector<LevelData>& levels = file->_sequence._levels_data;
    // Whatever parses as a board file must parse as a flavour file with equally many levels. The
    // reverse is not required.
    expect(of_flavour && of_flavour->_sequence._levels_data.size() == levels.size(), "the same levels for both kinds");
    for (const ChapterInfo& chapter : file->_chapters._chapter_info_list) {
        expect(chapter._level_first_index <= chapter._level_last_index &&
                   chapter._level_last_index < std::ssize(levels),
               "chapters of levels that exist");
    }

    const BoardDataForLevel& layout = *levels.at(0).board_data;
    for (const std::string& cell : layout._board_data) {
        read_as_cell(cell);
    }
    // The layout is only read, and build makes its own board from it, so one set of features
    // cannot affect the next.
    for (const Features& features : games) {
        build(layout, features);
    }
}

} // namespace tw::fuzz
