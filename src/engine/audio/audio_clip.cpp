/*
 * Works out how long an Ogg Vorbis file plays without decoding it. Two short reads, at the head
 * and at the tail, give the sample rate and the final sample count, and their quotient is the
 * length. A field that cannot be found reads as 0, which makes the length 0, so one range check at
 * the end of load() rejects such files.
 */
#include "engine/audio/audio_clip.h"

#include "engine/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace tw {
namespace {

// The explicit length keeps the zero byte, at which a plain literal would end.
constexpr std::string_view page_mark{"OggS\0", 5};
constexpr std::string_view identification_mark = "\x01vorbis";
// Counted from the start of the mark: 7 bytes of mark, 4 of version and 1 of channel count come
// first.
constexpr std::size_t sample_rate_offset = 12;
constexpr std::size_t sample_count_offset = 6;
constexpr std::streamoff first_page_size = 64;
// A 27-byte header, 255 segment sizes and 255 segments of 255 bytes: 27 + 255 + 65,025. A tail
// this long holds the start of the last page.
constexpr std::streamoff largest_page_size = 65'307;
// Also turns away absurd counts, such as one with all 64 bits set, before the cast to ticks could
// overflow.
constexpr auto longest_clip = 24h;

std::string read_at(std::ifstream& stream, std::streamoff offset, std::streamoff size) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    stream.seekg(offset).read(bytes.data(), size);
    return bytes;
}

/// The little-endian number at `offset` from `mark`; 0 when it is not there.
std::uint64_t number_after(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t size) {
    // npos is tested first, because adding the offset to it would wrap round to a small number.
    if (mark == std::string_view::npos || mark + offset + size > bytes.size()) {
        return 0;
    }
    std::uint64_t number = 0;
    for (std::size_t index = size; index-- > 0;) {
        // Goes from the last byte to the first, so the bytes 44 AC 00 00 (hex) give 0xAC44, which
        // is 44,100.
        number = (number << 8U) | static_cast<unsigned char>(bytes[mark + offset + index]);
    }
    return number;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& file, Kind kind) {
    std::error_code error;
    const auto size = static_cast<std::streamoff>(std::filesystem::file_size(file, error));
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream) {
        throw ContentError(fmt::format("{}: expected a readable file", file.string()));
    }

    // The first page gives the sample rate, and the last one the count of samples.
    const std::string head = read_at(stream, 0, std::min(size, first_page_size));
    const std::streamoff tail_size = std::min(size, largest_page_size);
    const std::string tail = read_at(stream, size - tail_size, tail_size);
    const auto rate = static_cast<double>(number_after(head, head.find(identification_mark), sample_rate_offset, 4));
    const auto samples = static_cast<double>(number_after(tail, tail.rfind(page_mark), sample_count_offset, 8));

    // 441,000 samples at 44,100 a second last 10 s.
    const std::chrono::duration<double> length{rate > 0.0 ? samples / rate : 0.0};
    if (!head.starts_with(page_mark) || length <= 0s || length > longest_clip) {
        throw ContentError(fmt::format("{}: expected an Ogg Vorbis sound", file.string()));
    }
    return std::make_shared<const AudioClip>(file, kind, std::chrono::duration_cast<Duration>(length));
}

} // namespace tw
