/*
 * Makes the cells and letters of crossword words blink by passing requests to their indication
 * frames. The start and end calls share one lookup, which goes by the tile's place in the solution
 * and not by where the tile lies, and which yields nothing when its feature is off. The link call
 * finds one word by its link and walks it letter by letter. No state is kept between calls, so the
 * end call looks the same cells up again.
 */
#include "board/feedback/word_highlight.h"

#include "board/board_objects_control.h"
#include "board/building/look_identifiers.h"
#include "board/model/tile_state.h"
#include "board/story/board_text.h"
#include "board/tiles/tile_control.h"
#include "core/features/features.h"
#include "presentation/appearance/board_background_control.h"
#include "presentation/appearance/indication_frames.h"

namespace tw {

namespace {

constexpr Color color_indicate_current_word{0.821F, 1.0F, 0.0F, 1.0F};

std::vector<IndicationFrames*> frames_of_words(const BoardObjectsControl& board, const TileControl& tile_control) {
    std::vector<IndicationFrames*> frames;
    if (!board.features().is_support(Feature::feature_pellamy)) {
        return frames;
    }
    const IVec2 start = tile_control.get_state_for_read_only()->_position_in_solution;
    for (const IVec2 position : board.look_identifiers().crossword().cells_of_words_through(start)) {
        // A position without a background cell is skipped, so the list can be shorter than the
        // words.
        if (const TileBackgroundControl* cell = board.background().tile_background_control_get(position)) {
            frames.push_back(cell->_indication_frames);
        }
    }
    return frames;
}

} // namespace

void highlight_word_background_from_tile_start(const BoardObjectsControl& board, const TileControl& tile_control,
                                               bool is_auto_stop, Seconds duration) {
    for (IndicationFrames* frames : frames_of_words(board, tile_control)) {
        // A count of 2 ends by itself, while -1 leaves the blink running until the end call.
        frames->indication_blink(IndicationType::outer, true, color_indicate_current_word, is_auto_stop ? 2 : -1,
                                 duration);
    }
}

void highlight_word_background_from_tile_end(const BoardObjectsControl& board, const TileControl& tile_control) {
    for (IndicationFrames* frames : frames_of_words(board, tile_control)) {
        frames->indication_blink(IndicationType::outer, false, colors::white, 1, 2s);
    }
}

void highlight_word_by_link(const BoardObjectsControl& board, std::string_view word_link) {
    const BoardText::InfoForWord* word = board.board_text()->map_word_link_get(word_link);
    if (word == nullptr) {
        return;
    }
    // The walk begins on the first letter and adds one step per letter, so a word of five letters
    // ends four steps from its start.
    IVec2 position = word->_start_position;
    for (std::size_t letter = 0; letter < word->_word.size(); ++letter, position += word->step()) {
        if (const TileBackgroundControl* cell = board.background().tile_background_control_get(position)) {
            cell->_indication_frames->indication_blink_multiple(IndicationType::outer, colors::white);
        }
        // Tiles are matched by their solution cell, so a letter that still lies elsewhere blinks
        // too, in yellow against the white of the cell.
        for (const TileControl* tile : board._tiles_list) {
            if (tile->get_state_for_read_only()->_position_in_solution == position) {
                tile->indication_frames().indication_blink_multiple(IndicationType::outer, colors::yellow);
            }
        }
    }
}

} // namespace tw
