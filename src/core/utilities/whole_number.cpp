/*
 * Trims the spaces around a text and reads the rest as a decimal int.
 */
#include "core/utilities/whole_number.h"

#include <algorithm>
#include <charconv>

namespace tw {

std::optional<int> parse_whole_number(std::string_view text) {
    // In a text of spaces only, npos is cut to the size, and from_chars then rejects the empty
    // rest.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional{number} : std::nullopt;
}

} // namespace tw
