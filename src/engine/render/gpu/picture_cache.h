#pragma once

#include "engine/render/bitmap.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tw {

/// Drawn pictures, kept in a folder between runs in the form that make_picture_levels() gives them: drawing an SVG
/// anew at each start costs far more than reading its pixels back.
///
/// An entry is found by the bytes of its source and the size that it was drawn for, so a changed picture is never
/// taken for the old one. A damaged entry counts as missing. The folder holds the most recently used entries up to a
/// bound. Any thread may use it.
class PictureCache {
public:
    static constexpr std::uintmax_t default_bound = 128U << 20U;

    /// An empty folder keeps nothing.
    explicit PictureCache(std::filesystem::path folder, std::uintmax_t bound = default_bound);

    /// An entry drawn a pixel wider or narrower, taller or shorter serves as well: rounding errors in a scale can
    /// tip a size either way from one run to the next.
    [[nodiscard]] std::optional<std::vector<Bitmap>> find(std::string_view source, IVec2 size) const;
    /// A failure to write is logged and costs nothing but the next start's time.
    void keep(std::string_view source, IVec2 size, const std::vector<Bitmap>& levels) const;

private:
    /// The sizes that find() accepts for `size`, the best first.
    [[nodiscard]] static std::array<IVec2, 9> sizes_serving(IVec2 size);
    [[nodiscard]] std::optional<std::vector<Bitmap>> find_exactly(std::string_view source, IVec2 size) const;
    [[nodiscard]] std::filesystem::path entry_of(std::string_view source, IVec2 size) const;
    /// Removes the least recently used entries until the rest fit the bound.
    void trim() const;

    std::filesystem::path _folder;
    std::uintmax_t _bound;
};

} // namespace tw
