#pragma once

#include "services/analytics/analytics_sink.h"

#include <cstdint>
#include <filesystem>

// Analytics never leaves the player's machine: these are the only two sinks.

namespace tw {

/// The event as one line of JSON: {"event":"restart","parameters":{"game_mode":0,...}}.
[[nodiscard]] std::string to_json(const AnalyticsEvent& event);

/// Appends each event to a file as a line of JSON. When the file would outgrow its cap, the older half of it is
/// dropped. A file that cannot be written costs one warning and the events, nothing more.
class AnalyticsFileSink final : public AnalyticsSink {
public:
    AnalyticsFileSink(std::filesystem::path file, std::uintmax_t size_cap)
        : _file(std::move(file)), _size_cap(size_cap) {}

    void send(const AnalyticsEvent& event) override;

private:
    void append(const std::string& line) const;
    void drop_older_lines() const;

    std::filesystem::path _file;
    std::uintmax_t _size_cap;
    bool _has_warned = false;
};

/// Writes each event to the log.
class AnalyticsLogSink final : public AnalyticsSink {
public:
    void send(const AnalyticsEvent& event) override;
};

} // namespace tw
