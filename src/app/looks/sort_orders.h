#pragma once

/// The order in which the flat parts of a board are laid down. Texts keep the default of 0.
namespace tw::sort_orders {

inline constexpr int backdrop = -60;
inline constexpr int cell_inside = -50;
inline constexpr int cell_frame = -49;
inline constexpr int tile_shadow = -40;
inline constexpr int face_picture = -1;
inline constexpr int indication_frame = 1;

} // namespace tw::sort_orders
