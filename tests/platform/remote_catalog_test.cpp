#include "platform/catalog/remote_catalog.h"

#include "platform/files.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace tw {
namespace {

/// The digest of "abc" is the first example of FIPS 180.
constexpr std::string_view list = R"({"entries": [{"key": "songs/a.ogg", "size": 3,
    "sha256": "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}]})";
const std::string key = "songs/a.ogg";

class RemoteCatalogTest : public testing::Test {
protected:
    RemoteCatalogTest() {
        _server.serve("catalog.json", std::string{list});
        _server.serve(key, "abc");
    }

    bool succeeds(const CatalogRequest& request) {
        _clock.advance(1h);
        while (request() == RequestStatus::running) {
            std::this_thread::sleep_for(1ms);
        }
        return request() == RequestStatus::succeeded;
    }

    void reopen() {
        _catalog.emplace(_server.address_of("catalog.json"), _cache.path(), _clock, 1s);
        ASSERT_TRUE(succeeds(_catalog->load()));
    }

    CapturedLog _log;
    LoopbackServer _server;
    TemporaryFolder _cache;
    VirtualClock _clock;
    std::optional<RemoteCatalog> _catalog;
};

TEST_F(RemoteCatalogTest, TheCacheServesWithoutTheServerUntilItIsDamagedOrOutdated) {
    reopen();
    EXPECT_EQ(_catalog->download_size(key), 3);
    ASSERT_TRUE(succeeds(_catalog->download(key)));
    const std::filesystem::path file = _catalog->file_of(key).value();

    _server.remove("catalog.json");
    reopen();
    EXPECT_EQ(_catalog->download_size(key), 0);
    EXPECT_EQ(_catalog->read(key), "abc");

    replace_file(file, "abd");
    reopen();
    EXPECT_EQ(_catalog->read(key), std::nullopt);

    _server.serve("catalog.json", R"({"entries": []})");
    reopen();
    EXPECT_FALSE(exists(file));
}

TEST_F(RemoteCatalogTest, ASilentServerIsGivenUpOn) {
    reopen();
    _server.serve(key, "abc", LoopbackServer::Manner::stalled);
    EXPECT_FALSE(succeeds(_catalog->download(key)));
}

TEST_F(RemoteCatalogTest, AFailureIsToldOnlyAfterAPauseThatGrows) {
    reopen();
    for (const Duration pause : {2s, 4s, 8s}) {
        const CatalogRequest failing = _catalog->download("unknown");
        // Requests are served in order, so the first has failed once this one is done.
        const CatalogRequest after = _catalog->download(key);
        while (after() == RequestStatus::running) {
            std::this_thread::sleep_for(1ms);
        }
        _clock.advance(pause - 1ms);
        EXPECT_EQ(failing(), RequestStatus::running);
        _clock.advance(1ms);
        EXPECT_EQ(failing(), RequestStatus::failed);
    }
}

TEST(CatalogKey, IsAPlainRelativePath) {
    EXPECT_TRUE(is_valid_key("songs/slow_river-2.ogg"));
    for (const char* bad : {"", "..", "../a", "a/../../b", "/etc/passwd", "a/", "a\\b", "%2e%2e/a", "a?b", "a b"}) {
        EXPECT_FALSE(is_valid_key(bad)) << bad;
    }
}

} // namespace
} // namespace tw
