#include "engine/render/frame.h"

#include "engine/render/material.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace tw {
namespace {

bool agree(const Texture* first, const Texture* second) {
    return first == nullptr || second == nullptr || first == second;
}

bool are_alike(const Material* first, const Material* second) {
    return first == second || (first != nullptr && second != nullptr && first->is_like(*second));
}

bool would_slow_down(const Piece& piece, unsigned added_fills, float large_area) {
    return piece._area >= large_area && (added_fills & ~piece._fills) != 0;
}

bool can_join(const Piece& batch, const Piece& piece, float large_area) {
    return batch._part == piece._part && are_alike(batch._material, piece._material) && batch._clip == piece._clip &&
           agree(batch._picture, piece._picture) && agree(batch._field, piece._field) &&
           !would_slow_down(batch, piece._fills, large_area) && !would_slow_down(piece, batch._fills, large_area);
}

void join(Piece& batch, const Piece& piece) {
    batch._count += piece._count;
    batch._fills |= piece._fills;
    batch._picture = piece._picture != nullptr ? piece._picture : batch._picture;
    batch._picture_scale = std::max(batch._picture_scale, piece._picture_scale);
    batch._field = piece._field != nullptr ? piece._field : batch._field;
    batch._bounds = enclose(batch._bounds, piece._bounds);
    batch._area += piece._area;
}

/// Copies a piece's range to the end of `to`, and answers where it starts there.
template <class T>
std::size_t carry_over(const std::vector<T>& from, const Piece& piece, std::vector<T>& to) {
    const std::size_t start = to.size();
    const T* first = from.data() + piece._first;
    to.insert(to.end(), first, first + piece._count);
    return start;
}

} // namespace

bool Piece::is_opaque_mesh() const {
    return is_mesh() && _material->blend() == Blend::opaque && _material->is_depth_tested();
}

void Frame::clear() {
    _vertices.clear();
    _indices.clear();
    _instances.clear();
    _pieces.clear();
}

void Frame::sort_for_world() {
    const auto rest = std::stable_partition(_pieces.begin(), _pieces.end(), std::mem_fn(&Piece::is_opaque_mesh));
    // Grouped in the order in which they first appear, not by address, so that a scene always gives one picture.
    for (auto group = _pieces.begin(); group != rest;) {
        group =
            std::stable_partition(group, rest, [material = group->_material, part = group->_part](const Piece& piece) {
                return piece._part == part && are_alike(piece._material, material);
            });
    }
    std::stable_sort(rest, _pieces.end(), [](const Piece& first, const Piece& second) {
        return std::tie(first._sort_order, second._depth) < std::tie(second._sort_order, first._depth);
    });
}

void Frame::batch(float large_area) {
    std::vector<Piece> batches;
    std::vector<std::uint32_t> indices;
    std::vector<MeshInstance> instances;
    indices.reserve(_indices.size());
    instances.reserve(_instances.size());
    for (Piece& piece : _pieces) {
        piece._first =
            piece.is_mesh() ? carry_over(_instances, piece, instances) : carry_over(_indices, piece, indices);
        if (!batches.empty() && can_join(batches.back(), piece, large_area)) {
            join(batches.back(), piece);
        } else {
            batches.push_back(piece);
        }
    }
    _pieces.assign(batches.begin(), batches.end());
    _indices = std::move(indices);
    _instances = std::move(instances);
}

Rect enclose(const Rect& first, const Rect& second) {
    if (first.is_empty() || second.is_empty()) {
        return first.is_empty() ? second : first;
    }
    const Vec2 low = glm::min(first._min, second._min);
    return {low, glm::max(first.max(), second.max()) - low};
}

} // namespace tw
