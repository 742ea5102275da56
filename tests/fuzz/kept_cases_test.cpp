/*
 * Replays stored fuzz inputs as ordinary tests, so that a reader which once coped with an input
 * keeps doing so. A table pairs each reader with a folder, and a second test checks the folders
 * against the table.
 */
#include "fuzz/targets/targets.h"
#include "platform/files.h"
#include "support/scene_test.h"

#include <algorithm>

namespace tw {
namespace {

const std::filesystem::path kept_cases = TILEWRIGHT_FUZZ_CASES;

/// A reader of outside input, and the folder of the inputs kept for it.
struct Reader {
    // Also serves as the test's name, so it may hold only letters, digits and underscores.
    std::string _folder;
    void (*_read)(std::string_view);
};

const Reader readers[] = {
    {"save_loader", fuzz::save_loader},
    {"level_text", fuzz::level_text},
    {"rich_text", fuzz::rich_text},
    {"catalog", fuzz::catalog},
};

class KeptFuzzCases : public testing::TestWithParam<Reader> {};

TEST_P(KeptFuzzCases, NoneBreaksItsReader) {
    const CapturedLog log;
    int cases = 0;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator{kept_cases / GetParam()._folder}) {
        EXPECT_NO_THROW(GetParam()._read(read_whole_file(file))) << file;
        ++cases;
    }
    // An empty folder would otherwise pass without having tested anything.
    EXPECT_GT(cases, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, KeptFuzzCases, testing::ValuesIn(readers),
                         [](const testing::TestParamInfo<Reader>& info) { return info.param._folder; });

// A folder that no reader claims would never be replayed, for instance after a reader was renamed.
TEST(KeptFuzzCasesFolders, EachBelongsToAReader) {
    for (const std::filesystem::path& folder : std::filesystem::directory_iterator{kept_cases}) {
        EXPECT_TRUE(std::ranges::any_of(readers, [&](const Reader& reader) {
            return reader._folder == folder.filename();
        })) << folder;
    }
}

} // namespace
} // namespace tw
