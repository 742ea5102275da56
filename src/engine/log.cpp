/*
 * Hands each line to the current sink, or to standard error when there is none, and counts the
 * errors. One mutex guards the sink, while the counter is atomic and needs no lock.
 */
#include "engine/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace tw::log {
namespace {

std::mutex sink_mutex;
Sink current_sink;
std::atomic<int> errors_written = 0;

std::string_view name_of(Level level) {
    switch (level) {
    case Level::warning:
        return "warning";
    case Level::error:
        return "error";
    default:
        return "info";
    }
}

} // namespace

void write(Level level, std::string_view line) {
    if (level == Level::error) {
        ++errors_written;
    }
    const std::scoped_lock lock(sink_mutex);
    // The sink runs under the lock, so it must not itself write to the log or call set_sink().
    if (current_sink) {
        current_sink(level, line);
        return;
    }
    const std::string text = fmt::format("[{}] {}\n", name_of(level), line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

Sink set_sink(Sink sink) {
    const std::scoped_lock lock(sink_mutex);
    return std::exchange(current_sink, std::move(sink));
}

int error_count() {
    return errors_written;
}

} // namespace tw::log
