#pragma once

#include "engine/render/bitmap.h"

#include <vector>

namespace tw {

/// A picture as the graphics card takes it: alpha multiplied in and the bottom row first, then each mipmap down to
/// one pixel. Needs no GL context, so any thread may make it.
[[nodiscard]] std::vector<Bitmap> make_picture_levels(Bitmap bitmap);

} // namespace tw
