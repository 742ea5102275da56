/*
 * Runs the catalogue against a loopback server and a temporary cache, and checks what it accepts,
 * keeps and refuses. Requests are polled in real time, while the pauses after failures follow a
 * virtual clock that the tests move by hand. The last two tests check the rules for addresses and
 * keys without a server.
 */
#include "platform/catalog/remote_catalog.h"

#include "platform/catalog/catalog_address.h"
#include "platform/files.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace tw {
namespace {

/// The digest of "abc" is the first example of FIPS 180.
constexpr std::string_view list = R"({"entries": [{"key": "songs/a.ogg", "size": 3,
    "sha256": "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}]})";
const std::string key = "songs/a.ogg";

// Serves a list with one entry, and the three bytes that the entry describes, before each test
// starts. The catalogue itself is opened by the test.
class RemoteCatalogTest : public testing::Test {
protected:
    RemoteCatalogTest() {
        _server.serve("catalog.json", std::string{list});
        _server.serve(key, "abc");
    }

    bool succeeds(const CatalogRequest& request) {
        // The hour outlasts the pause that holds back the news of a failure. The virtual clock
        // stands still during the loop below, so it has to move first.
        _clock.advance(1h);
        while (request() == RequestStatus::running) {
            std::this_thread::sleep_for(1ms);
        }
        return request() == RequestStatus::succeeded;
    }

    void reopen() {
        // A new catalogue on the same cache folder stands for a restart of the game: what it knows
        // without the server can come only from the files there.
        _catalog.emplace(_server.address_of("catalog.json"), _cache.path(), _clock, 1s);
        ASSERT_TRUE(succeeds(_catalog->load()));
    }

    CapturedLog _log;
    LoopbackServer _server;
    TemporaryFolder _cache;
    VirtualClock _clock;
    // Declared last, so it is destroyed before the server, the cache folder and the clock that it
    // was given.
    std::optional<RemoteCatalog> _catalog;
};

TEST_F(RemoteCatalogTest, TheCacheServesWithoutTheServerUntilItIsDamagedOrOutdated) {
    reopen();
    EXPECT_EQ(_catalog->download_size(key), 3);
    ASSERT_TRUE(succeeds(_catalog->download(key)));
    const std::filesystem::path file = _catalog->file_of(key).value();

    // With the list gone from the server, the next load can succeed only from the cached one. A
    // download size of 0 then says that the file is already here.
    _server.remove("catalog.json");
    reopen();
    EXPECT_EQ(_catalog->download_size(key), 0);
    EXPECT_EQ(_catalog->read(key), "abc");

    // The damaged file keeps its length of three bytes, so the size alone cannot give it away and
    // the digest has to.
    replace_file(file, "abd");
    reopen();
    EXPECT_EQ(_catalog->read(key), std::nullopt);

    // The new list no longer names the key, and loading it removes the file from the cache.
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
        // The limit is exact: 1.999 seconds after the first failure the request still reads as
        // running, and at 2 seconds as failed.
        _clock.advance(pause - 1ms);
        EXPECT_EQ(failing(), RequestStatus::running);
        _clock.advance(1ms);
        EXPECT_EQ(failing(), RequestStatus::failed);
    }
}

TEST_F(RemoteCatalogTest, APlainAddressOffThisMachineIsRefusedAndSoIsARedirectionToOne) {
    const std::string plain = "http://example.org/catalog.json";
    _catalog.emplace(plain, _cache.path(), _clock, 1s);
    EXPECT_FALSE(succeeds(_catalog->load()));
    EXPECT_TRUE(_log.contains("RemoteCatalog, refused address " + plain));

    // The server is on this machine, so only the redirection's own rule can stop it.
    _server.serve("moved.json", _server.address_of("catalog.json"), LoopbackServer::Manner::moved);
    _catalog.emplace(_server.address_of("moved.json"), _cache.path(), _clock, 1s);
    EXPECT_FALSE(succeeds(_catalog->load()));
    // No request for the target shows that the redirection was not followed at all, rather than
    // followed and its answer dropped.
    EXPECT_EQ(_server.requests_for("catalog.json"), 0);
}

TEST(CatalogAddress, IsHttpsOrPlainHttpOnThisMachine) {
    // Scheme and host are compared without regard to case, and the whole 127 block counts as this
    // machine, not just its first address.
    for (const char* trusted :
         {"https://example.org/v1/catalog.json", "HTTPS://example.org:8443/c.json", "http://127.0.0.1:8080/c.json",
          "http://127.20.3.4/c.json", "http://LocalHost:1/c.json", "http://[::1]:80/c.json", "http://[::1]/c.json"}) {
        EXPECT_TRUE(is_trusted_catalog_address(trusted)) << trusted;
    }
    // Several of these merely begin like a local host. What stands before an @ is user
    // information, so the host there is the name after it. Port 99999 is above the highest one,
    // 65535, and an address without a path is refused even over https.
    for (const char* refused :
         {"", "http://example.org/c.json", "http://10.0.0.1/c.json", "http://128.0.0.1/c.json",
          "http://127.0.0.1.example.org/c.json", "http://127.0.0.1@example.org/c.json", "http://localhost.example.org/",
          "http://[::1].example.org/", "http://localhost:99999/c.json", "http://127.0.0.1", "https://example.org",
          "https://example.org?/c.json", "https:///c.json", "ftp://127.0.0.1/c.json", "file:///c.json",
          "//x.org/c.json", "http://127.0.0.-1/c.json", "http://127.-0.0.1/c.json", "http://127.0.0.1:-1/c.json"}) {
        EXPECT_FALSE(is_trusted_catalog_address(refused)) << refused;
    }
}

TEST(CatalogKey, IsAPlainRelativePath) {
    EXPECT_TRUE(is_valid_key("songs/slow_river-2.ogg"));
    // Percent signs are refused altogether, so dots written in encoded form do not pass as a name.
    for (const char* bad : {"", "..", "../a", "a/../../b", "/etc/passwd", "a/", "a\\b", "%2e%2e/a", "a?b", "a b"}) {
        EXPECT_FALSE(is_valid_key(bad)) << bad;
    }
}

} // namespace
} // namespace tw
