/*
 * Plays the story game, where a page of text shows the words of the board with gaps for the
 * letters still to be placed. Some tests hand the page a made-up level description and read the
 * text back; others tap letters through the driver and follow the pages forward and back. The
 * layout tests compare window positions of the spare letters, the wand and the page after a resize
 * or a change of level. The waits matter throughout, since titles, flying letters and the end of a
 * page take time during which taps or buttons may not work.
 */
#include "board/story/board_text.h"

#include "board/board_objects_control.h"
#include "board/model/board_logical_state.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/levels_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "play/board_test.h"
#include "presentation/appearance/board_background_control.h"
#include "presentation/appearance/indication_frames.h"
#include "ui/windows/ui_controller.h"

#include <gmock/gmock.h>
#include <limits>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Story : public BoardTest {
protected:
    [[nodiscard]] BoardText& story() const { return *board().board_text(); }

    /// Tells this story of the board in play.
    bool tell(const std::string& text, const std::string& second_position) const {
        // Two words are described, the first running across from cell 1,1 and the second running
        // down from a cell that the caller chooses. A position that does not parse makes
        // board_created return false.
        const LevelInfo info{{{"board_type", "text"},
                              {"text", text},
                              {"words_amount", "2"},
                              {"word_00", "catalogue"},
                              {"word_position_00", "1,1"},
                              {"word_direction_00", "h"},
                              {"word_01", "cobblestones"},
                              {"word_position_01", second_position},
                              {"word_direction_01", "v"}}};
        // The page is cleared before it is told again, because entering the game has already
        // filled it from the board's own level.
        story().board_cleared();
        return story().board_created(info, board().board());
    }

    // Finds the first underscore in the laid-out text and carries the centre of its cell from the
    // text's own space to the world, then to the screen, then to the driver's coordinates. The
    // text must still show a gap when this is called.
    void tap_first_gap() const {
        const Text& text = story().text();
        const auto gap = std::ranges::find(text.characters(), U'_', &TextCharacter::_code_point);
        const Vec3 place = text.node().transform_point({gap->_cell.center(), 0.0F});
        const Vec3 pixel = components()._main_camera->world_to_screen(place);
        driver().tap(driver().from_scene(Vec2{pixel}));
    }

    /// A tapped letter takes the first gap of its word, so the gaps are filled in reading order.
    [[nodiscard]] bool win_by_taps() const {
        const auto own_cell = [](const TileData& entry) { return entry._tile_state->_position_in_solution; };
        // For each gap, the letter whose place in the solution is that very cell is looked up
        // among the spare ones. Its index then picks the letter's position from the driver's
        // state, so both lists must be in the same order. The state is read anew for each tap,
        // since the remaining letters may have moved.
        for (const IVec2 gap : board().board().find_all_vacant_tiles()) {
            const std::vector<TileData>& outside = board()._outside_tiles_list;
            const auto index = std::ranges::find(outside, gap, own_cell) - outside.begin();
            driver().tap(state()._board->_outside.at(index)._at);
            // A flying letter swells, and covers its neighbours.
            driver().wait(0.7s);
        }
        return board().is_valid_solution();
    }

    /// At the zoom that this board gives, a full line reaches the right edge where the wand is, and the lines of so
    /// many letters reach below the window, until it is resized and they are laid out anew.
    void crowd_the_spare_lines() {
        lay("| c a t s |");
        for (int letter = 0; letter < 40; ++letter) {
            // The position {-1, -1} is no cell of the board, so these letters belong to none of
            // the four cells laid above.
            static_cast<void>(offer(TileState{"a", {-1, -1}}));
        }
        driver().resize(IVec2{540, 961});
        driver().step(3);
    }

    // A cell counts as lit only if its outer frame is enabled, not wholly transparent and of full
    // blue. A frame that has faded out or has another tint counts as unlit.
    [[nodiscard]] bool is_lit(IVec2 cell) const {
        const IndicationFrames& frames = *board().background().tile_background_control_get(cell)->_indication_frames;
        const SpriteRenderer& frame = frames.get_indication_sprite_renderer(IndicationType::outer);
        return frame.is_active_and_enabled() && frame.color().a > 0.0F && frame.color().b == 1.0F;
    }
};

TEST_F(Story, GapsShowTheLettersInTheirCellsAndOnlyKnownPlaceholdersAreReplaced) {
    enter("story");
    lay("| c a . |\n| o _ _ |\n| b _ _ |");
    // The first word reads c, a and a vacant cell along the top row, hence "CA_"; the second reads
    // c, o, b down the first column, hence "COB". Number 02 is beyond the two words described and
    // "#00##" has nothing between its last marks, so both stay as written.
    EXPECT_TRUE(tell("A#00#cat#,#01#$1# and#00#cat#, but #02#no# or #00##.", "1,1"));
    EXPECT_EQ(story().text().plain_text(), "A CA_, COB and CA_, but #02#no# or #00##.");

    // The second position does not parse, so its placeholder stays in the text, while the first
    // word is still filled in and one error is logged.
    EXPECT_FALSE(tell("A#00#cat#,#01#cob#.", "1,x"));
    EXPECT_EQ(story().text().plain_text(), "A CA_,#01#cob#.");
    EXPECT_THAT(_log.take_errors(), ElementsAre(HasSubstr("BoardText, board_created: Couldn't parse data.")));
}

TEST_F(Story, ATappedWordLightsUpItsCellsAlsoWhenItIsLongerThanThey) {
    enter("story");
    // The second word now runs down from {3, 1}, and its placeholder has five letters. Its fifth
    // cell is {3, 5}, which must light up, while {1, 2} lies in another column and must stay dark.
    tell("The#01#waves# roll.", "3,1");
    driver().wait(12s);
    tap_first_gap();
    driver().step(10);
    EXPECT_TRUE(is_lit({3, 5}));
    EXPECT_FALSE(is_lit({1, 2}));
}

TEST_F(Story, ThePageStaysHiddenWhenTheWindowIsResizedOverIt) {
    enter("story");
    board().board_show(false);
    const float hidden_at = story().node().position().z;
    driver().resize(IVec2{400, 1024});
    driver().step(3);
    // Only the depth is compared, so the resize remains free to move the page sideways or up and
    // down.
    EXPECT_EQ(story().node().position().z, hidden_at);
}

TEST_F(Story, EachPageIsWonByTapsFillsItsGapsAndLeadsToTheNext) {
    for (const float difficulty : {1.0F, 0.0F}) {
        quit();
        // The saved progress is removed between the two difficulties, so that the second round
        // starts at page 0 again and not where the first one ended.
        std::filesystem::remove_all(_data_folder.path());
        enter("story", difficulty);
        const std::size_t pages = driver().session().game()._all_levels._levels_sequences[0]._levels_data.size();
        // A full run goes through all the pages; otherwise two are enough to see one page lead to
        // the next.
        for (std::size_t page = 0; page < (is_full_run() ? pages : 2); ++page) {
            close_popups();
            driver().wait(10s);
            ASSERT_EQ(state()._level->_id, static_cast<int>(page));
            EXPECT_THAT(story().text().plain_text(), HasSubstr("_"));
            // The text must fit the height of its box, with a tenth of a percent allowed for
            // rounding.
            EXPECT_LE(story().text().bounds()._size.y, story().text().box()._size.y * 1.001F) << "page " << page;
            const DriverState shown = state();
            for (const DriverState::Cell& letter : shown._board->_outside) {
                EXPECT_LT(letter._at.y, 940.0F) << "page " << page;
            }
            // A page that is not won has no way on, so the test stops here and prints the board
            // instead of failing on each page that follows.
            ASSERT_TRUE(win_by_taps()) << "page " << page << ": " << picture();
            EXPECT_THAT(story().text().plain_text(), testing::Not(HasSubstr("_")));
            driver().wait(8s);
            close_popups();
            press("game/continue");
        }
    }
}

TEST_F(Story, APageReachedByGoingBackLeadsOnToTheNext) {
    _may_ask_for_rating = true;
    enter("story");
    // Gives the number of the page on show and whether it is a preview, after the popups are
    // closed and the page has had time to settle.
    const auto page_shown = [this] {
        close_popups();
        driver().wait(10s);
        return std::pair{state()._level->_id, state()._level->_is_preview};
    };
    static_cast<void>(page_shown());
    ASSERT_TRUE(win_by_taps());
    driver().wait(8s);
    close_popups();
    press("game/continue");
    EXPECT_EQ(page_shown(), std::pair(1, false));
    // A page that has not been won is passed only by winning it.
    EXPECT_EQ(state().find_control("game/next"), nullptr);
    // Going back opens the won page 0 as a preview, and only there does the next button appear. It
    // leads to page 1, which is opened for play because it has not been won.
    press("game/back");
    EXPECT_EQ(page_shown(), std::pair(0, true));
    press("game/next");
    EXPECT_EQ(page_shown(), std::pair(1, false));

    // The last page, won before, has no page after it to lead to.
    const int pages = static_cast<int>(components()._levels_manager->level_get_amount(GameMode::GAME_MODE_DEFAULT));
    for (const auto& [page, is_preview, has_next] :
         {std::tuple{pages - 2, true, true}, {pages - 1, true, false}, {pages - 2, false, false}}) {
        // The preview flag is passed in directly, so these pages need not be won first. The button
        // needs both a preview and a page after it: the last page but one has it as a preview and
        // lacks it in play, and the last page lacks it even as a preview.
        components()._gameplay_manager->level_load(GameMode::GAME_MODE_DEFAULT, page, is_preview);
        driver().step();
        EXPECT_EQ(state().find_control("game/next") != nullptr, has_next) << page << ", " << is_preview;
    }
}

TEST_F(Story, TheBackButtonIsDisabledOnlyWhereNoPageComesBefore) {
    enter("story");
    const auto is_back_enabled = [this] {
        // The state is kept in a variable for as long as the control found in it is used.
        const DriverState now = state();
        const DriverState::Control* back = now.find_control("game/back");
        return back != nullptr && back->_is_enabled;
    };
    close_popups();
    // The chapter title locks the button while it shows, and unlocks it as it goes.
    driver().wait(10s);
    EXPECT_FALSE(is_back_enabled());
    // One letter is placed so that the page has a touch to lose. Had the disabled button opened
    // the page again, the count would be back at 0.
    driver().tap(state()._board->_outside.front()._at);
    driver().wait(1s);
    ASSERT_EQ(state()._level->_touches, 1);
    press("game/back");
    EXPECT_EQ(state()._level->_touches, 1) << "the page was opened again";
    // Unlocking the controls, as after a win or a hint, leaves it as the page has it.
    components()._ui_controller->game_interface_user_control_lock(true);
    components()._ui_controller->game_interface_user_control_lock(false);
    driver().step();
    EXPECT_FALSE(is_back_enabled());

    // The first page of a later chapter goes back to the last page of the chapter before.
    const int second_chapter = components()
                                   ._levels_manager->chapter_infos_for_game_modes()
                                   .front()
                                   ._chapter_info_list.at(1)
                                   ._level_first_index;
    // Page 0 has the button disabled both in play and as a preview, while page 1 and the first
    // page of the second chapter have it enabled. Page 0 comes again at the end, after a page with
    // the button enabled, to show that it is disabled anew.
    for (const auto& [page, is_preview, is_enabled] :
         {std::tuple{1, false, true}, {0, true, false}, {second_chapter, false, true}, {0, false, false}}) {
        components()._gameplay_manager->level_load(GameMode::GAME_MODE_DEFAULT, page, is_preview);
        close_popups();
        driver().wait(10s);
        EXPECT_EQ(is_back_enabled(), is_enabled) << page << ", " << is_preview;
    }
}

TEST_F(Story, TheSpareLettersStandUnderTheBoardAndClearOfTheWand) {
    for (const IVec2 size : {IVec2{540, 960}, IVec2{540, 1170}, IVec2{768, 1024}}) {
        SCOPED_TRACE(size.y);
        // The size has to be set before the game is entered, as the window takes it from the
        // options.
        _options._size = size;
        enter("story");
        // A chapter's title covers it later on.
        const Rect wand = state().find_control("game/booster_5")->_rect;
        LevelsManager& levels = *components()._levels_manager;
        const int pages = static_cast<int>(levels.level_get_amount(GameMode::GAME_MODE_DEFAULT));
        for (int page = 0; page < pages; ++page) {
            levels.level_create(GameMode::GAME_MODE_DEFAULT, page, false);
            driver().step();
            const DriverState shown = state();
            // Cells {0, 0} and {1, 1} are neighbours in both directions, so half the distance
            // between their centres is half a tile in width and height. With centres 80 apart the
            // half is 40, and a tile reaches from 40 before its centre to 40 after it.
            const Vec2 half_tile = (player().at({1, 1}) - player().at({0, 0})) * 0.5F;
            // Both ends start beyond any real position, so the first letter sets them both.
            float left = std::numeric_limits<float>::max();
            float right = std::numeric_limits<float>::lowest();
            for (const DriverState::Cell& letter : shown._board->_outside) {
                const Rect tile{letter._at - half_tile, half_tile * 2.0F};
                EXPECT_TRUE(tile.intersection(wand).is_empty()) << "page " << page << ", " << letter._text;
                left = std::min(left, letter._at.x);
                right = std::max(right, letter._at.x);
            }
            // A short line has room beside the wand, under the middle of the board.
            if (page == 0) {
                const std::vector<DriverState::Cell>& frame_row = shown._board->_cells.front();
                // The middle of the spare line is compared with the middle of the board, taken
                // between the first and the last cell of its top row, to within one unit.
                EXPECT_NEAR((left + right) * 0.5F, (frame_row.front()._at.x + frame_row.back()._at.x) * 0.5F, 1.0F);
            }
        }
        quit();
        std::filesystem::remove_all(_data_folder.path());
    }
}

TEST_F(Story, LinesOfSpareLettersThatReachTheWandMoveLeftOfIt) {
    enter("story");
    const Rect wand = state().find_control("game/booster_5")->_rect;
    crowd_the_spare_lines();
    const DriverState shown = state();
    const Vec2 half_tile = (player().at({1, 1}) - player().at({0, 0})) * 0.5F;
    for (const DriverState::Cell& letter : shown._board->_outside) {
        // The extra brackets keep the comma inside the braces from splitting the macro's argument
        // in two.
        EXPECT_TRUE((Rect{letter._at - half_tile, half_tile * 2.0F}.intersection(wand).is_empty())) << letter._at.y;
    }
}

TEST_F(Story, ThePageStaysUnderTheBarWhenTheCameraDrawsBackForTheSpareLetters) {
    enter("story");
    crowd_the_spare_lines();
    const Vec3 shown_at = story().node().position();
    // The page is placed again under the same bar with the camera as it is now. It would jump here
    // if the zoom had changed after the page was last placed.
    story().position_text(components()._ui_controller->get_ui_top_preserved_in_default_pixels_y(true));
    EXPECT_EQ(story().node().position(), shown_at);
}

/// The letter's glide began with the old window, and its old place may lie outside the new one.
TEST_F(Story, ALetterTappedOutAsTheWindowChangesLandsOnItsNewPlace) {
    enter("story");
    TileControl& letter = *board()._outside_tiles_list.front()._tile_control;
    driver().tap(state()._board->_outside.front()._at);
    driver().wait(1s);
    ASSERT_FALSE(letter.is_outside());
    const std::optional<Vec3> old_place = letter.position_in_outside_list();

    // The letter is tapped on the board, which sends it back to the spare ones, and the window
    // changes width while it is on its way.
    driver().tap(player().at(letter.position_in_board()));
    driver().wait(0.4s);
    driver().resize(IVec2{400, _options._size.y});
    driver().step(2);
    // If the narrower window gave the letter the same place as before, the rest of the test would
    // show nothing.
    ASSERT_NE(letter.position_in_outside_list(), old_place);
    // The glide would have ended by now, and the slide to the new place has not.
    driver().wait(0.25s);
    // About 0.65 seconds after the tap the letter must still be locked, since it is now sliding to
    // the place that the new width gave it.
    EXPECT_TRUE(letter.lock_for_touch_is_locked());

    driver().wait(1s);
    // The letter must end exactly on its new place and accept touches again, and no inner frame
    // may mark the landing.
    EXPECT_EQ(letter.node().local_position(), letter.position_in_outside_list());
    EXPECT_FALSE(letter.lock_for_touch_is_locked());
    const SpriteRenderer& frame = letter.indication_frames().get_indication_sprite_renderer(IndicationType::inner);
    EXPECT_FALSE(frame.is_active_and_enabled() && frame.color().a > 0.0F) << "it shows that it has landed";
}

} // namespace
} // namespace tw
