/*
 * Converts between UTF-8 bytes and code points, turning whatever is invalid into the replacement
 * character. Decoding takes sequences off the front of a shrinking view; encoding picks the
 * shortest form. Both index the same two tables by the number of continuation bytes.
 */
#include "engine/utf8.h"

#include <array>

namespace tw::utf8 {
namespace {

constexpr unsigned payload_bits = 6;
constexpr unsigned payload_mask = 0x3F;

/// By the number of continuation bytes: what the first byte starts with, and the least code point that needs them.
constexpr std::array<unsigned, 4> lead_marks{0x00, 0xC0, 0xE0, 0xF0};
constexpr std::array<char32_t, 4> least_code_points{0, 0x80, 0x800, 0x10000};

bool is_scalar(char32_t code_point) {
    return code_point <= 0x10FFFF && (code_point < 0xD800 || code_point > 0xDFFF);
}

/// Takes one sequence off the front, or one byte when there is no valid sequence.
char32_t take(std::string_view& text) {
    const unsigned lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < continuation_mark) {
        return lead;
    }
    std::size_t more = lead_marks.size() - 1;
    while (lead < lead_marks[more]) {
        --more;
    }
    if (more == 0 || text.size() < more) {
        return replacement;
    }
    // Leads from 0xF8 up get this far but do not survive: 0xF8 leaves 8, which three shifts raise
    // to at least 0x200000, beyond what is_scalar accepts.
    char32_t code_point = lead - lead_marks[more];
    for (const char byte : text.substr(0, more)) {
        if (starts_code_point(byte)) {
            return replacement;
        }
        code_point = (code_point << payload_bits) | (static_cast<unsigned char>(byte) & payload_mask);
    }
    // Refuses overlong forms too: 0xC0 0x80 would come out as 0, which needs no continuation byte.
    if (code_point < least_code_points[more] || !is_scalar(code_point)) {
        return replacement;
    }
    // Dropped only on success, so after a failure the next call looks at the following byte
    // afresh: 0xE2 0x82 0x41 gives two replacements and then "A".
    text.remove_prefix(more);
    return code_point;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string code_points;
    while (!text.empty()) {
        code_points.push_back(take(text));
    }
    return code_points;
}

std::string encode(std::u32string_view code_points) {
    std::string text;
    for (const char32_t code_point : code_points) {
        text += encode(code_point);
    }
    return text;
}

std::string encode(char32_t code_point) {
    if (!is_scalar(code_point)) {
        code_point = replacement;
    }
    std::size_t more = least_code_points.size() - 1;
    while (code_point < least_code_points[more]) {
        --more;
    }
    // U+00D7 needs one continuation byte: 0xC0 | 3 gives 0xC3, and the loop then adds 0x80 | 0x17,
    // which is 0x97.
    std::string bytes(1, static_cast<char>(lead_marks[more] | (code_point >> (payload_bits * more))));
    while (more-- > 0) {
        bytes.push_back(static_cast<char>(continuation_mark | ((code_point >> (payload_bits * more)) & payload_mask)));
    }
    return bytes;
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

} // namespace tw::utf8
