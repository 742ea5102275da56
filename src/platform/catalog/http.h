#pragma once

#include <chrono>
#include <stop_token>
#include <string>

namespace tw {

struct HttpRequest {
    std::string _address;
    std::size_t _largest_size = 0;
    /// How long it may take to connect, and how long the server may stay silent.
    std::chrono::seconds _patience{};
    std::stop_token _stop;
};

/// Waits for the whole body. Certificates are verified, and a redirection is followed only to https. Every failure
/// throws std::runtime_error.
[[nodiscard]] std::string http_get(const HttpRequest& request);

} // namespace tw
