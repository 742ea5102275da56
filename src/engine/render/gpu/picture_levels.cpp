/*
 * Turns a decoded bitmap into the chain of levels that is uploaded. Alpha is multiplied in before
 * any halving, so that the colour of transparent pixels does not bleed into the smaller levels.
 */
#include "engine/render/gpu/picture_levels.h"

#include <algorithm>

namespace tw {
namespace {

constexpr std::ptrdiff_t channels = 4;

void premultiply(Bitmap& bitmap) {
    for (auto pixel = bitmap._bytes.begin(); pixel != bitmap._bytes.end(); pixel += channels) {
        const unsigned alpha = pixel[3];
        for (int channel = 0; alpha != 255 && channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

Bitmap halved(const Bitmap& source) {
    const IVec2 size = glm::max(source._size / 2, 1);
    Bitmap half{size, std::vector<std::uint8_t>(static_cast<std::size_t>(channels * size.x * size.y))};
    const std::ptrdiff_t row = channels * source._size.x;
    // Along a side of one pixel the offset is 0, so that pixel is counted twice and nothing past
    // the edge is read. An odd last column or row is left out: 5 wide becomes 2.
    const std::ptrdiff_t right = source._size.x > 1 ? channels : 0;
    const std::ptrdiff_t below = source._size.y > 1 ? row : 0;
    std::uint8_t* to = half._bytes.data();
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* from = source._bytes.data() + 2 * row * y;
        // The inner loop moves `from` by one pixel and this step by another, two in all.
        for (int x = 0; x < size.x; ++x, from += channels) {
            for (int channel = 0; channel < channels; ++channel, ++from) {
                *to++ = static_cast<std::uint8_t>((from[0] + from[right] + from[below] + from[below + right] + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace

std::vector<Bitmap> make_picture_levels(Bitmap bitmap) {
    premultiply(bitmap);
    bitmap.flip_rows();
    std::vector<Bitmap> levels;
    levels.push_back(std::move(bitmap));
    while (levels.back()._size != IVec2{1}) {
        levels.push_back(halved(levels.back()));
    }
    return levels;
}

} // namespace tw
