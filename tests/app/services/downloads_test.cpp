/*
 * Downloads songs and promotions from a server on the same machine and checks what the game keeps,
 * plays and shows. Publishing adds an entry with size and digest to the catalog and serves the
 * bytes beside it; tests then replace or remove the bytes to make the two disagree. A launch
 * points one catalog setting at the server, and play_until steps the game while the transfer goes
 * on in real time. The server counts its requests, which is how the tests tell a retry from a file
 * taken from the cache.
 */
#include "platform/catalog/digest.h"
#include "play/tap_solver.h"
#include "presentation/music/music_controller.h"
#include "services_test.h"
#include "support/loopback_server.h"

namespace tw {
namespace {

using Manner = LoopbackServer::Manner;

const std::string collection_key = "promotional_infos_collection_persistent.asset";
constexpr std::string_view picture = R"(<svg width="8" height="8"><rect width="8" height="8" fill="#F80"/></svg>)";
/// After the one built-in song.
constexpr int downloadable_song = 1;

class Downloads : public ServicesTest {
protected:
    /// Lists it in the catalog, and serves it.
    void publish(const std::string& key, const std::string& bytes) {
        // The comma goes in front of each entry but the first: the text is built before it is
        // appended, so the list is still empty for the first one.
        _entries += fmt::format(R"({}{{"key": "{}", "size": {}, "sha256": "{}"}})", _entries.empty() ? "" : ",", key,
                                bytes.size(), sha256_of(bytes));
        // The whole catalog is served again with each entry, so it stays complete after each call.
        _server.serve("v1/catalog.json", R"({"entries": [)" + _entries + "]}");
        _server.serve("v1/" + key, bytes);
    }

    void publish_promotions(const std::string& promotions) {
        // The picture goes into the catalog along with the promotions that name it.
        publish("a.svg", std::string{picture});
        publish(collection_key, R"({"promotional_infos": [)" + promotions + "]}");
    }

    void launch_with_song(const std::string& key) {
        // Written before the launch, as the game has to find it when it starts. With one built-in
        // song the downloadable one gets index 1.
        replace_file(_game / "songs/playlist.json",
                     R"({"built_in": [{"name": "Here", "file": "slow_river.ogg"}],
                         "downloadable": [{"name": "From Afar", "reference": ")" +
                         key + R"("}]})");
        launch_with_catalog("songs_catalog_address");
    }

    void launch_with_catalog(std::string_view setting) {
        launch_with(fmt::format(R"("{}": "{}")", setting, _server.address_of("v1/catalog.json")));
    }

    /// The network keeps real time.
    [[nodiscard]] bool play_until(const std::function<bool()>& is_done) const {
        // The limit is in real time, because the driver's clock moves as fast as it is stepped and
        // says nothing about the network.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!is_done() && std::chrono::steady_clock::now() < deadline) {
            driver().step(3);
            // Gives the server's side time to work between the steps.
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more, so that a condition met right at the deadline still counts.
        return is_done();
    }

    [[nodiscard]] std::vector<std::string> cached_files() const {
        std::vector<std::string> names;
        // Throws if the cache folder does not exist, so a caller has to wait until the game has
        // made it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator{_options._data_folder / "cache"}) {
            if (!entry.is_directory()) {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    [[nodiscard]] MusicController& music() const { return *components()._music_controller; }
    [[nodiscard]] bool has_song() const { return !music().check_if_song_need_to_be_downloaded(downloadable_song); }
    [[nodiscard]] bool shows_promotion() const { return state().find_control("main/promotion") != nullptr; }

    LoopbackServer _server;
    std::string _entries;
    const std::string _song = read_content_file(ContentFolders::common().require("sounds/village.ogg"));
};

TEST_F(Downloads, ASongArrivesOnceTheServerIsUpPlaysAndIsKept) {
    launch_with_song("afar.ogg");
    // Nothing is served yet, so a second request shows that the game tries again after a failure.
    ASSERT_TRUE(play_until([&] { return _server.requests_for("v1/catalog.json") > 1; }));
    publish("afar.ogg", _song);
    ASSERT_TRUE(play_until([&] { return has_song(); }));
    press("main/settings");
    press("settings/next_song");
    driver().wait(2s);
    EXPECT_TRUE(state().shows_text("From Afar"));

    relaunch();
    EXPECT_TRUE(play_until([&] { return has_song(); }));
    // Still one request after the second launch, so the song came from the cache.
    EXPECT_EQ(_server.requests_for("v1/afar.ogg"), 1);
}

TEST_F(Downloads, ABadDownloadLeavesTheGamePlayingAndTheCacheClean) {
    std::string forged = _song;
    // Changes one bit of the last byte: the size still agrees with the catalog, and just the
    // digest tells the difference.
    forged.back() ^= 1;
    // All are published with the true song first, so the catalog holds its size and digest
    // whatever is served in its place below.
    for (const char* key : {"missing.ogg", "stalled.ogg", "cut.ogg", "forged.ogg", "long.ogg", "../outside.ogg"}) {
        publish(key, _song);
    }
    _server.remove("v1/missing.ogg");
    _server.serve("v1/stalled.ogg", _song, Manner::stalled);
    _server.serve("v1/cut.ogg", _song, Manner::cut);
    _server.serve("v1/forged.ogg", forged);
    _server.serve("v1/long.ogg", _song + "more");
    // This is where the key with ".." would lead. The file is there to be had, so the count of
    // zero at the end means that it was not asked for.
    _server.serve("outside.ogg", _song);

    // A second request shows that the first has failed.
    const std::vector<std::pair<std::string, int>> cases{{"missing.ogg", 2}, {"stalled.ogg", 1}, {"cut.ogg", 2},
                                                         {"forged.ogg", 2},  {"long.ogg", 2},    {"../outside.ogg", 0}};
    for (int round = 0; const auto& bad : cases) {
        SCOPED_TRACE(bad.first);
        // A data folder of its own for each case, so the cache starts out empty.
        _options._data_folder = _data_folder.path() / std::to_string(round++);
        launch_with_song(bad.first);
        ASSERT_TRUE(play_until([&] {
            // The last case expects no request, and so its count is met at once. Waiting for the
            // cache folder as well keeps it from being judged before the catalog has been handled.
            return exists(_options._data_folder / "cache") && _server.requests_for("v1/" + bad.first) >= bad.second;
        }));
        press("main/play_0");
        close_popups();
        // Winning a level shows that the game can be played while the download fails.
        ASSERT_TRUE(win_by_taps(driver()));
        EXPECT_FALSE(has_song());
        quit();
        // No part of a failed download may stay behind.
        EXPECT_THAT(cached_files(), testing::ElementsAre("catalog.json"));
    }
    EXPECT_EQ(_server.requests_for("outside.ogg"), 0);
}

TEST_F(Downloads, OnlySoundPromotionsShowAndByTheirWeights) {
    // Its size and digest are right, so it downloads well and fails just as a picture.
    publish("broken.png", "no picture");
    // The first two are to be shown, the second although one of its pictures is missing. The
    // others each have one flaw: no weight, no message, no usable picture or an unsuitable link.
    // Most of them carry the weight 9 against 1 and 3, so one that slipped through would be opened
    // often and upset the counts below.
    publish_promotions(R"(
        {"images": ["a.svg"], "messages": ["<size=900%>Rare"], "link": "https://example.org/rare", "weight": 1},
        {"images": ["gone.svg", "a.svg"], "messages": ["<size=900%>Often"], "link": "https://example.org/often", "weight": 3},
        {"images": ["a.svg"], "messages": ["No"], "link": "https://example.org/weightless", "weight": 0},
        {"images": ["a.svg"], "messages": ["No"], "link": "https://example.org/?id=tilewright-numbers", "weight": 9},
        {"images": ["a.svg"], "messages": [], "link": "https://example.org/silent", "weight": 9},
        {"images": [], "messages": ["No"], "link": "https://example.org/blank", "weight": 9},
        {"images": ["broken.png"], "messages": ["No"], "link": "https://example.org/broken", "weight": 9},
        {"images": ["a.svg"], "messages": ["No"], "link": "file:///etc/passwd", "weight": 9},
        {"images": ["a.svg"], "messages": ["No"], "link": "http://example.org", "weight": 9},
        {"images": ["a.svg"], "messages": ["No"], "link": "game:tilewright-story", "weight": 9})");
    launch_with_catalog("promotions_catalog_address");
    ASSERT_TRUE(play_until([&] { return shows_promotion(); }));
    // The markup in a message has to appear as plain text and not change the size.
    EXPECT_TRUE(state().shows_text("<size=900%>"));

    constexpr int visits = 120;
    for (int visit = 0; visit < visits; ++visit) {
        // Going to the settings and back brings the main menu up again, with a new choice of
        // promotion.
        for (const char* control : {"main/promotion", "main/settings", "settings/back"}) {
            driver().press(control);
        }
    }
    const std::vector<std::string> opened = state()._opened;
    const auto rare = static_cast<int>(std::ranges::count(opened, "https://example.org/rare"));
    // With weights 1 and 3 the rare one should come up in a quarter of the visits, 30 of 120. The
    // margin accepts 12 to 48, almost four standard deviations either way.
    EXPECT_NEAR(rare, visits / 4, 18);
    // The two counts have to add up to the number of visits, which leaves no visit for another
    // link.
    EXPECT_EQ(std::ranges::count(opened, "https://example.org/often"), visits - rare);
}

TEST_F(Downloads, PromotionsAreGivenUpAfterTheirAttempts) {
    // The catalog itself is in order; what it lists cannot be read as promotions.
    publish(collection_key, "not JSON");
    launch_with_catalog("promotions_catalog_address");
    ASSERT_TRUE(play_until([&] { return _server.requests_for("v1/catalog.json") == 3; }));
    // Thirty more seconds of game time, in which a fourth attempt would show up in the count.
    const Duration later = driver().clock().elapsed() + 30s;
    ASSERT_TRUE(play_until([&] { return driver().clock().elapsed() > later; }));
    EXPECT_EQ(_server.requests_for("v1/catalog.json"), 3);
    EXPECT_FALSE(shows_promotion());
}

} // namespace
} // namespace tw
