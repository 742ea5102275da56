#include "app/windows/palette.h"

#include "engine/math.h"

#include <algorithm>

namespace tw {

namespace {

constexpr Color night = Color::from_rgb(0x141830);
/// A little above the 4.5 that text needs, since buttons are shaded and paper is not quite white.
constexpr float least_contrast = 4.9F;

} // namespace

Palette::Palette(Color accent)
    : _accent(deep_enough_for_white(accent)),
      _ink(mix(accent, night, 0.78F)),
      _muted(mix(_ink, Color::from_rgb(0x707488), 0.45F)),
      _paper(mix(accent, colors::white, 0.985F)),
      _tint(mix(accent, colors::white, 0.89F)),
      _scrim(_ink.with_alpha(0.62F)),
      _gold(Color::from_rgb(0xFFC53D)) {}

Color deep_enough_for_white(Color color) {
    while (contrast_ratio(color, colors::white) < least_contrast) {
        color = (color * 0.98F).with_alpha(color.a);
    }
    return color;
}

} // namespace tw
