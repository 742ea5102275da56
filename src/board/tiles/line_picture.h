#pragma once

namespace tw {

class TileState;

/// The three drawings from which every line piece is made.
enum class LineShape { edge_down, horizontal, corner_right_down };

struct LinePicture {
    LineShape _shape = LineShape::corner_right_down;
    /// Anticlockwise.
    float _turn_degrees = 0.0F;

    bool operator==(const LinePicture&) const = default;
};

[[nodiscard]] LinePicture line_picture_of(const TileState& line);

} // namespace tw
