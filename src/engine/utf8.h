#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8 and code points. Nothing here refuses its input.
namespace tw::utf8 {

/// Stands in for each byte that is not part of a valid sequence, and for what cannot be encoded.
inline constexpr char32_t replacement = U'\uFFFD';

[[nodiscard]] std::u32string decode(std::string_view text);
[[nodiscard]] std::string encode(std::u32string_view code_points);
[[nodiscard]] std::string encode(char32_t code_point);
/// In code points: "×" is one.
[[nodiscard]] std::size_t length(std::string_view text);
/// A byte that continues a sequence has these as its top two bits.
inline constexpr unsigned continuation_mark = 0x80;
inline constexpr unsigned continuation_mask = 0xC0;

/// Whether the byte begins a code point, as every byte but the continuing ones of a sequence does.
[[nodiscard]] constexpr bool starts_code_point(char byte) {
    return (static_cast<unsigned char>(byte) & continuation_mask) != continuation_mark;
}

} // namespace tw::utf8
