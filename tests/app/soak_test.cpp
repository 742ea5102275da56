/*
 * Runs each shipped game for long stretches to find crashes, dead ends and leaks. One test lets a
 * random player act and then demands a way back to the menu; the other loads many levels and
 * compares memory, objects, tweens and routines before and after. Both do a short run by default
 * and a longer one on request. The counts are comparable only because `load_levels` ends in the
 * menu at rest each time.
 */
#include "play/game_test.h"
#include "play/random_player.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tw {
namespace {

// The sanitizer brings its own allocator, which the C library's figures do not cover. Otherwise
// large blocks mapped outside the heap are added to the heap's used bytes.
std::int64_t bytes_in_use() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

// Counts the node itself too, so a leaf gives 1.
std::size_t nodes_within(const Node& node) {
    std::size_t count = 1;
    for (const Node* child : node.children()) {
        count += nodes_within(*child);
    }
    return count;
}

class Soak : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// The progress bar is left out: dealt dice that merge earn player levels, and those differ in their prizes.
    [[nodiscard]] std::size_t objects() const {
        const Node* bar = driver().session().canvas().find("progress bar");
        return state()._live._objects - (bar != nullptr ? nodes_within(*bar) : 0);
    }

    Soak() { _may_ask_for_rating = true; }

    /// Ends in the menu, with everything at rest.
    void load_levels(int count) {
        ASSERT_TRUE(enter_a_level(driver()));
        // Starts at 1 because entering was the first load: a count of 20 means one entry and 19
        // restarts.
        for (int load = 1; load < count; ++load) {
            close_popups();
            // Once in a long while the dice that a battle is dealt win it by themselves.
            if (state()._window != "game") {
                ASSERT_TRUE(enter_a_level(driver()));
                close_popups();
            }
            driver().press("game/restart");
            driver().step(10);
        }
        ASSERT_TRUE(return_to_menu(driver()));
        // Gives closing animations time to end, as a running tween would count as left behind.
        driver().wait(10s);
        // The collected log is memory as well and would pass for growth.
        _log.clear();
    }
};

TEST_P(Soak, ARandomPlayerBreaksNothingAndCanAlwaysReachTheMenu) {
    RandomPlayer player(GTEST_FLAG_GET(random_seed));
    for (int round = 0; round < (is_full_run() ? 60 : 2); ++round) {
        // The round is the game's seed, so rounds differ while a failing one can be named and
        // repeated. The player itself carries on from the test's random seed.
        _options._seed = round;
        round == 0 ? launch(GetParam()) : relaunch();
        while (driver().clock().elapsed() < 1min && !driver().has_quit()) {
            player.act(driver());
        }
        ASSERT_TRUE(driver().has_quit() || return_to_menu(driver())) << "round " << round;
    }
}

TEST_P(Soak, LoadingLevelsLeavesNothingBehind) {
    constexpr std::int64_t allowed_growth = 64 * 1024;
    launch(GetParam());
    // A first batch fills whatever is created once and kept, so the later comparison sees only
    // what further loads add.
    load_levels(20);
    const DriverState::Live before = state()._live;
    const std::size_t objects_before = objects();
    const std::int64_t bytes_before = bytes_in_use();

    load_levels(is_full_run() ? 200 : 20);
    // The allowance is for the whole batch: 65536 bytes over 20 loads is about 3.2 KiB each, over
    // 200 loads about 327 bytes. The counts below allow no growth.
    EXPECT_LT(bytes_in_use() - bytes_before, allowed_growth);
    EXPECT_EQ(objects(), objects_before);
    EXPECT_EQ(state()._live._tweens, before._tweens);
    EXPECT_EQ(state()._live._routines, before._routines);
}

INSTANTIATE_TEST_SUITE_P(Games, Soak, testing::ValuesIn(shipped_games()), name_as_test);

} // namespace
} // namespace tw
