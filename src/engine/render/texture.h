#pragma once

#include "engine/handle.h"
#include "engine/render/bitmap.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace tw {

/// A picture for the graphics card, uploaded when it is first drawn. Shared as `std::shared_ptr<Texture>`.
///
/// A colour texture has (0, 0) at its bottom left, and shaders read it with its alpha multiplied in. A distance
/// field has one channel, and its first row of bytes lies at v = 0.
class Texture final : public Object {
public:
    enum class Format { color, distance_field };

    /// A PNG or SVG file. Only its size is read now; an SVG is drawn as finely as the screen turns out to need.
    /// Throws ContentError.
    [[nodiscard]] static std::shared_ptr<Texture> load(const std::filesystem::path& file);
    [[nodiscard]] static std::shared_ptr<Texture> from_bitmap(Bitmap bitmap);
    /// With no bytes, all of it starts at 0.
    [[nodiscard]] static std::shared_ptr<Texture> distance_field(IVec2 size, std::vector<std::uint8_t> bytes = {});

    [[nodiscard]] Format format() const { return _format; }
    /// In the picture's own pixels: for an SVG, the width and height that it states.
    [[nodiscard]] IVec2 size() const { return _size; }

    /// Bands of a colour picture's rows, each from its lower to its upper v, in which it reads the same across its
    /// whole width. An empty band (x >= y) holds no rows.
    struct Rows {
        /// Fully opaque within.
        Vec2 _opaque{0.0F};
        /// Fully transparent outside.
        Vec2 _visible{0.0F, 1.0F};
    };
    /// Its rows as it reads when it is shown at `scale` screen pixels to one of its own. None until its pixels have
    /// been drawn.
    [[nodiscard]] std::optional<Rows> rows_at(float scale) const;

    /// Overwrites a rectangle of a distance field with tightly packed rows. Only those rows are uploaded again.
    void write(IVec2 position, IVec2 size, std::span<const std::uint8_t> bytes);

private:
    friend class GpuTextures;

    /// Notes where each mipmap level of the uploaded pixels is opaque, and where it is transparent.
    void note_drawn(std::span<const Bitmap> levels);

    Texture(Format format, IVec2 size) : _format(format), _size(size) {}

    Format _format;
    IVec2 _size;
    /// Empty for a texture that was made in memory.
    std::filesystem::path _file;
    std::vector<std::uint8_t> _bytes;
    /// For each write(), its first row and the row after its last.
    std::vector<IVec2> _written_rows;
    /// For each mipmap level from the largest, as rows_at() gives them; an empty visible band for a level with no
    /// alpha at all. No levels until the pixels are drawn.
    std::vector<Rows> _row_levels;
    /// Pixels of the largest level to one of the picture's own.
    float _drawn_scale = 1.0F;
};

} // namespace tw
