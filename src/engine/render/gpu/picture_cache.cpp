/*
 * Stores chains of drawn mipmap levels as files and reads them back. keep() writes an entry under
 * a temporary name, renames it into place and then trims the folder; find() tries the wanted size
 * and its neighbours, and checks a file's header before it claims memory for the pixels. The two
 * share one layout of 64-bit fields followed by the pixels of each level, so a change to either
 * must be matched in the other. The modification time of a file serves as its time of last use.
 */
#include "engine/render/gpu/picture_cache.h"

#include "engine/log.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

/// "TWPIXEL1" in the file's first bytes. It changes whenever the layout of an entry does.
constexpr std::uint64_t layout_mark = 0x314c'4558'4950'5754;
constexpr std::string_view entry_extension = ".pixels";
constexpr std::string_view part_extension = ".part";
// The mark, the source's length and hash, the width, the height and the level count, in the order
// in which keep() writes them.
constexpr std::uint64_t fields_before_levels = 6;
constexpr std::uint64_t fields_per_level = 2;
constexpr std::uint64_t largest_side = 8192;
// A side of 8192 takes 13 halvings to reach 1, which makes 14 levels with the first.
constexpr std::uint64_t largest_level_count = 14;
constexpr std::uint64_t channels = 4;

// Passing an earlier result as `hash` continues it, as if both texts were one. The cast to an
// unsigned byte keeps a negative char from flipping the upper bits.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf2'9ce4'8422'2325) {
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x0100'0000'01b3;
    }
    return hash;
}

/// Another version of the library that draws them may draw them differently.
std::uint64_t hash_of(std::string_view source) {
    const SDL_version* drawer = IMG_Linked_Version();
    // The version seeds the hash, so an update of the library changes the file names and old
    // entries are no longer found; trim() removes them in time.
    return fnv1a(source, fnv1a(fmt::format("{}.{}.{}", drawer->major, drawer->minor, drawer->patch)));
}

std::uint64_t bytes_of(std::uint64_t width, std::uint64_t height) {
    return width * height * channels;
}

void put(std::ostream& stream, std::uint64_t value) {
    stream.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// A failed read gives 0, and so do those after it, since the stream stays failed. The checks
// refuse 0 as a mark, a level count or a side.
std::uint64_t get(std::istream& stream) {
    std::uint64_t value = 0;
    stream.read(reinterpret_cast<char*>(&value), sizeof value);
    return stream ? value : 0;
}

/// Level 0 may be any size; each further one halves the last, down to a single pixel.
bool is_next_level(IVec2 previous, std::uint64_t width, std::uint64_t height) {
    // A previous size of 0 stands for no level yet. After that, 5x3 must be followed by 2x1 and
    // then 1x1, and nothing may follow 1x1.
    if (previous == IVec2{0}) {
        return width >= 1 && height >= 1 && width <= largest_side && height <= largest_side;
    }
    const IVec2 expected = glm::max(previous / 2, 1);
    return previous != IVec2{1} && width == static_cast<std::uint64_t>(expected.x) &&
           height == static_cast<std::uint64_t>(expected.y);
}

/// Reads the level sizes, which must chain down to one pixel and account for every byte of the file.
std::optional<std::vector<IVec2>> read_sizes(std::istream& stream, std::uint64_t level_count,
                                             std::uintmax_t file_size) {
    if (level_count > largest_level_count) {
        return std::nullopt;
    }
    std::vector<IVec2> sizes;
    // For 5x3 with its three levels the fields take (6 + 2 * 3) * 8 = 96 bytes and the pixels 60 +
    // 8 + 4, so the file must have 168.
    std::uint64_t total = (fields_before_levels + fields_per_level * level_count) * sizeof(std::uint64_t);
    for (std::uint64_t level = 0; level < level_count; ++level) {
        const std::uint64_t width = get(stream);
        const std::uint64_t height = get(stream);
        if (!is_next_level(sizes.empty() ? IVec2{0} : sizes.back(), width, height)) {
            return std::nullopt;
        }
        sizes.emplace_back(static_cast<int>(width), static_cast<int>(height));
        total += bytes_of(width, height);
    }
    // This is settled before find_exactly() makes room for pixels, so a damaged size cannot make
    // it claim more than the file holds.
    if (sizes.empty() || sizes.back() != IVec2{1} || total != file_size) {
        return std::nullopt;
    }
    return sizes;
}

struct Entry {
    fs::path _path;
    fs::file_time_type _used;
    std::uintmax_t _size;
};

} // namespace

PictureCache::PictureCache(fs::path folder, std::uintmax_t bound) : _folder(std::move(folder)), _bound(bound) {}

fs::path PictureCache::entry_of(std::string_view source, IVec2 size) const {
    return _folder / fmt::format("{:016x}-{}x{}{}", hash_of(source), size.x, size.y, entry_extension);
}

std::optional<std::vector<Bitmap>> PictureCache::find(std::string_view source, IVec2 size) const {
    if (_folder.empty()) {
        return std::nullopt;
    }
    // A miss costs nine attempts to open a file. A hit may return levels a pixel off the size
    // asked for.
    for (const IVec2 serving : sizes_serving(size)) {
        if (std::optional<std::vector<Bitmap>> levels = find_exactly(source, serving)) {
            return levels;
        }
    }
    return std::nullopt;
}

std::array<IVec2, 9> PictureCache::sizes_serving(IVec2 size) {
    std::array<IVec2, 9> sizes{};
    std::size_t next = 0;
    // With 0 first in both loops the exact size leads: 100x50 is followed by 100x51, 100x49 and
    // 101x50.
    for (const int x : {0, 1, -1}) {
        for (const int y : {0, 1, -1}) {
            sizes.at(next++) = size + IVec2{x, y};
        }
    }
    return sizes;
}

std::optional<std::vector<Bitmap>> PictureCache::find_exactly(std::string_view source, IVec2 size) const {
    const fs::path path = entry_of(source, size);
    std::error_code error;
    const std::uintmax_t file_size = fs::file_size(path, error);
    std::ifstream stream{path, std::ios::binary};
    // Each get() consumes the next field, so these comparisons must keep the order of writing.
    // Length, hash and size are compared again although the file name already holds the hash and
    // size.
    if (error || !stream || get(stream) != layout_mark || get(stream) != source.size() ||
        get(stream) != hash_of(source) || get(stream) != static_cast<std::uint64_t>(size.x) ||
        get(stream) != static_cast<std::uint64_t>(size.y)) {
        return std::nullopt;
    }
    const std::optional<std::vector<IVec2>> sizes = read_sizes(stream, get(stream), file_size);
    if (!sizes) {
        return std::nullopt;
    }
    std::vector<Bitmap> levels;
    for (const IVec2 level_size : *sizes) {
        Bitmap& level =
            levels.emplace_back(level_size, std::vector<std::uint8_t>(bytes_of(level_size.x, level_size.y)));
        stream.read(reinterpret_cast<char*>(level._bytes.data()), static_cast<std::streamsize>(level._bytes.size()));
    }
    // One test after the loop is enough, because a stream that has failed once stays failed.
    if (!stream) {
        return std::nullopt;
    }
    // This marks the entry as just used for trim(). If it fails, the entry is merely removed
    // sooner, so the error is ignored.
    fs::last_write_time(path, fs::file_time_type::clock::now(), error);
    return levels;
}

void PictureCache::keep(std::string_view source, IVec2 size, const std::vector<Bitmap>& levels) const {
    if (_folder.empty()) {
        return;
    }
    static std::atomic<unsigned> parts_made = 0;
    const fs::path path = entry_of(source, size);
    fs::path part = path;
    // The process id and the counter give each write its own file, even when two threads or two
    // runs of the program keep the same picture at once.
    part += fmt::format(".{}-{}{}", getpid(), parts_made++, part_extension);
    std::error_code error;
    fs::create_directories(_folder, error);
    {
        std::ofstream stream{part, std::ios::binary | std::ios::trunc};
        for (const std::uint64_t field : {layout_mark, std::uint64_t{source.size()}, hash_of(source),
                                          std::uint64_t(size.x), std::uint64_t(size.y), std::uint64_t{levels.size()}}) {
            put(stream, field);
        }
        for (const Bitmap& level : levels) {
            put(stream, static_cast<std::uint64_t>(level._size.x));
            put(stream, static_cast<std::uint64_t>(level._size.y));
        }
        for (const Bitmap& level : levels) {
            stream.write(reinterpret_cast<const char*>(level._bytes.data()),
                         static_cast<std::streamsize>(level._bytes.size()));
        }
        // Closing flushes what is still buffered, so a full disk shows up in the test below and
        // not after the rename.
        stream.close();
        if (!stream) {
            error = std::make_error_code(std::errc::io_error);
        }
    }
    if (!error) {
        // The rename puts the finished file in place in one step, so a reader does not meet a
        // half-written entry under the final name.
        fs::rename(part, path, error);
    }
    if (error) {
        // The message is logged first because the removal below reuses `error`.
        log::warning("Could not keep a drawn picture in {}: {}", _folder.string(), error.message());
        fs::remove(part, error);
        return;
    }
    trim();
}

void PictureCache::trim() const {
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    for (fs::directory_iterator file{_folder, error}; !error && file != fs::directory_iterator{};
         file.increment(error)) {
        const fs::path& path = file->path();
        // Kept apart from `error`, so that a file which vanishes during the walk is skipped and
        // does not end it.
        std::error_code unreadable;
        Entry entry{path, file->last_write_time(unreadable), file->file_size(unreadable)};
        // Partial files count as well, so those left by an interrupted write grow old and go like
        // any entry.
        if (!unreadable && (path.extension() == entry_extension || path.extension() == part_extension)) {
            total += entry._size;
            entries.push_back(std::move(entry));
        }
    }
    std::ranges::sort(entries, std::less{}, &Entry::_used);
    for (const Entry& entry : entries) {
        // With a bound of 128 MiB, a total of 130 and an oldest entry of 3, one removal leaves 127
        // and the loop ends.
        if (total <= _bound) {
            break;
        }
        fs::remove(entry._path, error);
        total -= entry._size;
    }
}

} // namespace tw
