#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

/// The process's log. Safe to use from any thread.
namespace tw::log {

enum class Level { info, warning, error };

using Sink = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view line);
/// Sends the lines elsewhere, and answers the sink it replaces. An empty sink stands for standard error.
Sink set_sink(Sink sink);
/// How many error lines have been written so far.
[[nodiscard]] int error_count();

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs one handler. What it throws is logged as an error, so that the frame goes on.
template <class Handler>
void guarded(std::string_view what, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& exception) {
        error("{} failed: {}", what, exception.what());
    }
}

} // namespace tw::log
