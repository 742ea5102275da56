#pragma once

#include <string_view>
#include <vector>

namespace tw {

/// The numbers in an attribute of an SVG document's root element; none when it lacks the attribute.
[[nodiscard]] std::vector<float> svg_root_numbers(std::string_view document, std::string_view attribute);

} // namespace tw
