/*
 * Finds one attribute in the text of the first "<svg" tag and reads the numbers out of it, without
 * parsing the rest of the document.
 */
#include "engine/render/svg_header.h"

#include <cctype>
#include <charconv>
#include <string>

namespace tw {
namespace {

std::string_view root_attribute(std::string_view document, std::string_view attribute) {
    const std::size_t start = document.find("<svg");
    if (start == std::string_view::npos) {
        return {};
    }
    // If '>' is missing, the count is too large and substr() stops at the document's end.
    const std::string_view root = document.substr(start, document.find('>', start) - start);
    const std::string key = std::string{attribute} + '=';
    for (std::size_t at = root.find(key); at != std::string_view::npos; at = root.find(key, at + 1)) {
        const std::string_view quoted = root.substr(at + key.size());
        // "stroke-width" is not "width".
        if (std::isspace(static_cast<unsigned char>(root[at - 1])) != 0 && !quoted.empty()) {
            // The value ends at the same kind of quote that opened it, single or double.
            return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
        }
    }
    return {};
}

} // namespace

std::vector<float> svg_root_numbers(std::string_view document, std::string_view attribute) {
    const std::string_view text = root_attribute(document, attribute);
    std::vector<float> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        float number = 0.0F;
        if (const auto result = std::from_chars(at, end, number); result.ec == std::errc{}) {
            numbers.push_back(number);
            at = result.ptr;
        } else {
            // Whatever starts no number is skipped a character at a time: "0 0 24 24" gives four
            // numbers, "24px" gives one.
            ++at;
        }
    }
    return numbers;
}

} // namespace tw
