/*
 * Sends events through the analytics manager to a file sink and a log sink and reads back what
 * each kept. The file lives in a temporary folder and has a small cap, so that a short run of
 * events has to push out old lines.
 */
#include "platform/files.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/local_sinks.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

class Analytics : public SceneTest {
protected:
    static constexpr std::uintmax_t size_cap = 1000;

    Analytics() {
        _analytics.add_sink(std::make_unique<AnalyticsFileSink>(_file, size_cap));
        _analytics.add_sink(std::make_unique<AnalyticsLogSink>());
    }

    TemporaryFolder _folder;
    std::filesystem::path _file = _folder.path() / "game" / "events.jsonl";
    AnalyticsManager& _analytics = _scene.root().add<AnalyticsManager>();
};

TEST_F(Analytics, BothSinksGetTheParametersInTheirOrder) {
    // The 59'900 milliseconds come out as 59 whole seconds, not rounded to 60, and the 77 is not
    // reported.
    _analytics.event_level_end({GameMode::SlidingLineThree, 4, 59'900, 12, 0, 77, 3}, true);
    const std::string line = R"({"event":"level_end","parameters":{"game_mode":2,"level_number":4,"is_successful":1,)"
                             R"("time_played_in_seconds":59,"touches":12,"hints_used":0,"result":3}})";
    EXPECT_EQ(read_whole_file(_file), line + '\n');
    EXPECT_TRUE(_log.contains(line));
}

TEST_F(Analytics, TheFileKeepsTheLatestWholeLinesWithinItsCap) {
    for (int number = 0; number < 100; ++number) {
        _analytics.event_configuration("test", number);
        const std::string lines = read_whole_file(_file);
        ASSERT_LE(lines.size(), size_cap);
        // From the eleventh event on, trimming has to leave at least 333 bytes, so the file is not
        // simply emptied when it is full.
        ASSERT_GE(lines.size(), number < 10 ? 0 : size_cap / 3);
        ASSERT_THAT(lines, testing::StartsWith(R"({"event":"configuration_test")"));
        ASSERT_THAT(lines, testing::EndsWith(fmt::format(":{}}}}}\n", number)));
    }
}

TEST_F(Analytics, AFileThatCannotBeWrittenStopsNothing) {
    // A folder now stands where the file should be, so opening it for writing fails even for the
    // superuser.
    create_directories(_file);
    _analytics.event_rating("stars", 5);
    EXPECT_TRUE(_log.contains("cannot write"));
    EXPECT_TRUE(_log.contains("rating_stars"));
}

} // namespace
} // namespace tw
