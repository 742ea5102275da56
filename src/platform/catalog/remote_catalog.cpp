/*
 * Keeps a catalog list and its content in step between a web server and a cache folder. load() and
 * download() both go through start(), which queues a job on the worker and answers at once with a
 * function to poll for the status. The jobs fetch, check and store files, then publish what they
 * learned in _entries, which find() copies out under the mutex for the queries. A list must have
 * loaded before download() can succeed, since the size and digest to check against come from it.
 */
#include "platform/catalog/remote_catalog.h"

#include "engine/log.h"
#include "platform/catalog/catalog_address.h"
#include "platform/catalog/digest.h"
#include "platform/catalog/http.h"
#include "platform/files.h"

#include <algorithm>
#include <atomic>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Attempts at one subject pause for 2 s, 4 s, 8 s and so on to 256 s, then 300 s each time.
constexpr Duration first_pause = 2s;
constexpr Duration longest_pause = 5min;
constexpr std::int64_t largest_list = 1 << 20;
constexpr std::size_t folder_name_length = 16;

} // namespace

// The check reads the member _address, since the parameter has been moved from by then. This
// relies on _address being declared before _is_refused.
RemoteCatalog::RemoteCatalog(std::string address, fs::path cache_folder, const Clock& clock,
                             std::chrono::seconds patience)
    : _address(std::move(address)),
      _is_refused(!is_trusted_catalog_address(_address)),
      _cache_folder(std::move(cache_folder)),
      _clock(clock),
      _patience(patience) {
    if (_is_refused) {
        log::warning("RemoteCatalog, refused address {}: a catalog is read only over https, or over http from this "
                     "machine.",
                     _address);
    }
}

// The stop must be requested before the members are destroyed: the worker goes first, and its
// thread may be in the middle of a transfer that only the stop token breaks off.
RemoteCatalog::~RemoteCatalog() {
    _stop.request_stop();
}

CatalogRequest RemoteCatalog::load() {
    return start("the catalog", [this] { fetch_list(); });
}

CatalogRequest RemoteCatalog::download(const std::string& key) {
    return start(key, [this, key] { fetch_content(key); });
}

// None means an unknown key, while 0 means that nothing is left to download.
std::optional<std::int64_t> RemoteCatalog::download_size(const std::string& key) const {
    const std::optional<CatalogEntry> entry = find(key);
    return entry ? std::optional{entry->_is_on_device ? 0 : entry->_size} : std::nullopt;
}

std::optional<fs::path> RemoteCatalog::file_of(const std::string& key) const {
    const std::optional<CatalogEntry> entry = find(key);
    return entry && entry->_is_on_device ? std::optional{entry->_file} : std::nullopt;
}

// Answers a copy, so callers hold neither the lock nor a reference into a map that fetch_list()
// may replace.
std::optional<CatalogEntry> RemoteCatalog::find(const std::string& key) const {
    const std::scoped_lock lock{_entries_mutex};
    const auto found = _entries.find(key);
    return found != _entries.end() ? std::optional{found->second} : std::nullopt;
}

CatalogRequest RemoteCatalog::start(const std::string& subject, std::function<void()> job) {
    // Shared by the job and the request, because either may outlast the other.
    const auto status = std::make_shared<std::atomic<RequestStatus>>(RequestStatus::running);
    if (_is_refused) {
        *status = RequestStatus::failed;
    } else {
        _worker.run([this, status, subject, job = std::move(job)] {
            try {
                job();
                *status = RequestStatus::succeeded;
            } catch (const std::exception& error) {
                // A failure caused by the destructor's own stop is no news, so it is not logged.
                if (!_stop.stop_requested()) {
                    log::warning("Could not download {}: {}", subject, error.what());
                }
                *status = RequestStatus::failed;
            }
        });
    }

    // A new subject starts at zero, which the clamp lifts to 2 s. The map has no lock, so load()
    // and download() belong on one thread.
    Duration& pause = _pause_by_subject[subject];
    pause = std::clamp(pause * 2, first_pause, longest_pause);
    // The pause counts from the start of the request, not from its failure: a first attempt that
    // fails after 1 s reads as running for 1 s more. Success shows at once. The clock must outlive
    // the request.
    return [status, clock = &_clock, end_of_pause = _clock.elapsed() + pause] {
        const RequestStatus now = *status;
        return now == RequestStatus::failed && clock->elapsed() < end_of_pause ? RequestStatus::running : now;
    };
}

void RemoteCatalog::fetch_list() {
    // A folder for each address keeps catalogs that share a cache folder apart.
    const fs::path folder = _cache_folder / "downloads" / sha256_of(_address).substr(0, folder_name_length);
    CatalogList entries;
    try {
        const std::string text = get(_address, largest_list);
        entries = parse_catalog_list(text, folder);
        // Stored only after parsing, so an answer that cannot be parsed does not replace the last
        // good list.
        replace_file(folder / catalog_list_name, text);
        remove_unlisted(entries, folder);
    } catch (const std::runtime_error&) {
        // The error goes on to start() when the catalog is closing or there is no earlier list to
        // fall back on.
        if (_stop.stop_requested() || !fs::exists(folder / catalog_list_name)) {
            throw;
        }
        entries = parse_catalog_list(read_whole_file(folder / catalog_list_name), folder);
    }
    for (auto& [key, entry] : entries) {
        // A file counts as present only if its bytes still match the entry, so a damaged one is
        // downloaded again. This reading happens before the lock is taken, so queries need not
        // wait for the disk.
        entry._is_on_device = fs::exists(entry._file) && entry.matches(read_whole_file(entry._file));
    }
    const std::scoped_lock lock{_entries_mutex};
    _entries = std::move(entries);
}

void RemoteCatalog::fetch_content(const std::string& key) {
    const std::optional<CatalogEntry> entry = find(key);
    if (!entry) {
        throw std::runtime_error("it is not in the catalog");
    }
    if (entry->_is_on_device) {
        return;
    }
    // The key replaces what follows the last slash: "a/list.json" and "songs/rain.ogg" make
    // "a/songs/rain.ogg".
    const std::string bytes = get(_address.substr(0, _address.rfind('/') + 1) + key, entry->_size);
    if (!entry->matches(bytes)) {
        throw std::runtime_error("it is not what the catalog describes");
    }
    replace_file(entry->_file, bytes);
    const std::scoped_lock lock{_entries_mutex};
    // Set only once the file is in place, because file_of() hands out the path from then on.
    _entries.at(key)._is_on_device = true;
}

std::string RemoteCatalog::get(const std::string& address, std::int64_t largest_size) const {
    // An entry's address is made from the catalog's, and must be as trustworthy.
    if (!is_trusted_catalog_address(address)) {
        throw std::runtime_error(address + " is not an address to trust");
    }
    return http_get({address, static_cast<std::size_t>(largest_size), _patience, _stop.get_token()});
}

} // namespace tw
