#pragma once

#include "engine/clock.h"
#include "engine/worker.h"
#include "platform/catalog/catalog_list.h"
#include "platform/catalog/content_catalog.h"

#include <map>
#include <stop_token>

namespace tw {

/// A catalog on a web server, with a cache on the device. The address names a JSON file, and each key the path of its
/// content beside that file:
///
///     {"entries": [{"key": "songs/rain.ogg", "size": 812345, "sha256": "9f86d0..."}]}
///
/// Content is kept only when its size and digest are right, and under the name of its digest. While the server cannot
/// be reached the list of the last visit serves. A failure is told only after a pause, which grows with each attempt
/// at the same thing, so callers may try again at once. An address that is not trusted (is_trusted_catalog_address())
/// is refused: such a catalog never loads, and nothing of it is fetched or read from the cache.
class RemoteCatalog final : public ContentCatalog {
public:
    RemoteCatalog(std::string address, std::filesystem::path cache_folder, const Clock& clock,
                  std::chrono::seconds patience = 20s);
    RemoteCatalog(const RemoteCatalog&) = delete;
    RemoteCatalog& operator=(const RemoteCatalog&) = delete;
    /// Breaks off what is under way.
    ~RemoteCatalog() override;

    [[nodiscard]] CatalogRequest load() override;
    [[nodiscard]] std::optional<std::int64_t> download_size(const std::string& key) const override;
    [[nodiscard]] CatalogRequest download(const std::string& key) override;
    [[nodiscard]] std::optional<std::filesystem::path> file_of(const std::string& key) const override;

private:
    /// The job fails by throwing.
    [[nodiscard]] CatalogRequest start(const std::string& subject, std::function<void()> job);
    [[nodiscard]] std::optional<CatalogEntry> find(const std::string& key) const;

    // These run on the worker.
    void fetch_list();
    void fetch_content(const std::string& key);
    [[nodiscard]] std::string get(const std::string& address, std::int64_t largest_size) const;

    std::string _address;
    bool _is_refused;
    std::filesystem::path _cache_folder;
    const Clock& _clock;
    std::chrono::seconds _patience;
    std::map<std::string, Duration> _pause_by_subject;
    std::stop_source _stop;
    mutable std::mutex _entries_mutex;
    CatalogList _entries;
    /// Last, so that its thread ends before all that it uses.
    Worker _worker;
};

} // namespace tw
