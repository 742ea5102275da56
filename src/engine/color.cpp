#include "engine/color.h"

#include <charconv>

namespace tw {

std::optional<Color> Color::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        return from_rgb(digits);
    }
    return from_rgb(digits >> 8U, static_cast<float>(digits & 0xFFU) / 255.0F);
}

} // namespace tw
