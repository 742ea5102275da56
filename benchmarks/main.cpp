/*
 * Runs the benchmarks named on the command line, or all of them when none is named, in the order
 * of the table. Every name is checked before anything runs, so a misspelt one ends the program
 * with code 2 and without figures. The single argument "menu" turns the process into the game that
 * measure_start_up() launches and times.
 */
#include "benchmarks.h"
#include "engine/log.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct Part {
    std::string_view _name;
    void (*_measure)(const std::filesystem::path& scratch);
};

// The error message in main() lists these names by hand, so a new part has to be added there too.
constexpr std::array<Part, 5> parts{{
    {._name = "start-up", ._measure = tw::measure_start_up},
    {._name = "frames", ._measure = tw::measure_frames},
    {._name = "levels", ._measure = tw::measure_level_creation},
    {._name = "saving", ._measure = tw::measure_saving},
    {._name = "idling", ._measure = tw::measure_idling},
}};

} // namespace

/// Measures every part, or only those named. "menu" is the child process of the start-up's measure.
int main(int argc, char** argv) {
    // Figures go to standard output and errors to standard error. This also matters in the "menu"
    // child, whose first byte of output stops the parent's timing.
    tw::log::set_sink([](tw::log::Level level, std::string_view line) {
        if (level == tw::log::Level::error) {
            fmt::print(stderr, "{}\n", line);
        }
    });
    const std::vector<std::string_view> named(argv + 1, argv + argc);
    if (named.size() == 1 && named.front() == "menu") {
        tw::show_menu();
        return 0;
    }
    for (const std::string_view name : named) {
        if (std::ranges::find(parts, name, &Part::_name) == parts.end()) {
            fmt::print(stderr,
                       "There is no part \"{}\" to measure. The parts are start-up, frames, levels, saving "
                       "and idling.\n",
                       name);
            return 2;
        }
    }
    // The process id keeps runs at the same time out of each other's files.
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("tilewright-benchmark-{}", getpid());
    for (const Part& part : parts) {
        if (named.empty() || std::ranges::find(named, part._name) != named.end()) {
            part._measure(scratch);
        }
    }
    std::filesystem::remove_all(scratch);
}
