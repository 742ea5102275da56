/*
 * Checks a cache that keeps the scaled levels of a picture in a folder, found again by source text
 * and size. The tests keep a small picture, then change the request, the files or their times and
 * look whether it is still found. Since entries are plain files, a test can damage or age them
 * behind the cache's back.
 */
#include "engine/render/gpu/picture_cache.h"
#include "engine/render/gpu/picture_levels.h"
#include "support/scene_test.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace tw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view source = "<svg width='5' height='3'/>";
constexpr IVec2 size{5, 3};

std::vector<Bitmap> some_levels() {
    Bitmap bitmap{size, {}};
    for (int i = 0; i < size.x * size.y * 4; ++i) {
        // The cast wraps at 256. As 7 and 256 share no factor, all 60 bytes differ, and a shifted
        // or swapped byte would show.
        bitmap._bytes.push_back(static_cast<std::uint8_t>(i * 7));
    }
    return make_picture_levels(bitmap);
}

bool is_same(const std::vector<Bitmap>& seen, const std::vector<Bitmap>& expected) {
    // Ranges of different lengths are unequal, so a missing level is noticed too.
    return std::ranges::equal(seen, expected, [](const Bitmap& one, const Bitmap& other) {
        return one._size == other._size && one._bytes == other._bytes;
    });
}

std::vector<fs::path> files_in(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        files.push_back(file.path());
    }
    return files;
}

void append_to(const fs::path& file, std::string_view bytes) {
    std::ofstream{file, std::ios::binary | std::ios::app} << bytes;
}

TEST(PictureCache, FindsWhatItKeptForTheSameSourceAndThatSizeOrOnePixelOff) {
    const TemporaryFolder folder;
    const PictureCache cache{folder.path() / "pictures"};
    EXPECT_FALSE(cache.find(source, size));
    cache.keep(source, size, some_levels());

    const std::optional<std::vector<Bitmap>> found = cache.find(source, size);
    ASSERT_TRUE(found);
    EXPECT_TRUE(is_same(*found, some_levels()));
    // A second cache on the same folder finds the entry, so it must be on disk and not just in
    // memory.
    EXPECT_TRUE(PictureCache{folder.path() / "pictures"}.find(source, size));
    // The source is compared as text: the same picture written differently is a miss.
    EXPECT_FALSE(cache.find("<svg width='5' height='3'></svg>", size));
    // Each side may be off by one on its own, so 6 by 2 serves for 5 by 3, while a side off by two
    // does not.
    for (const auto& [other_size, is_served] :
         {std::pair{IVec2{4, 2}, true}, std::pair{IVec2{6, 4}, true}, std::pair{IVec2{6, 2}, true},
          std::pair{IVec2{5, 1}, false}, std::pair{IVec2{7, 3}, false}}) {
        EXPECT_EQ(cache.find(source, other_size).has_value(), is_served) << other_size.x << "x" << other_size.y;
    }
}

TEST(PictureCache, WithoutAFolderKeepsNothing) {
    const PictureCache cache{{}};
    cache.keep(source, size, some_levels());
    EXPECT_FALSE(cache.find(source, size));
}

TEST(PictureCache, ADamagedEntryIsMissingUntilItIsKeptAgain) {
    const std::vector<std::pair<std::string_view, std::function<void(const fs::path&)>>> damages{
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
        {"too long", [](const fs::path& file) { append_to(file, "x"); }},
        {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"unknown layout",
         [](const fs::path& file) {
             // Opening for input as well keeps the file from being truncated, so just its first
             // byte changes.
             std::ofstream{file, std::ios::binary | std::ios::in} << "z";
         }},
        {"levels that do not halve, though the bytes add up",
         [](const fs::path& file) {
             std::fstream stream{file, std::ios::binary | std::ios::in | std::ios::out};
             // Overwrites two numbers from byte 64 on. The 5 by 3 picture halves to 2 by 1, and 1
             // by 2 needs as many bytes, so a check of the length alone would not notice.
             stream.seekp(8 * sizeof(std::uint64_t));
             for (const std::uint64_t side : {1, 2}) {
                 stream.write(reinterpret_cast<const char*>(&side), sizeof side);
             }
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const PictureCache cache{folder.path()};
        cache.keep(source, size, some_levels());
        // Throws if nothing was kept, so a cache that writes no file cannot pass by finding
        // nothing.
        damage(files_in(folder.path()).at(0));
        EXPECT_FALSE(cache.find(source, size));

        cache.keep(source, size, some_levels());
        EXPECT_TRUE(cache.find(source, size));
        // The new entry must replace the damaged one, leaving no second file behind.
        EXPECT_EQ(files_in(folder.path()).size(), 1U);
    }
}

TEST(PictureCache, KeepsTheMostRecentlyUsedEntriesWithinItsBound) {
    const TemporaryFolder folder;
    const std::vector<Bitmap> levels = some_levels();
    PictureCache{folder.path()}.keep("first", size, levels);
    const std::uintmax_t entry_size = fs::file_size(files_in(folder.path()).at(0));
    // Room for two and a half entries: two fit and a third forces one out, with slack for small
    // differences in size.
    const PictureCache cache{folder.path(), entry_size * 5 / 2};
    cache.keep("second", size, levels);
    for (const fs::path& file : files_in(folder.path())) {
        // Ageing both files equally makes the order depend on what follows, not on how finely the
        // file system records time. Finding the first renews it, so the second is the oldest when
        // the third arrives.
        fs::last_write_time(file, fs::file_time_type::clock::now() - 1h);
    }

    ASSERT_TRUE(cache.find("first", size));
    cache.keep("third", size, levels);
    EXPECT_TRUE(cache.find("first", size));
    EXPECT_FALSE(cache.find("second", size));
    EXPECT_TRUE(cache.find("third", size));
}

} // namespace
} // namespace tw
