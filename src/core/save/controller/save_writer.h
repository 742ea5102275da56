#pragma once

#include "engine/worker.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tw {

struct WriteOutcome {
    std::string _bytes;
    /// Absent when the bytes are on disk.
    std::optional<std::string> _failure;
};

/// Writes one file at a time on a background thread, and keeps the outcome until the main thread takes it.
class SaveWriter {
public:
    /// `on_ended` runs on the background thread, when the outcome can be taken.
    void start(std::filesystem::path file, std::string bytes, std::function<void()> on_ended);
    void wait() { _worker.wait_until_idle(); }
    /// Nothing while the write is under way, and after its outcome has been taken.
    [[nodiscard]] std::optional<WriteOutcome> take_outcome();

private:
    std::mutex _mutex;
    std::optional<WriteOutcome> _outcome;
    /// Last, so that it ends its job before the fields above go.
    Worker _worker;
};

} // namespace tw
