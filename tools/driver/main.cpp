/*
 * Runs a game from the command line: the arguments become the driver's options, and then each line
 * of standard input is carried out and answered with a line on standard output. Problems go to
 * standard error, and the exit code tells bad usage from other failures.
 */
#include "driver/commands.h"
#include "driver/driver.h"

#include <charconv>
#include <iostream>
#include <span>

namespace tw {
namespace {

constexpr int exit_bad_usage = 2;
constexpr int largest_side = 8192;

struct UsageError : std::runtime_error {
    explicit UsageError(std::string_view problem)
        : std::runtime_error(
              fmt::format("{}\nUsage: tilewright-drive GAME --data-dir DIR [--size 540x960] [--seed N]", problem)) {}
};

// The number must fill the whole text: "", "12a", "+5" and a value too large for an int are
// refused, while "-5" is accepted.
int read_number(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) {
        throw UsageError(fmt::format("\"{}\" is not a whole number.", text));
    }
    return number;
}

IVec2 read_size(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross != std::string_view::npos) {
        const IVec2 size{read_number(text.substr(0, cross)), read_number(text.substr(cross + 1))};
        // Clamping changes a size with a side outside 1 to 8192: 0x960 would become 1x960,
        // differs, and is refused.
        if (size == glm::clamp(size, 1, largest_side)) {
            return size;
        }
    }
    throw UsageError(fmt::format("\"{}\" is not a size.", text));
}

DriverOptions read_options(std::span<char*> arguments) {
    // A game and pairs of option and value make an odd count. No arguments at all is even, so this
    // also ensures that `arguments[0]` and each value exist.
    if (arguments.size() % 2 == 0) {
        throw UsageError("Name a game, and give each option its value.");
    }
    DriverOptions options{._game_folder = games_folder() / arguments[0]};
    if (!std::filesystem::is_directory(options._game_folder)) {
        throw UsageError(fmt::format("There is no game named \"{}\".", arguments[0]));
    }
    for (std::size_t index = 1; index < arguments.size(); index += 2) {
        const std::string_view option = arguments[index];
        const std::string_view value = arguments[index + 1];
        if (option == "--data-dir") {
            options._data_folder = value;
        } else if (option == "--size") {
            options._size = read_size(value);
        } else if (option == "--seed") {
            options._seed = read_number(value);
        } else {
            throw UsageError(fmt::format("There is no option {}.", option));
        }
    }
    if (options._data_folder.empty()) {
        throw UsageError("Name the folder for the save file.");
    }
    return options;
}

void serve(const DriverOptions& options) {
    Driver driver(options);
    for (std::string line; !driver.has_quit() && std::getline(std::cin, line);) {
        // The flush matters when a program reads the answers through a pipe and waits for one
        // before it sends the next line.
        std::cout << execute(driver, line) << std::endl;
        // The answer to `quit` is already written; returning destroys the driver, which notifies
        // the scene.
        if (is_quit_command(line)) {
            return;
        }
    }
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    try {
        tw::serve(tw::read_options({argv + 1, argv + argc}));
        // UsageError is a std::exception too, so its handler must come first to keep its own exit
        // code.
        return EXIT_SUCCESS;
    } catch (const tw::UsageError& error) {
        std::cerr << error.what() << '\n';
        return tw::exit_bad_usage;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
