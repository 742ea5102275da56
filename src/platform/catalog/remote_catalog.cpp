#include "platform/catalog/remote_catalog.h"

#include "engine/data.h"
#include "engine/log.h"
#include "platform/catalog/digest.h"
#include "platform/catalog/http.h"
#include "platform/files.h"

#include <algorithm>
#include <atomic>

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr Duration first_pause = 2s;
constexpr Duration longest_pause = 5min;
constexpr std::int64_t largest_list = 1 << 20;
constexpr std::int64_t largest_content = 64 << 20;
constexpr std::size_t digest_length = 64;
constexpr std::size_t folder_name_length = 16;
constexpr std::string_view list_name = "catalog.json";

bool is_digest(std::string_view text) {
    return text.size() == digest_length && text.find_first_not_of("0123456789abcdef") == text.npos;
}

} // namespace

bool RemoteCatalog::Entry::matches(std::string_view bytes) const {
    return std::ssize(bytes) == _size && sha256_of(bytes) == _digest;
}

RemoteCatalog::RemoteCatalog(std::string address, fs::path cache_folder, const Clock& clock,
                             std::chrono::seconds patience)
    : _address(std::move(address)), _cache_folder(std::move(cache_folder)), _clock(clock), _patience(patience) {}

RemoteCatalog::~RemoteCatalog() {
    _stop.request_stop();
}

CatalogRequest RemoteCatalog::load() {
    return start("the catalog", [this] { fetch_list(); });
}

CatalogRequest RemoteCatalog::download(const std::string& key) {
    return start(key, [this, key] { fetch_content(key); });
}

std::optional<std::int64_t> RemoteCatalog::download_size(const std::string& key) const {
    const std::optional<Entry> entry = find(key);
    return entry ? std::optional{entry->_is_on_device ? 0 : entry->_size} : std::nullopt;
}

std::optional<fs::path> RemoteCatalog::file_of(const std::string& key) const {
    const std::optional<Entry> entry = find(key);
    return entry && entry->_is_on_device ? std::optional{entry->_file} : std::nullopt;
}

std::optional<RemoteCatalog::Entry> RemoteCatalog::find(const std::string& key) const {
    const std::scoped_lock lock{_entries_mutex};
    const auto found = _entries.find(key);
    return found != _entries.end() ? std::optional{found->second} : std::nullopt;
}

CatalogRequest RemoteCatalog::start(const std::string& subject, std::function<void()> job) {
    const auto status = std::make_shared<std::atomic<RequestStatus>>(RequestStatus::running);
    _worker.run([this, status, subject, job = std::move(job)] {
        try {
            job();
            *status = RequestStatus::succeeded;
        } catch (const std::exception& error) {
            if (!_stop.stop_requested()) {
                log::warning("Could not download {}: {}", subject, error.what());
            }
            *status = RequestStatus::failed;
        }
    });

    Duration& pause = _pause_by_subject[subject];
    pause = std::clamp(pause * 2, first_pause, longest_pause);
    return [status, clock = &_clock, end_of_pause = _clock.elapsed() + pause] {
        const RequestStatus now = *status;
        return now == RequestStatus::failed && clock->elapsed() < end_of_pause ? RequestStatus::running : now;
    };
}

void RemoteCatalog::fetch_list() {
    const fs::path folder = _cache_folder / "downloads" / sha256_of(_address).substr(0, folder_name_length);
    Entries entries;
    try {
        const std::string text = get(_address, largest_list);
        entries = parse_list(text, folder);
        replace_file(folder / list_name, text);
        remove_unlisted(entries, folder);
    } catch (const std::runtime_error&) {
        if (_stop.stop_requested() || !fs::exists(folder / list_name)) {
            throw;
        }
        entries = parse_list(read_whole_file(folder / list_name), folder);
    }
    for (auto& [key, entry] : entries) {
        entry._is_on_device = fs::exists(entry._file) && entry.matches(read_whole_file(entry._file));
    }
    const std::scoped_lock lock{_entries_mutex};
    _entries = std::move(entries);
}

void RemoteCatalog::fetch_content(const std::string& key) {
    const std::optional<Entry> entry = find(key);
    if (!entry) {
        throw std::runtime_error("it is not in the catalog");
    }
    if (entry->_is_on_device) {
        return;
    }
    const std::string bytes = get(_address.substr(0, _address.rfind('/') + 1) + key, entry->_size);
    if (!entry->matches(bytes)) {
        throw std::runtime_error("it is not what the catalog describes");
    }
    replace_file(entry->_file, bytes);
    const std::scoped_lock lock{_entries_mutex};
    _entries.at(key)._is_on_device = true;
}

std::string RemoteCatalog::get(const std::string& address, std::int64_t largest_size) const {
    return http_get({address, static_cast<std::size_t>(largest_size), _patience, _stop.get_token()});
}

RemoteCatalog::Entries RemoteCatalog::parse_list(std::string_view text, const fs::path& folder) {
    Entries entries;
    for (const Data& item : Data::parse(text, std::string{list_name})["entries"].items()) {
        const auto key = item["key"].as<std::string>();
        Entry entry{._size = item["size"].as<std::int64_t>(), ._digest = item["sha256"].as<std::string>()};
        if (is_valid_key(key) && is_digest(entry._digest) && entry._size > 0 && entry._size <= largest_content) {
            // Readers tell a file's kind by its ending.
            entry._file = folder / (entry._digest + fs::path{key}.extension().string());
            entries.emplace(key, std::move(entry));
        }
    }
    return entries;
}

void RemoteCatalog::remove_unlisted(const Entries& entries, const fs::path& folder) {
    for (const fs::path file : fs::directory_iterator{folder}) {
        const auto is_this_file = [&](const auto& entry) { return entry.second._file == file; };
        if (is_digest(file.stem().string()) && std::ranges::none_of(entries, is_this_file)) {
            fs::remove(file);
        }
    }
}

} // namespace tw
