#pragma once

#include <string>
#include <string_view>

namespace tw {

/// In lower-case hexadecimal. Throws std::runtime_error.
[[nodiscard]] std::string sha256_of(std::string_view bytes);

} // namespace tw
