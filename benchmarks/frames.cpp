/*
 * Plays real games through a Driver with scripted touches and times what a frame, a level load and
 * a save cost. measure() asks a HeavyScene's function for a new Move every twenty frames, pushes
 * one of its events into the scene's Input per frame, and times the step, the drawing and the
 * presenting together. Level creation and saving open no Window of their own; they call the
 * gameplay manager or publish on the scene's hub directly. Each Driver gets its folders from
 * options_for(), so a game keeps its data in its own folder below the scratch folder.
 */
#include "benchmarks.h"
#include "core/events/save_events.h"
#include "core/flow/gameplay_manager.h"
#include "driver/driver.h"
#include "engine/render/renderer.h"
#include "platform/window.h"
#include "samples.h"

namespace tw {
namespace {

// At 20 frames a move this makes 45 turns, numbered 0 to 44.
constexpr int measured_frames = 900;
// This must stay above the length of the longest Move, because later events would never be sent. A
// drag has 12 events, which leaves 8 frames for its effects to play out.
constexpr int frames_between_moves = 20;

DriverOptions options_for(const std::string& game, const std::filesystem::path& scratch) {
    return {._game_folder = games_folder() / game, ._data_folder = scratch / game, ._size = benchmark_window_size};
}

/// The pointer events of one move, a frame each.
using Move = std::vector<std::pair<PointerEdge, Vec2>>;

// One press, ten moves and one release make 12 events. From x = 0 to x = 100 the moves land on 10,
// 20 and so on up to 100, and the release repeats the end point.
Move drag(Vec2 from, Vec2 to) {
    constexpr int steps = 10;
    Move move{{PointerEdge::down, from}};
    for (int step = 1; step <= steps; ++step) {
        move.emplace_back(PointerEdge::move, tw::mix(from, to, static_cast<float>(step) / steps));
    }
    move.emplace_back(PointerEdge::up, to);
    return move;
}

/// Taps the far end of the gap's row or column, so that a whole run slides.
Move slide(const DriverState& state, int turn) {
    const auto& cells = state._board->_cells;
    // The scan leaves out the outermost ring of cells, so a grid of 8 by 8 is searched from 1 to
    // 6. The same bound serves rows and columns, which takes a square grid for granted.
    const std::size_t last = cells.size() - 2;
    for (std::size_t y = 1; y <= last; ++y) {
        for (std::size_t x = 1; x <= last; ++x) {
            if (cells[y][x]._text.empty()) {
                // Even turns tap in the gap's row and odd turns in its column, so successive moves
                // do not just undo each other. A gap at x = 1 is answered with a tap at the last
                // column, any other gap with one at column 1, so the tap never hits the gap
                // itself.
                const Vec2 at = turn % 2 == 0 ? cells[y][x == 1 ? last : 1]._at : cells[y == 1 ? last : 1][x]._at;
                return {{PointerEdge::down, at}, {PointerEdge::up, at}};
            }
        }
    }
    return {};
}

/// Drops a die beside an equal one where it can, so that merges follow.
Move place_die(const DriverState& state, int /*turn*/) {
    const auto& cells = state._board->_cells;
    // Starting below zero lets an empty cell without any equal neighbour win as well, so a die is
    // still placed when nothing matches. Only a strictly better cell replaces the best, so the
    // first of equals stays.
    int most_alike = -1;
    Move best;
    for (const DriverState::Cell& die : state._board->_outside) {
        for (std::size_t y = 1; y + 1 < cells.size(); ++y) {
            for (std::size_t x = 1; x + 1 < cells[y].size(); ++x) {
                int alike = 0;
                for (const auto* neighbour : {&cells[y - 1][x], &cells[y + 1][x], &cells[y][x - 1], &cells[y][x + 1]}) {
                    alike += neighbour->_text == die._text ? 1 : 0;
                }
                if (cells[y][x]._text.empty() && alike > most_alike) {
                    most_alike = alike;
                    // A dragged die is held about a cell above the finger.
                    best = drag(die._at, cells[y + 1][x]._at);
                }
            }
        }
    }
    // This is still empty when no inner cell is free or no die waits outside; measure() then sends
    // nothing for that turn.
    return best;
}

// Taps on every fourth turn only, and not while a popup is open, so most frames show the map
// undisturbed. Turn 8 on a map of 5 locations taps number 3.
Move touch_location(const DriverState& state, int turn) {
    const Vec2 at = state._map->at(static_cast<std::size_t>(turn) % state._map->size())._at;
    return turn % 4 == 0 && state._popups.empty() ? Move{{PointerEdge::down, at}, {PointerEdge::up, at}} : Move{};
}

// Swipes from the middle, (270, 480), by 120 on both axes: to (390, 600) on even turns and to
// (150, 360) on odd ones.
Move swipe(const DriverState& /*state*/, int turn) {
    const Vec2 middle = Vec2{benchmark_window_size} * 0.5F;
    return drag(middle, middle + (turn % 2 == 0 ? 120.0F : -120.0F));
}

// One row of the frame benchmark: the printed label, the game's folder name, the menu control that
// opens the scene, and the function that plans each move from the current state.
struct HeavyScene {
    const char* _name;
    const char* _game;
    const char* _menu_button;
    Move (*_next_move)(const DriverState&, int turn);
};

void measure(const HeavyScene& heavy, const std::filesystem::path& scratch) {
    Driver driver(options_for(heavy._game, scratch));
    driver.wait(1s);
    driver.press(heavy._menu_button);
    // Popups are closed one by one with a pause after each, since closing one may let another
    // appear. The moves then meet the scene itself.
    for (driver.wait(2s); driver.state().find_control("popup/close") != nullptr; driver.wait(2s)) {
        driver.press("popup/close");
    }

    Window window({._size = benchmark_window_size});
    Renderer renderer;
    Scene& scene = driver.session().scene();
    Samples steps;
    Samples frames;
    Samples draw_calls;
    Move move;
    for (int frame = 0; frame < measured_frames; ++frame) {
        const auto index = static_cast<std::size_t>(frame % frames_between_moves);
        // The move is planned at the start of a turn, from the state as it is then. Frame 40
        // starts turn 2.
        if (index == 0) {
            move = heavy._next_move(driver.state(), frame / frames_between_moves);
        }
        if (index < move.size()) {
            const auto [edge, at] = move[index];
            // The driver's positions and the scene's input count y from opposite edges, so y = 100
            // is pushed as 860.
            scene.system<Input>().push(PointerInput{edge, {at.x, static_cast<float>(benchmark_window_size.y) - at.y}});
        }
        // The game's clock advances by one fixed frame however long the real frame took, so each
        // run plays the same game time. Samples reads the real clock.
        driver.clock().advance(frame_duration);
        // The step is timed inside the frame, so the frame's figure already contains it.
        frames.time([&] {
            steps.time([&] { scene.step(); });
            renderer.draw(scene);
            window.present();
        });
        draw_calls.add(renderer.draw_call_count());
    }
    fmt::print("  {:<22}{:5.1f} ms, 95 % within {:5.1f} ms; {:3} draw calls; step {:.3f} ms, 95 % within {:.3f} ms\n",
               heavy._name, frames.median(), frames.within(0.95), draw_calls.most(), steps.median(),
               steps.within(0.95));
}

} // namespace

void measure_frames(const std::filesystem::path& scratch) {
    fmt::print("Frames (aim: 95 % within 16.7 ms, at most 80 draw calls, a step under 0.3 ms)\n");
    measure({"6x6 board in mid-slide", "numbers", "main/play_3", slide}, scratch);
    measure({"dice merging", "sevens", "main/play_2", place_die}, scratch);
    measure({"map", "conquest", "main/map", touch_location}, scratch);
    measure({"cube", "tilt", "main/play_0", swipe}, scratch);
}

void measure_level_creation(const std::filesystem::path& scratch) {
    Samples all;
    for (const GameListing& game : list_games(games_folder())) {
        Driver driver(options_for(game._name, scratch));
        GameplayManager& flow = *driver.session().components()._gameplay_manager;
        // Set before any level is loaded, so that every load below runs at the highest setting.
        flow.from_ui_callback_difficulty_change(1.0F);
        const auto& modes = driver.session().game()._all_levels._levels_sequences;
        for (std::size_t mode = 0; mode < modes.size(); ++mode) {
            for (std::size_t level = 0; level < modes[mode]._levels_data.size(); ++level) {
                // A sequence's position in the list serves as its GameMode value.
                all.time([&] { flow.level_load(static_cast<GameMode>(mode), static_cast<int>(level), false); });
                // These steps fall outside the timing, so what the new level does in its first
                // frames is not counted.
                driver.step(2);
            }
        }
    }
    fmt::print("Creating every level at full difficulty (aim: 16.7 ms)\n  {:.2f} ms, the slowest {:.2f} ms\n",
               all.median(), all.most());
}

void measure_saving(const std::filesystem::path& scratch) {
    constexpr int saves = 100;
    Driver driver(options_for("words-swap", scratch));
    Samples share;
    for (int save = 0; save < saves; ++save) {
        // Alternating between two values makes each round change the difficulty, so the event
        // finds something dirty to save.
        driver.session().components()._gameplay_manager->from_ui_callback_difficulty_change(save % 2 == 0 ? 0.3F
                                                                                                          : 0.6F);
        // Only the publishing is timed. Work that is put off to another thread or to the steps
        // below does not count.
        share.time([&] { driver.session().scene().hub().publish(EventPersistantDataSaveIfDirty{}); });
        driver.step(2);
    }
    fmt::print("A save's share of the main thread, with 100 levels (aim: 0.5 ms)\n  {:.3f} ms\n", share.median());
}

} // namespace tw
