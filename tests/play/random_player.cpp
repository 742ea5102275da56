/*
 * Drives a game without a script: one part makes random gestures, the other finds its way to the
 * menu or into a level. RandomPlayer::act reads the state once, picks a gesture by a chain of
 * chances and then steps a random while. The two free functions instead read the state afresh each
 * round, press one fitting control and wait, for at most most_steps rounds. The player's draws
 * share one generator, so adding or reordering a draw changes what a seed plays.
 */
#include "play/random_player.h"

#include <algorithm>

namespace tw {
namespace {

constexpr int most_steps = 30;

bool press_first_of(Driver& driver, const DriverState& state, std::initializer_list<std::string_view> ids) {
    const auto* id = std::ranges::find_if(ids, [&](std::string_view id) {
        const DriverState::Control* control = state.find_control(id);
        return control != nullptr && control->_is_enabled;
    });
    if (id != ids.end()) {
        driver.press(*id);
    }
    return id != ids.end();
}

} // namespace

void RandomPlayer::act(Driver& driver) {
    const DriverState state = driver.state();
    const bool is_playing = state._popups.empty() && (state._window == "game" || state._window == "map");
    // Each branch rolls anew, so its share is of what the earlier ones left. In play, with
    // controls on screen, 8% of acts press one, and the even roll at the end leaves about 44% each
    // for taps and drags.
    if (!state._controls.empty() && chance(is_playing ? 0.08F : 0.7F)) {
        press_something(driver, state);
    } else if (chance(is_playing ? 0.01F : 0.2F)) {
        driver.back();
    } else if (chance(0.01F)) {
        driver.set_paused(true);
        driver.wait(Seconds{_random.range(0.0F, 3.0F)});
        driver.set_paused(false);
    } else if (chance(0.02F)) {
        driver.type("<b>Zoë \xFF");
    } else if (chance(0.5F)) {
        driver.tap(somewhere(driver, state));
    } else {
        drag_something(driver, state);
    }
    driver.step(_random.range(0, chance(0.1F) ? 120 : 15));
}

Vec2 RandomPlayer::somewhere(Driver& driver, const DriverState& state) {
    if (state._board && !state._board->_outside.empty() && chance(0.35F)) {
        return one_of(state._board->_outside)._at;
    }
    // A chance that fails falls through to the next kind of target, and at last to any point of
    // the window, so even a shown board gets some stray touches.
    if (state._board && chance(0.9F)) {
        return one_of(one_of(state._board->_cells))._at;
    }
    if (state._map && !state._map->empty() && chance(0.8F)) {
        return one_of(*state._map)._at;
    }
    const Vec2 size{driver.window_size()};
    const float x = _random.range(0.0F, size.x);
    return {x, _random.range(0.0F, size.y)};
}

void RandomPlayer::press_something(Driver& driver, const DriverState& state) {
    driver.tap(one_of(state._controls)._rect.center());
}

void RandomPlayer::drag_something(Driver& driver, const DriverState& state) {
    Vec2 finger = somewhere(driver, state);
    driver.down(finger);
    driver.step(chance(0.3F) ? _random.range(0, 40) : 0);
    for (int legs = _random.range(1, 3); legs > 0; --legs) {
        const Vec2 goal = somewhere(driver, state);
        for (int frames = _random.range(1, 15); frames > 0; --frames) {
            // Dividing by the frames left makes equal steps that end on the goal: a distance of 12
            // over 3 frames moves 4, then 8 / 2, then 4 / 1.
            finger += (goal - finger) / static_cast<float>(frames);
            driver.move(finger);
        }
    }
    // Now and then the level is left or restarted under the finger, whose release is lost.
    if (chance(0.02F)) {
        // After back() the finger still goes up below; only a restart that was really pressed
        // skips that. The restart button is sought in a fresh state, as the one passed in predates
        // the drag.
        driver.back();
    } else if (chance(0.03F) && press_first_of(driver, driver.state(), {"game/restart"})) {
        return;
    }
    driver.up(finger);
}

bool return_to_menu(Driver& driver) {
    for (int step = 0; step < most_steps; ++step) {
        driver.wait(2s);
        const DriverState state = driver.state();
        if (state._window == "main" && state.find_control("main/settings") != nullptr) {
            return true;
        }
        if (!press_first_of(driver, state, {"popup/close", "game/menu", "game/continue"})) {
            driver.back();
        }
    }
    return false;
}

bool enter_a_level(Driver& driver) {
    for (int step = 0; step < most_steps; ++step) {
        const DriverState state = driver.state();
        if (state._window == "game" && state._popups.empty()) {
            return true;
        }
        // The order is the priority: a pop-up is closed before anything else is pressed, and a
        // battle on the map comes last.
        const bool has_pressed = press_first_of(
            driver, state, {"popup/close", "main/play_0", "main/map", "main/levels", "levels/level_0", "map/attack"});
        if (!has_pressed && state._map) {
            // The step picks the location, so successive tries differ: with 5 locations, step 7
            // taps index 2.
            driver.tap(state._map->at(static_cast<std::size_t>(step) % state._map->size())._at);
        }
        driver.wait(1s);
    }
    return false;
}

} // namespace tw
