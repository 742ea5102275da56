#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tw {

struct ShareRequest {
    std::string _subject;
    std::string _text;
    /// May be empty.
    std::filesystem::path _file;
};

struct ShareResult {
    bool _is_shared = false;
    /// Where it went, or was to go, in words that the player knows it by.
    std::string _target;
    /// Where the player finds the shared file, when the sheet kept a copy of it.
    std::filesystem::path _copy;
};

/// The device's way of handing something to another application.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// Calls back once, on the main thread, and may do so before it returns.
    virtual void share(const ShareRequest& request, std::function<void(const ShareResult&)> on_done) = 0;
};

} // namespace tw
