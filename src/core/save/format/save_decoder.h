#pragma once

#include "core/save/format/save_records.h"

#include <stdexcept>
#include <string_view>

namespace tw {

/// The bytes of a save file make no sense, or do not hold all that the game relies on.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a save file, trusting nothing in it. A record with fewer elements than fields keeps its defaults, and
/// further elements are skipped. Nil reads as an empty list or an absent value where the field can be that, and is
/// refused elsewhere, also as an entry of a list. Throws SaveFormatError.
[[nodiscard]] PersistentData decode_persistent_data(std::string_view bytes);

} // namespace tw
