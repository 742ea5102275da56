#pragma once

#include "engine/text/text_layout.h"

namespace tw {

/// The characters of a text with their formats, not yet placed. A tag that is unknown or malformed stays as text, a
/// closing tag with nothing to close is dropped, and one left open holds to the end.
[[nodiscard]] TextLayout read_characters(std::string_view text, const TextFormat& format);

} // namespace tw
