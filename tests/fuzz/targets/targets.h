#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Each target gives any bytes to one reader, and holds what comes back to the reader's promises. A refusal is fine;
/// whatever a target throws is a fault.
namespace tw::fuzz {

void save_loader(std::string_view bytes);
void level_text(std::string_view bytes);
void rich_text(std::string_view bytes);
/// Both lists that come from a server: that of the content, and that of the promotions.
void catalog(std::string_view bytes);

inline void expect(bool holds, std::string_view promise) {
    if (!holds) {
        throw std::logic_error("expected " + std::string{promise});
    }
}

} // namespace tw::fuzz
