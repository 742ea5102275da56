/*
 * Tests the drawer below the board: how dice are tossed into it, how boosters join them from the
 * stock and return to it, and how its tiles are laid out and picked up in windows of many sizes.
 * The fixture starts with an empty board of the sevens game and three dice in the drawer. Tests
 * press the game's buttons and drag the tiles, then compare the drawer's list, the stock and the
 * enabled buttons. Taking a booster lowers the stock at once, so each way to end a level has to
 * give back what was never used. At the end a greedy player wins whole levels of both dice games.
 */
#include "board/drawer/toss_drawer.h"

#include "board/board_objects_control.h"
#include "board/drawer/boosters.h"
#include "board/gestures/board_gestures.h"
#include "board/model/tile_state.h"
#include "engine/physics/box_collider.h"
#include "engine/render/bitmap.h"
#include "play/board_test.h"
#include "play/dice_player.h"
#include "play/random_player.h"

#include <algorithm>
#include <functional>

namespace tw {
namespace {

class Drawer : public BoardTest {
protected:
    void SetUp() override {
        enter("sevens");
        lay("| . . . . . |\n| . . . . . |\n| . . . . . |");
        // Three seconds let the first toss finish, so that the dice lie still before a test
        // touches them.
        driver().wait(3s);
    }

    [[nodiscard]] std::size_t tiles() const { return state()._board->_outside.size(); }
    [[nodiscard]] bool is_enabled(std::string_view id) const { return state().find_control(id)->_is_enabled; }
    // As a signed number, since tests subtract it to work out the change that brings the stock to
    // a wanted amount.
    [[nodiscard]] int stock(BoosterType type) const {
        return static_cast<int>(components()._booster->find_booster_data(type)->_amount);
    }
    // The last entry is the newest, so right after a booster button was pressed this places that
    // booster.
    void place_last(IVec2 cell) const { player().drag_to_cell(state()._board->_outside.back()._at, cell); }

    /// Lays the board in a window of that size, and fills the drawer with the three dice, lucky dice and a hammer.
    void fill_drawer(IVec2 window, std::string_view board_rows, int lucky_dice) {
        _options._size = window;
        enter("sevens");
        lay(board_rows);
        driver().wait(3s);
        // The update takes a difference, not a total: with 3 in stock and 1 wanted it is -2. The
        // presses below then use up just these.
        components()._booster->update(BoosterType::add_one_good, lucky_dice - stock(BoosterType::add_one_good), 0s);
        for (int die = 0; die < lucky_dice; ++die) {
            press("game/booster_4");
        }
        // The hammer comes last, because its tile in the drawer blocks the other booster buttons,
        // which a lucky die does not.
        press("game/booster_0");
        // Three dice and the hammer make four. A failed assertion leaves this helper but not the
        // test that called it.
        ASSERT_EQ(tiles(), 4U + static_cast<std::size_t>(lucky_dice));
    }

    /// The drawer's, left to right.
    [[nodiscard]] std::vector<Rect> faces() const {
        std::vector<Rect> faces;
        for (const TileData& entry : board()._outside_tiles_list) {
            faces.push_back(face(*entry._tile_control));
        }
        // The list is not kept in the order seen on the screen, so neighbours are found by their
        // left edges.
        std::ranges::sort(faces, {}, [](const Rect& face) { return face._min.x; });
        return faces;
    }

    /// The most colourful pixel of a button's picture, as the spread of red, green and blue. It looks below the
    /// middle, where no stock badge covers the picture.
    [[nodiscard]] float colourfulness(std::string_view id) const {
        const Rect rect = state().find_control(id)->_rect;
        const Bitmap picture = driver().shot();
        float most = 0.0F;
        // Scans every second pixel of the middle half of the width, from the centre down to a
        // quarter of the height above the lower edge. A grey pixel has a spread of 0, while one of
        // 0.9, 0.5 and 0.3 has 0.6.
        for (float y = rect.center().y; y < rect.max().y - rect._size.y / 4.0F; y += 2.0F) {
            for (float x = rect._min.x + rect._size.x / 4.0F; x < rect.max().x - rect._size.x / 4.0F; x += 2.0F) {
                const Color pixel = picture.pixel({static_cast<int>(x), static_cast<int>(y)});
                most = std::max(most, std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}));
            }
        }
        return most;
    }
};

TEST_F(Drawer, TossesOnRequestWithOneDieLeftAndByItselfWithNone) {
    EXPECT_EQ(tiles(), 3U);
    place_last({1, 1});
    // Two dice are left here, one too many for a toss on request.
    EXPECT_FALSE(is_enabled("game/toss"));
    place_last({3, 1});
    press("game/toss");
    EXPECT_EQ(tiles(), 3U);

    driver().wait(2s);
    // Placing the third die empties the drawer, which then fills up again without a press.
    for (const IVec2 cell : {IVec2{1, 3}, {3, 3}, {5, 3}}) {
        place_last(cell);
    }
    EXPECT_EQ(tiles(), 3U);
    EXPECT_TRUE(_log.contains("toss_manual"));
}

TEST_F(Drawer, ABoosterTileBlocksTheButtonsUntilItIsUsedButALuckyDieDoesNot) {
    press("game/booster_4");
    EXPECT_EQ(state()._board->_outside.back()._text, "6");
    EXPECT_TRUE(is_enabled("game/booster_0"));
    // The lucky die is put on the board both to clear the drawer and to give the hammer something
    // to strike further down.
    place_last({2, 2});

    const int hammers = stock(BoosterType::remove_one);
    // Measured while the button is enabled, as the reference for its blocked and its restored
    // look.
    const float rockets_in_colour = colourfulness("game/booster_2");
    press("game/booster_0");
    EXPECT_EQ(stock(BoosterType::remove_one), hammers - 1);
    EXPECT_FALSE(is_enabled("game/booster_2"));
    EXPECT_LT(colourfulness("game/booster_2"), 0.1F) << "it looks as blocked as it is";
    place_last({2, 2});
    EXPECT_EQ(state()._board->_cells[2][2]._text, "");
    EXPECT_TRUE(is_enabled("game/booster_2"));
    EXPECT_GT(rockets_in_colour, 0.3F);
    EXPECT_EQ(colourfulness("game/booster_2"), rockets_in_colour);
}

TEST_F(Drawer, AFullDrawerStandsInsideEveryWindowWithTilesAsLargeAsItsRoomAllows) {
    constexpr std::string_view four_columns = "| . . . . |\n| . . . . |\n| . . . . |\n| . . . . |";
    constexpr std::string_view three_columns = "| . . . |\n| . . . |";
    struct Case {
        IVec2 _window;
        std::string_view _board;
        int _lucky_dice;
        bool _is_full_size;
    };
    // The first two cases have the same window and the same five tiles in the drawer but different
    // boards: with five columns the tiles keep their full size, with four they have to shrink.
    const std::vector<Case> cases{
        {{540, 960}, "| . . . . . |\n| . . . . . |\n| . . . . . |", 1, true},
        {{540, 960}, four_columns, 1, false},
        {{540, 1170}, four_columns, 1, false},
        {{768, 1024}, four_columns, 1, true},
        {{720, 1280}, four_columns, 1, false},
        {{270, 480}, four_columns, 1, false},
        {{270, 1024}, three_columns, 2, false},
        {{540, 960}, three_columns, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(
            fmt::format("{}x{}, {} lucky dice, {}", test._window.x, test._window.y, test._lucky_dice, test._board));
        fill_drawer(test._window, test._board, test._lucky_dice);
        const std::vector<Rect> seen = faces();
        for (std::size_t index = 0; index < seen.size(); ++index) {
            EXPECT_GE(seen[index]._min.x, 0.0F) << index;
            EXPECT_LE(seen[index].max().x, static_cast<float>(test._window.x)) << index;
            // The leftmost tile has no neighbour to overlap, so index 0 passes without looking
            // further.
            EXPECT_TRUE(index == 0 || seen[index]._min.x > seen[index - 1].max().x) << index;
        }
        for (const TileData& entry : board()._outside_tiles_list) {
            const TileControl& tile = *entry._tile_control;
            // Compares two yes-or-no answers: either the hammer and the dice alike have their full
            // scale, or none of them has.
            EXPECT_EQ(tile.node().local_scale() == tile.tile_size()._scale, test._is_full_size);
        }
        // Smaller tiles stand no further apart than their touch areas need.
        EXPECT_TRUE(test._is_full_size || seen[1]._min.x - seen[0].max().x < seen[0]._size.x * 0.2F);
    }
}

TEST_F(Drawer, TheDrawerKeepsInsideTheWindowWhenItGetsNarrower) {
    fill_drawer({768, 1024}, "| . . . . |\n| . . . . |\n| . . . . |\n| . . . . |", 1);
    // From 768 to 300 pixels wide with five tiles in the drawer, which cannot keep the places they
    // had.
    driver().resize(IVec2{300, 1024});
    driver().step(3);
    for (const Rect& face : faces()) {
        EXPECT_GE(face._min.x, 0.0F);
        EXPECT_LE(face.max().x, 300.0F);
    }
}

TEST_F(Drawer, EachTileOfACrowdedDrawerIsPickedUpRightToItsEdges) {
    fill_drawer({270, 480}, "| . . . |\n| . . . |", 2);
    // Loops over a copy, which stays valid whatever the drags do to the board's own list.
    for (const TileData& entry : std::vector<TileData>{board()._outside_tiles_list}) {
        const Rect seen = face(*entry._tile_control);
        // 0.45 of the width from the centre is a twentieth of the width inside the edge: 18 pixels
        // out on a face 40 pixels wide.
        for (const float side : {-0.45F, 0.45F}) {
            SCOPED_TRACE(fmt::format("{} at {}", entry._tile_state->_tile_value, side));
            const Vec2 finger = seen.center() + Vec2{seen._size.x * side, 0.0F};
            driver().down(finger);
            driver().move(finger - Vec2{0.0F, 20.0F});
            EXPECT_TRUE(board().gestures().is_dragging(*entry._tile_control));
            driver().up(finger - Vec2{0.0F, 20.0F});
            // The tile has to be back in the drawer before the next press looks for its neighbour.
            driver().wait(1s);
        }
    }
    // On the board a die has its full size again.
    player().drag_to_cell(state()._board->_outside.front()._at, {1, 1});
    driver().wait(1s);
    expect_at_rest();
}

/// Under the settings, and under the map between two battles, the board is hidden while the window changes.
TEST_F(Drawer, AWindowResizedWhileTheBoardIsHiddenFindsTheDrawerWholeInsideItAndPressable) {
    struct Case {
        std::string_view _game;
        std::string_view _hidden_by;
        IVec2 _window;
    };
    const std::vector<Case> cases{
        {"sevens", "game/settings", {480, 900}},     {"sevens", "game/settings", {270, 480}},
        {"dice-duel", "game/settings", {540, 1170}}, {"conquest", "game/settings", {600, 1000}},
        {"conquest", "game/map", {500, 960}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{}, {}, {}x{}", test._game, test._hidden_by, test._window.x, test._window.y));
        launch(std::string{test._game});
        close_popups();
        // Works from the menu and from the map alike, because leaving a battle through game/map
        // already ends on the map, where main/map is not needed.
        const auto begin_battle = [this] {
            if (state()._window != "map") {
                press("main/map");
            }
            close_popups();
            const DriverState::Location rival = state()._map->at(1);
            driver().tap(rival._at);
            driver().step(2);
            press("map/attack");
            close_popups();
        };
        if (test._game == "conquest") {
            begin_battle();
        } else {
            press("main/play_0");
        }
        close_popups();
        driver().wait(3s);

        // From here until the board is shown again it cannot be seen, so the resize reaches a
        // drawer that is hidden.
        press(test._hidden_by);
        driver().resize(test._window);
        driver().step(3);
        // The map ends the battle, and another begins in the new window.
        if (test._hidden_by == "game/map") {
            begin_battle();
        } else {
            press("settings/back");
        }
        driver().wait(3s);

        ASSERT_EQ(tiles(), 3U);
        for (const TileData& entry : std::vector<TileData>{board()._outside_tiles_list}) {
            const Rect seen = face(*entry._tile_control);
            // A tenth of the window's width is the least that counts as pressable here. Without
            // this check, tiles shrunk to almost nothing would pass the bounds below.
            EXPECT_GT(seen._size.x, static_cast<float>(test._window.x) / 10.0F);
            EXPECT_GE(seen._min.x, 0.0F);
            EXPECT_LE(seen.max().x, static_cast<float>(test._window.x));
            EXPECT_LE(seen.max().y, static_cast<float>(test._window.y));
            driver().down(seen.center());
            // Twenty pixels upwards are enough to begin a drag but reach no cell, so the die
            // returns to the drawer.
            driver().move(seen.center() - Vec2{0.0F, 20.0F});
            EXPECT_TRUE(board().gestures().is_dragging(*entry._tile_control));
            driver().up(seen.center() - Vec2{0.0F, 20.0F});
            driver().wait(1s);
        }
        EXPECT_FALSE(is_enabled("game/toss")) << "the drawer still holds all three";
        // The game is closed before its data is deleted, so the next case starts without any saved
        // progress.
        quit();
        std::filesystem::remove_all(_data_folder.path());
    }
}

/// A press lifts the tile nearest to it, however closely a crowded drawer has had to stand its tiles: the touch areas
/// part halfway between each two.
TEST_F(Drawer, APressBetweenTwoTilesOfACrowdedDrawerLiftsTheNearerOne) {
    for (const IVec2 window : {IVec2{540, 960}, IVec2{270, 480}}) {
        SCOPED_TRACE(window.x);
        fill_drawer(window, "| . . . . . |\n| . . . . . |\n| . . . . . |", 1);
        std::vector<const TileControl*> row;
        for (const TileData& entry : board()._outside_tiles_list) {
            row.push_back(entry._tile_control.get());
        }
        // From left to right, so that row[index - 1] and row[index] are neighbours on the screen.
        std::ranges::sort(row, {}, [this](const TileControl* tile) { return face(*tile)._min.x; });
        // Dice and the hammer alike, though the hammer brings a touch area of its own.
        const auto touch_area_edge = [](const TileControl& tile, float side) {
            const BoxCollider& area = tile.parts()._box_collider;
            // Half the width of the area to the given side, turned from the tile's own space into
            // the scene's, so that tiles of different scale can be compared.
            return tile.node().transform_point(area.center() + Vec3{side * area.size().x * 0.5F, 0.0F, 0.0F}).x;
        };
        for (std::size_t index = 1; index < row.size(); ++index) {
            // The small allowance is for rounding where two areas meet exactly.
            EXPECT_LE(touch_area_edge(*row[index - 1], 1.0F), touch_area_edge(*row[index], -1.0F) + 1e-4F) << index;
        }
        for (std::size_t index = 1; index < row.size(); ++index) {
            const Rect left = face(*row[index - 1]);
            const Rect right = face(*row[index]);
            // With a left face ending at 100 and a right one beginning at 110 this is 105, and the
            // fingers come down at 97, 103, 107 and 113. The first two must lift the left tile,
            // the others the right one.
            const Vec2 halfway{(left.max().x + right._min.x) * 0.5F, right.center().y};
            for (const float side : {-8.0F, -2.0F, 2.0F, 8.0F}) {
                SCOPED_TRACE(fmt::format("between {} and {}, {} px", index - 1, index, side));
                const Vec2 finger = halfway + Vec2{side, 0.0F};
                driver().down(finger);
                driver().move(finger - Vec2{0.0F, 20.0F});
                EXPECT_TRUE(board().gestures().is_dragging(side < 0.0F ? *row[index - 1] : *row[index]));
                driver().up(finger - Vec2{0.0F, 20.0F});
                driver().wait(1s);
            }
        }
        quit();
        std::filesystem::remove_all(_data_folder.path());
    }
}

TEST_F(Drawer, WhatNoCellTakesSlidesBackToItsPlaceInTheDrawer) {
    // A hammer over an empty board has nothing to hit.
    press("game/booster_0");
    for (const char* what : {"a die", "the hammer"}) {
        SCOPED_TRACE(what);
        const bool is_hammer = std::string_view{what} == "the hammer";
        // The hammer was added last and the dice before it. The die must return to the front of
        // the list for the second round to find the hammer at the back.
        const DriverState::Cell before = is_hammer ? state()._board->_outside.back() : state()._board->_outside.front();
        // The die is let go at the top of the window, far from any cell, and the hammer right over
        // an empty one.
        driver().drag(before._at, player().finger_for_drag(is_hammer ? player().at({3, 2}) : Vec2{before._at.x, 5.0F}));
        driver().wait(1s);
        const DriverState::Cell after = is_hammer ? state()._board->_outside.back() : state()._board->_outside.front();
        EXPECT_EQ(after._text, before._text);
        EXPECT_LT(glm::distance(after._at, before._at), 1.0F);
    }
    expect_at_rest();
}

TEST_F(Drawer, ABoosterThatWouldStrikeNothingStaysInTheDrawer) {
    for (const BoosterType type :
         {BoosterType::remove_bunch_close, BoosterType::remove_line, BoosterType::remove_column}) {
        SCOPED_TRACE(to_string(type));
        const int before = stock(type);
        press(fmt::format("game/booster_{}", static_cast<int>(type)));
        const DriverState::Cell booster = state()._board->_outside.back();
        // The board is empty, so whichever cells the booster covers, it finds nothing to strike.
        driver().drag(booster._at, player().finger_for_drag(player().at({3, 2})));
        driver().wait(1s);
        EXPECT_EQ(state()._board->_outside.back()._text, booster._text);
        EXPECT_EQ(tiles(), 4U);

        // With a die under the same spot the same booster now works.
        put({3, 2}, "2");
        place_last({3, 2});
        EXPECT_EQ(picture(), ". . . . . / . . . . . / . . . . .");
        EXPECT_EQ(tiles(), 3U);
        // One less in total: the drag that struck nothing has cost no further booster.
        EXPECT_EQ(stock(type), before - 1);
    }
}

TEST_F(Drawer, WhatWaitsInTheDrawerGoesBackToTheStockOnceHoweverTheLevelEnds) {
    // The win has to stay last, as it moves on to level 1 while the other two endings expect level
    // 0.
    const std::vector<std::pair<const char*, std::function<void()>>> endings{
        {"menu and play",
         [this] {
             press("game/menu");
             close_popups();
             press("main/play_0");
         }},
        {"restart", [this] { press("game/restart"); }},
        {"win", [this] { driver().wait(10s); }},
    };
    for (const auto& [ending, end_level] : endings) {
        SCOPED_TRACE(ending);
        const bool is_win = std::string_view{ending} == "win";
        // The third 6 wins at {2, 1}, between the others. At {5, 3} it touches neither of them and
        // the level goes on.
        lay("| 6 . 6 . . |\n| . . . . . |\n| . . . . . |");
        driver().wait(3s);
        for (const BoosterType type : {BoosterType::remove_one, BoosterType::add_one_good}) {
            // Brings both stocks to 3 whatever the round before has left.
            components()._booster->update(type, 3 - stock(type), 0s);
        }
        press("game/booster_4");
        press("game/booster_4");
        press("game/booster_0");
        // The copy keeps the iterator found in it valid during the drag.
        const std::vector<DriverState::Cell> drawer = state()._board->_outside;
        const auto lucky = std::ranges::find(drawer, "6", &DriverState::Cell::_text);
        player().drag_to_cell(lucky->_at, is_win ? IVec2{2, 1} : IVec2{5, 3});
        EXPECT_EQ(state()._level->_is_won, is_win);

        end_level();
        close_popups();
        EXPECT_EQ(state()._level->_id, is_win ? 1 : 0);
        // The three presses left 2 hammers and 1 lucky die in stock. The unused hammer and the
        // second lucky die return, which makes 3 and 2.
        EXPECT_EQ(stock(BoosterType::remove_one), 3);
        EXPECT_EQ(stock(BoosterType::add_one_good), 2) << "the lucky die on the board is used";
        // Another restart finds nothing left to return, so the amounts must not rise again.
        press("game/restart");
        close_popups();
        EXPECT_EQ(stock(BoosterType::remove_one), 3);
        EXPECT_EQ(stock(BoosterType::add_one_good), 2);
    }
}

TEST_F(Drawer, WhatWaitsInTheDrawerIsTheStocksAgainAfterTheGameIsClosed) {
    components()._booster->update(BoosterType::remove_one, 2 - stock(BoosterType::remove_one), 0s);
    press("game/booster_0");
    ASSERT_EQ(stock(BoosterType::remove_one), 1);
    // The hammer is still in the drawer when the game closes, and the new session has to count it
    // as stock.
    relaunch();
    EXPECT_EQ(stock(BoosterType::remove_one), 2);
}

TEST_F(Drawer, ALuckyDieTossedAgainGoesBackToTheStock) {
    components()._booster->update(BoosterType::add_one_good, 3 - stock(BoosterType::add_one_good), 0s);
    // Two dice are placed before the lucky one is added, since place_last takes the newest tile
    // and would otherwise pick that.
    place_last({1, 1});
    place_last({3, 1});
    press("game/booster_4");
    const std::vector<DriverState::Cell> drawer = state()._board->_outside;
    const auto ordinary = std::ranges::find_if(drawer, [](const DriverState::Cell& cell) { return cell._text != "6"; });
    ASSERT_NE(ordinary, drawer.end());
    // Leaves the lucky die alone in the drawer, and with a single die the toss is allowed.
    player().drag_to_cell(ordinary->_at, {5, 3});
    ASSERT_TRUE(is_enabled("game/toss"));
    EXPECT_EQ(stock(BoosterType::add_one_good), 2);

    press("game/toss");
    EXPECT_EQ(tiles(), 3U);
    // The toss replaces the lucky die, so it is returned unused: from 2 to 3.
    EXPECT_EQ(stock(BoosterType::add_one_good), 3);
    press("game/restart");
    close_popups();
    EXPECT_EQ(stock(BoosterType::add_one_good), 3) << "given back once";
}

TEST_F(Drawer, ARestartInMidSpinForgetsTheBoosterAndTossesAfresh) {
    driver().press("game/booster_1");
    press("game/restart");
    close_popups();
    // Three tiles and not four: the booster asked for before the restart does not arrive late. The
    // enabled button confirms that no booster tile is waiting.
    EXPECT_EQ(tiles(), 3U);
    EXPECT_TRUE(is_enabled("game/booster_0"));
}

TEST_F(Drawer, ShowingPossibleMovesDoesNothingInAGameThatHasNone) {
    // Asked for directly rather than through a button. The refusal shows in the result, and the
    // drawer stays as it was.
    EXPECT_FALSE(components()._toss_drawer->request_add_booster(BoosterType::show_possible_moves));
    EXPECT_EQ(tiles(), 3U);
}

TEST_F(Drawer, AnEmptyStockBringsTheOffer) {
    // Subtracting the whole stock leaves exactly 0.
    components()._booster->update(BoosterType::remove_one, -stock(BoosterType::remove_one), 0s);
    press("game/booster_0");
    EXPECT_EQ(state()._popups, std::vector<std::string>{"booster_hammer"});
    EXPECT_EQ(tiles(), 3U);
}

class DiceGame : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(DiceGame, AGreedyPlayerWinsItsLevels) {
    launch(GetParam());
    const auto& modes = driver().session().game()._all_levels._levels_sequences;
    for (std::size_t mode = 0; mode < modes.size(); ++mode) {
        const std::size_t levels = modes[mode]._levels_data.size();
        // A full run plays all the levels of a mode, other runs just the first: of 30 levels, 30
        // or 1. The minimum also skips a mode without levels.
        for (std::size_t level = 0; level < std::min<std::size_t>(levels, is_full_run() ? levels : 1); ++level) {
            // The menu is needed for the first level alone, because a win leads on to the next one
            // by itself.
            if (level == 0) {
                press(fmt::format("main/play_{}", mode));
            }
            close_popups();
            ASSERT_EQ(state()._level->_id, static_cast<int>(level));
            ASSERT_TRUE(DicePlayer{driver()}.win()) << "mode " << mode << ", level " << level;
            // Ten seconds cover the end of the won level and the start of the next, whose number
            // is checked at the top of the loop.
            driver().wait(10s);
        }
        // The next mode is started from a button in the main menu.
        ASSERT_TRUE(return_to_menu(driver()));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, DiceGame, testing::Values("sevens", "dice-duel"), name_as_test);

} // namespace
} // namespace tw
