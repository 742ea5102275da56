/*
 * Drives the tilt game through a simulated finger and checks where the cube ends, what it earns
 * and what the screen shows. The fixture starts the game, and its helpers turn a direction into a
 * drag, wait for the move to land and read the result from the game's state. Routes are computed
 * from the level's layout, so a win is played by following a route from the cube's starting place.
 * Tests that need a touch during a move pass a shorter pause, and the last tests cover broken
 * level data and the visual preset.
 */
#include "app/game_session.h"
#include "board/drawer/boosters.h"
#include "board/drawer/toss_drawer.h"
#include "core/catalogue/all_levels.h"
#include "core/components.h"
#include "core/levels/levels_manager.h"
#include "core/progress/user_prizes.h"
#include "engine/content.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/ribbon.h"
#include "engine/widgets/image.h"
#include "flavours/tilt_cube/cube_controller.h"
#include "flavours/tilt_cube/gameplay_tiltwise.h"
#include "flavours/tilt_cube/level_control.h"
#include "flavours/tilt_cube/level_route.h"
#include "platform/files.h"
#include "play/game_test.h"
#include "ui/game/ui_level_result_control.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>

namespace tw {

namespace {

using enum TiltDirection;
using testing::Contains;

constexpr Vec2 middle{270.0F, 480.0F};
/// For a move and the longest fall, with the next cube's landing.
constexpr Seconds move_time = 2s;

// The vertical axis of the screen grows downwards, so a top direction subtracts: right_top ends at
// (330, 420) and left_bottom at (210, 540). Both axes move by the same 60, since a drag along one
// axis counts as a tap.
Vec2 swipe_end(TiltDirection direction) {
    const bool is_right = direction == right_top || direction == right_bottom;
    const bool is_top = direction == right_top || direction == left_top;
    return middle + 60.0F * Vec2{is_right ? 1.0F : -1.0F, is_top ? -1.0F : 1.0F};
}

class Tilt : public GameTest {
protected:
    // The final wait lets the level rise and the cube land. Until then the state holds no cube,
    // and cube() would throw.
    void SetUp() override {
        launch("tilt");
        press("main/play_0");
        close_popups();
        driver().wait(move_time);
    }

    void open_level(int id) const {
        components()._levels_manager->level_create(GameMode::GAME_MODE_DEFAULT, id, false);
        driver().wait(move_time);
    }

    // A pause shorter than the move lets a test send the next touch while the cube is still under
    // way.
    void swipe(TiltDirection direction, Seconds pause = move_time) const {
        driver().drag(middle, swipe_end(direction), 4);
        driver().wait(pause);
    }

    void tap() const {
        driver().tap(middle);
        driver().wait(move_time);
    }

    // Reads the template of the level being played now, so the result changes once the game goes
    // on to another level.
    [[nodiscard]] LevelLayout layout() const {
        const LevelsSequence& levels = components()._levels_manager->all_levels()._levels_sequences.at(0);
        return LevelLayout::read(*levels._levels_data.at(state()._level->_id)._level_template);
    }

    // Call it only with the cube at its starting place, because the route is computed from the
    // layout and not from where the cube stands. The check before each swipe also proves that the
    // level isn't won before the route's last move.
    void win() const {
        const std::vector<TiltDirection> route = find_route(layout()).value();
        for (const TiltDirection direction : route) {
            EXPECT_FALSE(state()._level->_is_won);
            swipe(direction);
        }
        driver().wait(4s);
        EXPECT_TRUE(state()._level->_is_won);
    }

    [[nodiscard]] Vec3 cube() const { return state()._cube.value()._position; }

    [[nodiscard]] int hints() const {
        return components()._booster->find_booster_data(BoosterType::show_possible_moves)->_amount;
    }

    // Ribbons without points are left out, so an empty result means that nothing is drawn even if
    // the nodes still exist. The tests rely on the order, with the oldest segment in front and the
    // newest at the back. The scene owns the ribbons.
    [[nodiscard]] std::vector<Ribbon*> trail() const {
        std::vector<Ribbon*> segments = driver().session().scene().root().find("trails")->get_all_in_children<Ribbon>();
        std::erase_if(segments, [](const Ribbon* segment) { return segment->points().empty(); });
        return segments;
    }
};

class TiltLevel : public Tilt, public testing::WithParamInterface<int> {};

// The expected numbers come from the layout: a level with two diamonds must end with a result of 5
// and two more hints than before.
TEST_P(TiltLevel, IsFinishedWithAllItsLootAlongTheCheckersRoute) {
    open_level(GetParam());
    const LevelLayout level = layout();
    const auto diamonds = std::ranges::count(level._platforms, LootKind::diamond, &PlatformLayout::_loot);
    const int hints_before = hints();
    // Hidden platforms must not be among those the cube knows at the start.
    EXPECT_EQ(std::ssize(state()._cube->_platforms),
              std::ranges::count(level._platforms, false, &PlatformLayout::_is_hidden));
    for (const PlatformLayout& platform : level._platforms) {
        const Vec2 seen{components()._main_camera->world_to_viewport(platform._top)};
        // The outer parentheses keep the macro from taking the commas inside the braces as
        // argument separators.
        EXPECT_TRUE((Rect{{0.05F, 0.1F}, {0.9F, 0.8F}}.contains(seen))) << seen.x << ", " << seen.y;
    }

    win();
    EXPECT_THAT(state()._popups, Contains("results"));
    EXPECT_EQ(state()._level->_result, 3 + diamonds);
    EXPECT_EQ(hints(), hints_before + diamonds);
    EXPECT_TRUE(state()._cube->_loot.empty());
}

// A step of 9 plays levels 0, 9, 18 and 27, while a full run plays all 30.
INSTANTIATE_TEST_SUITE_P(Levels, TiltLevel, testing::Range(0, 30, is_full_run() ? 1 : 9));

TEST_F(Tilt, TheArrowAndTheCubeFollowTheFingerInAllFourViews) {
    for (const int id : {0, 1, 2, 3}) {
        open_level(id);
        const auto* gameplay = dynamic_cast<GameplayTiltwise*>(components()._flavor_gameplay_control);
        const Node& arrow = *gameplay->level_control_loaded()->newest_cube()->node().find("arrow");
        const Camera& camera = *components()._main_camera;
        // Reduces a movement in the world to its signs on the screen. The vertical sign is flipped
        // to match the finger's axis, so right and down gives (1, 1). A movement along one screen
        // axis would give a zero and fail the comparison.
        const auto heading = [&camera](Vec3 from, Vec3 to) {
            return glm::sign(Vec2{camera.world_to_screen(to) - camera.world_to_screen(from)}) * Vec2{1.0F, -1.0F};
        };
        driver().down(middle);
        // The finger stays down through all four directions, so the arrow has to turn within a
        // single touch.
        for (const TiltDirection direction : tilt_directions) {
            driver().move(swipe_end(direction));
            EXPECT_TRUE(arrow.is_active());
            EXPECT_EQ(heading(arrow.position(), arrow.transform_point({1.0F, 0.0F, 0.0F})),
                      glm::sign(swipe_end(direction) - middle));
        }
        // Taken before the finger lifts, because the release is what starts the move.
        const Vec3 start = cube();
        driver().up(swipe_end(right_bottom));
        driver().wait(0.3s);
        EXPECT_EQ(heading(start, cube()), Vec2(1.0F, 1.0F));
    }
}

TEST_F(Tilt, TheTutorialAsksForEachStepInTurn) {
    EXPECT_TRUE(state().shows_text("Swipe"));
    const Vec3 start = cube();
    // No swipe has come before, so this tap has no move to repeat and the cube stays.
    tap();
    EXPECT_EQ(cube(), start);
    swipe(right_bottom);
    swipe(left_top);
    swipe(right_bottom);
    EXPECT_TRUE(state().shows_text("Tap anywhere"));
    EXPECT_FALSE(state().shows_text("Swipe"));

    // Along one axis only, which counts as a tap.
    driver().drag(middle, middle + Vec2{-80.0F, 0.0F});
    // The touch repeats the last swipe, right_bottom, so the step about tapping is done.
    driver().wait(move_time);
    EXPECT_TRUE(state().shows_text("Drop"));
    swipe(right_top);
    EXPECT_TRUE(state().shows_text("Drop")) << "A new cube's first landing is no drop.";
    // The new cube starts over, and these four moves include the real drop that the tutorial waits
    // for.
    for (int step = 0; step < 4; ++step) {
        swipe(right_bottom);
    }
    EXPECT_TRUE(state().shows_text("Collect"));
    swipe(left_bottom);
    EXPECT_TRUE(state().shows_text("Finish"));

    press("game/restart");
    close_popups();
    driver().wait(move_time);
    EXPECT_TRUE(state().shows_text("Swipe"));
    EXPECT_FALSE(state().shows_text("Finish"));
    win();
    EXPECT_FALSE(state().shows_text("Finish"));
}

TEST_F(Tilt, AFallKeepsTheLootGreysTheTrailAndBringsANewCube) {
    const Vec3 start = cube();
    for (const TiltDirection direction : {right_bottom, right_bottom, right_bottom, right_bottom, left_bottom}) {
        swipe(direction);
    }
    // Four moves to right_bottom include one drop, and left_bottom adds to the run after it.
    ASSERT_EQ(trail().size(), 3U) << "A run, a drop and a run.";
    const std::shared_ptr<Material> active = trail().front()->material();
    // This move goes over the edge. The new cube stands at the start, but the result of 1 gathered
    // before the fall stays.
    swipe(right_bottom);

    EXPECT_EQ(cube(), start);
    EXPECT_EQ(state()._level->_result, 1);
    for (const Ribbon* segment : trail()) {
        // Compares material pointers, so a greyed segment must use another material object, not
        // the active one recoloured.
        EXPECT_NE(segment->material(), active);
    }
    swipe(right_bottom);
    EXPECT_EQ(trail().back()->material(), active);
    open_level(0);
    EXPECT_TRUE(trail().empty());
}

TEST_F(Tilt, QuickTouchesCompleteMovesAndWaitForLandings) {
    const Vec3 start = cube();
    const Vec3 step = state()._cube->_bottom_right;
    for (int move = 0; move < 3; ++move) {
        // The next touch arrives before the cube has landed, so it has to wait its turn and not
        // get lost.
        swipe(right_bottom, 0.1s);
    }
    // A touch held without moving still repeats the last direction on release. That makes four
    // steps in all, with a drop of 2 on the way.
    driver().down(middle);
    driver().wait(move_time);
    driver().up(middle);
    driver().wait(move_time);
    EXPECT_EQ(cube(), start + 4.0F * step - Vec3(0.0F, 2.0F, 0.0F));
}

TEST_F(Tilt, ALevelThatGoesUnderTheFingerOrWithADyingCubeLeavesNothingBehind) {
    // Level 0 is opened again below, so the counts before and after describe the same level and
    // can be compared.
    const std::size_t objects = state()._live._objects;
    swipe(left_top, 1.3s);
    driver().wait(0.4s);
    driver().down(middle);
    driver().move(swipe_end(right_bottom));
    // The level is replaced while the finger is down, so the release that follows belongs to a
    // touch begun in the old level.
    open_level(0);
    driver().up(swipe_end(right_bottom));
    driver().wait(move_time);
    EXPECT_LE(state()._live._objects, objects);

    const Vec3 start = cube();
    // Exactly one step shows that the old touch left no move waiting.
    swipe(right_bottom);
    EXPECT_EQ(cube(), start + state()._cube->_bottom_right);
}

TEST_F(Tilt, TheHintMarksThePlatformsThatMovesLeadTo) {
    swipe(right_bottom);
    swipe(right_bottom);
    const int stock = hints();
    press("game/booster_7");
    EXPECT_EQ(hints(), stock - 1);

    std::vector<float> heights;
    for (const Node* spotter : driver().session().scene().root().find("cube")->find("hints")->children()) {
        // Markers that aren't shown stay in the tree, so only the active ones count.
        if (const Node& marker = spotter->child(0); marker.is_active_in_hierarchy()) {
            heights.push_back(std::round(marker.position().y));
        }
    }
    // One marked platform is on the cube's upper height and the other is two units lower, where a
    // move ends in a drop.
    EXPECT_THAT(heights, testing::UnorderedElementsAre(2.0F, 0.0F));
}

TEST_F(Tilt, AHintIsSpentOnlyWhenItShowsWhatItDidNotYet) {
    // Adds the difference to 5, so the stock is 5 whatever the game gave at the start.
    components()._booster->update(BoosterType::show_possible_moves, 5 - hints(), 0s);
    components()._levels_manager->level_create(GameMode::GAME_MODE_DEFAULT, 1, false);
    // A single step leaves the level still rising, with no cube to show a hint for, so the press
    // must cost nothing.
    driver().step();
    ASSERT_FALSE(state()._cube.has_value()) << "the level still rises";
    press("game/booster_7");
    EXPECT_EQ(hints(), 5);

    driver().wait(move_time);
    for (int press_count = 0; press_count < 3; ++press_count) {
        press("game/booster_7");
    }
    // The first of the three presses shows the hint and takes the stock from 5 to 4. The other two
    // find it already shown and are free.
    EXPECT_EQ(hints(), 4);
}

TEST_F(Tilt, AHintEarnedByACardThatHasNothingToShowGoesToTheStock) {
    // Shows the hint for this position first, so the one earned later has nothing new to show.
    press("game/booster_7");
    // Empties the stock, so that the next press offers the card instead of spending a hint.
    components()._booster->update(BoosterType::show_possible_moves, -hints(), 0s);
    press("game/booster_7");
    press("popup/yes");
    driver().wait(8s);
    EXPECT_EQ(hints(),
              components()._user_prizes->find_prize_template(BoosterType::show_possible_moves)->_amount_rewarded);
}

TEST_F(Tilt, AHintAfterTheWinShowsNothingAndCostsNothing) {
    win();
    EXPECT_FALSE(components()._toss_drawer->request_add_booster(BoosterType::show_possible_moves));
}

TEST_F(Tilt, NoTouchMovesTheCubeOffItsTargetUntilTheNextLevel) {
    // How long after the last swipe of the route the finger comes back, and what it does then.
    const std::vector<std::pair<Seconds, std::function<void(TiltDirection)>>> cases{
        {0s, [this](TiltDirection) { tap(); }},
        {0.3s,
         [this](TiltDirection) {
             // The second tap checks that the first one left no repeated move behind.
             tap();
             tap();
         }},
        {move_time,
         [this](TiltDirection) {
             for (const TiltDirection direction : tilt_directions) {
                 swipe(direction);
             }
         }},
        {0s,
         [this](TiltDirection last) {
             // The drag is held past the landing and released in the winning direction, which
             // would push the cube on if it still counted.
             driver().down(middle);
             driver().move(swipe_end(last));
             driver().wait(move_time);
             driver().up(swipe_end(last));
             driver().wait(move_time);
         }},
        {0s,
         [this](TiltDirection) {
             driver().down(middle);
             driver().wait(move_time);
             driver().up(middle);
             driver().wait(move_time);
         }},
    };
    for (const int id : {0, 1}) {
        for (std::size_t index = 0; index < cases.size(); ++index) {
            open_level(id);
            const std::vector<TiltDirection> route = find_route(layout()).value();
            for (std::size_t move = 0; move + 1 < route.size(); ++move) {
                swipe(route[move]);
            }
            // Only the last swipe uses the pause of the case, so the finger comes back during or
            // after the winning move.
            swipe(route.back(), cases[index].first);
            cases[index].second(route.back());
            driver().wait(4s);
            EXPECT_EQ(cube(), state()._cube->_target) << "level " << id << ", case " << index;
            const auto* gameplay = dynamic_cast<GameplayTiltwise*>(components()._flavor_gameplay_control);
            EXPECT_FALSE(gameplay->level_control_loaded()->newest_cube()->node().find("arrow")->is_active());
            EXPECT_TRUE(state()._level->_is_won);
            // Touches after the winning move must not be counted, even when a case makes four more
            // swipes.
            EXPECT_EQ(state()._level->_touches, std::ssize(route));
            EXPECT_THAT(state()._popups, Contains("results"));
        }
    }

    // The results of the last case are still open here. Winning after replay opens them again for
    // next, and both wins show that touches work once more.
    for (const char* const way_on : {"popup/replay", "popup/next"}) {
        press(way_on);
        close_popups();
        driver().wait(move_time);
        win();
    }
}

TEST_F(Tilt, TheResultOffersBothWaysOnAndIsKeptInTheLevelList) {
    win();
    press("popup/replay");
    close_popups();
    driver().wait(move_time);
    EXPECT_EQ(state()._level->_id, 0);
    EXPECT_EQ(state()._level->_result, 0);
    win();
    press("popup/next");
    EXPECT_EQ(state()._level->_id, 1);

    // Starting again makes the list show what was saved, not what was still in memory.
    relaunch();
    press("main/levels");
    std::ptrdiff_t stars = 0;
    // The sum runs over every level shown in the list, so 3 also proves that level 1, opened but
    // not won, has no stars.
    for (const auto* result : driver().session().canvas().get_all_in_children<UILevelResultControl>()) {
        if (result->is_active_and_enabled()) {
            stars += std::ranges::count(result->_stars_images_list, result->_star_full, &Image::sprite);
        }
    }
    EXPECT_EQ(stars, 3);
}

using TiltContent = GameTest;

TEST_F(TiltContent, AMistakeInALaterLevelStopsTheStart) {
    const TemporaryFolder folder;
    // Works on a copy, so the game's own level file stays as it is.
    copy(games_folder() / "tilt", folder.path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path file = folder.path() / "levels" / "levels.txt";
    const std::string sound = read_whole_file(file);
    for (const auto& [after, expected] :
         {std::pair{"style: ", "a style"}, {"camera: ", "the camera"}, {"\n| ", "`.`"}}) {
        // Each round starts from the sound text, so the file holds one mistake at a time.
        std::string text = sound;
        // Searching from the end puts the x into the last match, as in "style: x", so the earlier
        // levels stay readable and the launch must still fail.
        replace_file(file, text.insert(text.rfind(after) + std::string_view{after}.size(), "x"));
        EXPECT_THAT([&] { launch(folder.path()); }, testing::ThrowsMessage<ContentError>(testing::ContainsRegex(
                                                        std::string{"levels.txt:[0-9]+: expected "} + expected)));
    }
}

TEST_F(Tilt, ThePresetChangesWhenTheDifficultyCrossesTwoThirds) {
    Camera& camera = *components()._main_camera;
    constexpr float untouched = 7.0F;
    constexpr float easy = 1.0F;
    constexpr float hard = 0.0F;
    for (const auto& [difficulty, bloom] :
         {std::pair{0.5F, untouched}, {0.8F, hard}, {0.7F, untouched}, {0.666F, untouched}, {0.5F, easy}}) {
        // Resetting to 7 before each update shows whether the update wrote a preset at all. The
        // order of the values matters: 0.8 switches to hard, 0.7 and 0.666 change nothing,
        // although 0.666 is just under two thirds, and 0.5 switches back to easy.
        camera.set_bloom_intensity(untouched);
        components()._flavor_gameplay_control->difficulty_update(difficulty);
        EXPECT_EQ(camera.bloom_intensity(), bloom) << difficulty;
    }
}

} // namespace

} // namespace tw
