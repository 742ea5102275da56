/*
 * Decodes picture files and SVG documents through SDL_image into tightly packed RGBA bytes, and
 * writes such bytes out as PNG. Both ways in open a stream over the caller's bytes, check the
 * surface they get and pass it through to_bitmap(), whatever its format. Streams and surfaces are
 * owned by smart pointers, so a throw releases them too.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace tw {
namespace {

constexpr int bytes_per_pixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's memory without copying it, so `bytes` must outlive it. SDL gives
// null for a size of zero.
Stream open(std::string_view bytes) {
    Stream stream{SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
    if (!stream) {
        throw std::runtime_error("the picture is empty");
    }
    return stream;
}

// Takes ownership of the surface, and turns a null one into an exception with SDL's last error.
Surface checked(SDL_Surface* surface) {
    if (surface == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    return {surface, &SDL_FreeSurface};
}

Bitmap to_bitmap(const Surface& loaded) {
    const Surface surface = checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap{{surface->w, surface->h}, {}};
    const std::ptrdiff_t row_size = std::ptrdiff_t{surface->w} * bytes_per_pixel;
    bitmap._bytes.reserve(static_cast<std::size_t>(row_size * surface->h));
    for (std::ptrdiff_t y = 0; y < surface->h; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than their pixels fill, so each is
        // copied without its padding.
        const std::uint8_t* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        bitmap._bytes.insert(bitmap._bytes.end(), row, row + row_size);
    }
    return bitmap;
}

} // namespace

Bitmap Bitmap::decode(std::string_view file_bytes) {
    // The 0 tells SDL_image to leave the stream open; the temporary Stream closes it once the call
    // is over.
    return to_bitmap(checked(IMG_Load_RW(open(file_bytes).get(), 0)));
}

Bitmap Bitmap::from_svg(std::string_view document, IVec2 size) {
    return to_bitmap(checked(IMG_LoadSizedSVG_RW(open(document).get(), size.x, size.y)));
}

void Bitmap::flip_rows() {
    const std::ptrdiff_t row = std::ptrdiff_t{_size.x} * bytes_per_pixel;
    std::uint8_t* const bytes = _bytes.data();
    // With five rows this swaps 0 with 4 and 1 with 3, and row 2 stays. Without rows `bottom`
    // starts at -1 and nothing runs.
    for (std::ptrdiff_t top = 0, bottom = _size.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bytes + top * row, bytes + (top + 1) * row, bytes + bottom * row);
    }
}

Color Bitmap::pixel(IVec2 position) const {
    // In a picture 4 pixels wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const auto start = static_cast<std::size_t>(position.y * _size.x + position.x) * bytes_per_pixel;
    const auto channel = [&](std::size_t index) { return static_cast<float>(_bytes.at(start + index)) / 255.0F; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::save_png(const std::filesystem::path& file, Channels channels) const {
    // SDL only reads the pixels, but has no surface of constant ones.
    auto* pixels = const_cast<std::uint8_t*>(_bytes.data());
    // The surface borrows the pixels, and freeing it leaves `_bytes` alone.
    Surface surface = checked(SDL_CreateRGBSurfaceWithFormatFrom(pixels, _size.x, _size.y, bytes_per_pixel * 8,
                                                                 _size.x * bytes_per_pixel, SDL_PIXELFORMAT_RGBA32));
    if (channels == Channels::rgb) {
        surface = checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    }
}

} // namespace tw
