/*
 * Writes analytics events as JSON lines to a size-capped file or to the log.
 */
#include "services/analytics/local_sinks.h"

#include "engine/log.h"
#include "platform/files.h"

#include <fstream>

namespace tw {

std::string to_json(const AnalyticsEvent& event) {
    std::string parameters;
    for (const auto& [name, value] : event._parameters) {
        // The text is still empty only for the first pair, so commas fall between pairs alone.
        parameters += fmt::format("{}{:?}:{}", parameters.empty() ? "" : ",", name, value);
    }
    return fmt::format(R"({{"event":{:?},"parameters":{{{}}}}})", event._name, parameters);
}

void AnalyticsFileSink::send(const AnalyticsEvent& event) {
    try {
        append(to_json(event) + '\n');
    } catch (const std::exception& failure) {
        // The flag is set along with the test and never cleared, so later failures stay silent.
        if (!std::exchange(_has_warned, true)) {
            log::warning("AnalyticsFileSink, cannot write {}: {}", _file.string(), failure.what());
        }
    }
}

void AnalyticsFileSink::append(const std::string& line) const {
    if (!exists(_file)) {
        // absolute() gives even a bare file name a parent folder to create.
        create_directories(absolute(_file).parent_path());
    } else if (file_size(_file) + line.size() > _size_cap) {
        drop_older_lines();
    }
    std::ofstream output;
    // Set before open(), so that a failed open, write or close throws and reaches send().
    output.exceptions(std::ios::failbit | std::ios::badbit);
    output.open(_file, std::ios::app);
    output << line;
    output.close();
}

void AnalyticsFileSink::drop_older_lines() const {
    const std::string lines = read_whole_file(_file);
    const std::size_t kept_size = std::min<std::size_t>(lines.size(), _size_cap / 2);
    // Cuts at a line's end: with 990 bytes and a cap of 1000, the search starts at byte 490 and
    // keeps what follows the next newline.
    const std::size_t line_end = lines.find('\n', lines.size() - kept_size);
    replace_file(_file, line_end == std::string::npos ? "" : std::string_view{lines}.substr(line_end + 1));
}

void AnalyticsLogSink::send(const AnalyticsEvent& event) {
    log::info("Analytics, {}", to_json(event));
}

} // namespace tw
