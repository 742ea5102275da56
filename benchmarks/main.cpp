#include "benchmarks.h"
#include "engine/log.h"

#include <unistd.h>

int main(int argc, char** /*argv*/) {
    tw::log::set_sink([](tw::log::Level level, std::string_view line) {
        if (level == tw::log::Level::error) {
            fmt::print(stderr, "{}\n", line);
        }
    });
    if (argc > 1) {
        tw::show_menu();
        return 0;
    }
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("tilewright-benchmark-{}", getpid());
    tw::measure_start_up(scratch);
    tw::measure_frames(scratch);
    tw::measure_level_creation(scratch);
    tw::measure_saving(scratch);
    tw::measure_idling(scratch);
    std::filesystem::remove_all(scratch);
}
