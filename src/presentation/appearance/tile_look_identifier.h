#pragma once

namespace tw {

inline constexpr int identifier_invalid = -1;

/// How a tile is coloured: the index of its base colour and of its group member, and for a tile of two colours the
/// index of the second.
struct TileLookIdentifier {
    int _look_identifier = identifier_invalid;
    int _second_identifier = identifier_invalid;

    [[nodiscard]] bool is_invalid() const { return _look_identifier == identifier_invalid; }
    [[nodiscard]] bool is_second_invalid() const { return _second_identifier == identifier_invalid; }

    bool operator==(const TileLookIdentifier&) const = default;
};

} // namespace tw
