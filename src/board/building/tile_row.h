#pragma once

namespace tw {

/// How a row of tiles outside the board, the drawer's or a line of the outside list, shares the room it has. They keep
/// their size and their usual gaps while those fit; the gaps narrow next, down to the least one; only a row that would
/// not fit even then has smaller tiles. Widths and gaps are in tile pitches: of a tile at its own size, and for the
/// gap, of a tile at its size in the row.
struct TileRow {
    /// The smallest share of their size at which the tiles stand, however little room the row has, since smaller faces
    /// could be neither read nor picked up. A row with less room than that runs past it.
    static constexpr float least_scale = 0.25F;

    float _gap = 0.0F;
    /// The share of its own size at which each tile stands.
    float _scale = 1.0F;

    [[nodiscard]] static TileRow fit(int tiles, float room, float usual_gap, float least_gap);

    /// From the left edge of the first gap to the right edge of the last.
    [[nodiscard]] float width(int tiles) const;
    /// Of the tile with that index, from the row's left edge.
    [[nodiscard]] float middle(int index) const;
};

} // namespace tw
