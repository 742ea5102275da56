#pragma once

#include <optional>
#include <string_view>

namespace tw {

/// Nothing unless the whole text, but for spaces around it, is a decimal number that fits.
[[nodiscard]] std::optional<int> parse_whole_number(std::string_view text);

} // namespace tw
