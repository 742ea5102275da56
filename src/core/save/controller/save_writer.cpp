/*
 * Hands a file's bytes to the worker and stores them with any error text under the mutex, where
 * `take_outcome` empties the slot, so each outcome is given out once.
 */
#include "core/save/controller/save_writer.h"

#include "platform/files.h"

#include <utility>

namespace tw {

void SaveWriter::start(std::filesystem::path file, std::string bytes, std::function<void()> on_ended) {
    WriteOutcome blank{._bytes = std::move(bytes)};
    _worker.run([this, file = std::move(file), outcome = std::move(blank), on_ended = std::move(on_ended)]() mutable {
        try {
            replace_file(file, outcome._bytes);
        } catch (const std::exception& failure) {
            outcome._failure = failure.what();
        }
        {
            const std::scoped_lock lock{_mutex};
            _outcome = std::move(outcome);
        }
        // Called after the lock is released, so the callback may itself call `take_outcome`
        // without a deadlock.
        on_ended();
    });
}

std::optional<WriteOutcome> SaveWriter::take_outcome() {
    const std::scoped_lock lock{_mutex};
    return std::exchange(_outcome, std::nullopt);
}

} // namespace tw
