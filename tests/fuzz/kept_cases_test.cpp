#include "fuzz/targets/targets.h"
#include "platform/files.h"
#include "support/scene_test.h"

namespace tw {
namespace {

void replay(std::string_view folder, void (*target)(std::string_view)) {
    const CapturedLog log;
    int cases = 0;
    for (const std::filesystem::path& file :
         std::filesystem::directory_iterator{std::filesystem::path{TILEWRIGHT_FUZZ_CASES} / folder}) {
        EXPECT_NO_THROW(target(read_whole_file(file))) << file;
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

TEST(KeptFuzzCases, SaveLoader) {
    replay("save_loader", fuzz::save_loader);
}

TEST(KeptFuzzCases, LevelText) {
    replay("level_text", fuzz::level_text);
}

TEST(KeptFuzzCases, RichText) {
    replay("rich_text", fuzz::rich_text);
}

TEST(KeptFuzzCases, Catalog) {
    replay("catalog", fuzz::catalog);
}

} // namespace
} // namespace tw
