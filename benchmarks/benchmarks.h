#pragma once

#include "engine/math.h"

#include <filesystem>

namespace tw {

inline constexpr IVec2 benchmark_window_size{540, 960};

// Each prints its figures. The games save below `scratch`.
void measure_start_up(const std::filesystem::path& scratch);
void measure_idling(const std::filesystem::path& scratch);
void measure_frames(const std::filesystem::path& scratch);
void measure_level_creation(const std::filesystem::path& scratch);
void measure_saving(const std::filesystem::path& scratch);

/// The child process of measure_start_up(): starts a game as the executable does, says when its menu shows, and
/// lets it run for a moment.
void show_menu();

} // namespace tw
