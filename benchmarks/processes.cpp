/*
 * Measures whole processes: the time from launch to the first shown frame, the peak memory, and
 * the processor share of an idle menu. For start-up, the benchmark launches its own executable
 * with "menu"; show_menu() prints a line there once a frame is drawn, and Launches waits for it on
 * a pipe. Cache folders reach the child through environment variables, so they must be set before
 * each launch. Idling is measured in this process, on a DesktopGame.
 */
#include "app/desktop_game.h"
#include "benchmarks.h"
#include "samples.h"

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>

namespace tw {
namespace {

// With nine samples the median is the fifth smallest, at index 4.
constexpr int launches = 9;
/// With six sceneries, twelve starts leave about one in nine of them undrawn.
constexpr int warming_launches = 12;

struct Launches {
    Samples _milliseconds;
    Samples _mebibytes;

    /// Times the program up to its first line of output.
    void launch(const std::filesystem::path& program) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) {
            throw std::runtime_error("no pipe");
        }
        pid_t child = 0;
        _milliseconds.time([&] {
            // Forking inside the timed work makes the figure include creating the process and
            // loading the program.
            child = fork();
            if (child == 0) {
                dup2(ends[1], STDOUT_FILENO);
                execl(program.c_str(), program.c_str(), "menu", nullptr);
                // Reached only if the program could not be started. It ends the child without
                // flushing output buffers copied from the parent; the parent then reads nothing
                // and throws.
                _exit(1);
            }
            // The parent must give up its writing end. Otherwise the read below would never see
            // the end of the stream if the child died silently.
            close(ends[1]);
            char first = 0;
            if (read(ends[0], &first, 1) != 1) {
                throw std::runtime_error(program.string() + " showed nothing");
            }
        });
        rusage usage{};
        // wait4() reports the usage of this one child. It returns when the child has ended, so the
        // memory covers the second that the menu runs on after its first frame.
        wait4(child, nullptr, 0, &usage);
        close(ends[0]);
        // Linux gives the peak in KiB, so 204800 becomes 200 MiB.
        _mebibytes.add(static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
};

void run_for(DesktopGame& game, Duration span) {
    const SystemClock clock;
    while (clock.elapsed() < span) {
        game.loop().run_once();
    }
}

// Three seconds pass unmeasured so that the game can settle. std::clock() counts processor time
// over all threads of the process: 0.25 s used within 5 s gives 5 %, and several busy threads can
// exceed 100 %.
double percent_of_a_core(DesktopGame& game) {
    constexpr Seconds span = 5s;
    run_for(game, 3s);
    const std::clock_t before = std::clock();
    run_for(game, std::chrono::duration_cast<Duration>(span));
    return 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / span.count();
}

// Has to run before a game is created, here or in a child, as the folders are taken from the
// environment.
void keep_files_in(const std::filesystem::path& scratch) {
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("XDG_CACHE_HOME", scratch.c_str(), 1);
}

} // namespace

void show_menu() {
    DesktopGame game(load_game_definition(games_folder() / "words-swap"), benchmark_window_size);
    while (game.scene().frames_drawn() == 0) {
        game.loop().run_once();
    }
    std::puts("shown");
    // Output into a pipe is buffered, so without the flush the line would arrive only at exit, a
    // second late.
    std::fflush(stdout);
    run_for(game, 1s);
}

void measure_start_up(const std::filesystem::path& scratch) {
    keep_files_in(scratch);
    // All the starts share the driver's shader cache; a first start has no kept pictures.
    std::filesystem::create_directories(scratch / "shaders");
    setenv("MESA_SHADER_CACHE_DIR", (scratch / "shaders").c_str(), 1);
    // The link names the running executable whatever the working directory is.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const auto launch_with_cache = [&](Launches& into, const std::filesystem::path& cache) {
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        into.launch(self);
    };
    // Each start draws one of the sceneries at random, and a new scenery can need shaders of its own, so it takes
    // a dozen starts to warm the shader cache, and to keep the pictures of nearly every scenery.
    Launches warming;
    // The samples of these launches are never printed; only the caches they fill matter.
    for (int launch = 0; launch < warming_launches; ++launch) {
        launch_with_cache(warming, scratch / "kept");
    }
    Launches empty;
    Launches first_start;
    // The two kinds of launch alternate, so a change in the machine's load falls on both.
    for (int launch = 0; launch < launches; ++launch) {
        empty.launch(self.parent_path() / "tilewright-empty-window");
        // Every first start gets a cache folder of its own, from first-start-0 to first-start-8,
        // so it never finds pictures of an earlier one.
        launch_with_cache(first_start, scratch / fmt::format("first-start-{}", launch));
    }
    Launches later_start;
    for (int launch = 0; launch < launches; ++launch) {
        launch_with_cache(later_start, scratch / "kept");
    }
    fmt::print("Start-up (aim: twice the empty window's time, and its memory plus 60 MiB)\n");
    fmt::print("  empty window      {:4.0f} ms, {:3.0f} MiB\n", empty._milliseconds.median(),
               empty._mebibytes.median());
    fmt::print("  menu, first start {:4.0f} ms, {:3.0f} MiB\n", first_start._milliseconds.median(),
               first_start._mebibytes.median());
    fmt::print("  menu, later start {:4.0f} ms, {:3.0f} MiB\n", later_start._milliseconds.median(),
               later_start._mebibytes.median());
}

void measure_idling(const std::filesystem::path& scratch) {
    keep_files_in(scratch);
    DesktopGame game(load_game_definition(games_folder() / "numbers"), benchmark_window_size);
    fmt::print("Idling in the menu, as a share of one core (aim: 1 % when nothing moves)\n");
    fmt::print("  scenery drifting {:5.1f} %\n", percent_of_a_core(game));

    for (const Component* component : game.scene().root().get_all_in_children<Component>()) {
        if (component->node().is_ambient_in_hierarchy()) {
            component->node().set_active(false);
        }
    }
    fmt::print("  scenery off      {:5.1f} %\n", percent_of_a_core(game));

    // There is no window manager to minimise the window.
    SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    // The loop picks the event up during the unmeasured seconds at the start of
    // percent_of_a_core().
    SDL_PushEvent(&minimised);
    fmt::print("  minimised        {:5.1f} %\n", percent_of_a_core(game));
}

} // namespace tw
