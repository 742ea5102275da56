/*
 * Puts a frame's pieces in drawing order, merges neighbours into fewer draw calls and clips away
 * what later opaque pieces cover. Sorting brings equal meshes side by side, which matters because
 * batching joins direct neighbours only. Batching also lays the ranges out anew in list order, and
 * hiding then works on the finished batches. A piece further along the list is drawn later, and
 * hiding relies on that.
 */
#include "engine/render/frame.h"

#include "engine/render/material.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace tw {
namespace {

// Null means that the piece needs no such texture, so it goes with any other.
bool agree(const Texture* first, const Texture* second) {
    return first == nullptr || second == nullptr || first == second;
}

bool are_alike(const Material* first, const Material* second) {
    return first == second || (first != nullptr && second != nullptr && first->is_like(*second));
}

// With a fill of picture (1) on a large piece and picture | shape (5) added, 5 & ~1 leaves 4, so
// they stay apart. can_join() asks this both ways, as either side may be the large one.
bool would_slow_down(const Piece& piece, unsigned added_fills, float large_area) {
    return piece._area >= large_area && (added_fills & ~piece._fills) != 0;
}

bool can_join(const Piece& batch, const Piece& piece, float large_area) {
    return batch._part == piece._part && are_alike(batch._material, piece._material) && batch._clip == piece._clip &&
           agree(batch._picture, piece._picture) && agree(batch._field, piece._field) &&
           !would_slow_down(batch, piece._fills, large_area) && !would_slow_down(piece, batch._fills, large_area);
}

// Adding up the counts is enough to take in the piece's range, because batch() has just copied it
// to directly behind the batch's own.
void join(Piece& batch, const Piece& piece) {
    batch._count += piece._count;
    batch._fills |= piece._fills;
    // can_join() has made sure that two pictures are the same one, so whichever is not null
    // serves. The field follows the same rule.
    batch._picture = piece._picture != nullptr ? piece._picture : batch._picture;
    batch._picture_scale = std::max(batch._picture_scale, piece._picture_scale);
    batch._field = piece._field != nullptr ? piece._field : batch._field;
    batch._bounds = enclose(batch._bounds, piece._bounds);
    batch._area += piece._area;
    // One rectangle around two opaque parts could claim pixels that neither fills, so a joined
    // batch hides nothing.
    batch._opaque = {};
    batch._nearest = std::min(batch._nearest, piece._nearest);
    batch._farthest = std::max(batch._farthest, piece._farthest);
}

/// Whether drawing `cover` after `hidden` leaves nothing of `hidden` where `cover` is opaque. Its alpha must add
/// nothing to the mask, and where depth keeps the cover out, it must keep out all of `hidden` too.
bool can_hide(const Piece& cover, const Piece& hidden) {
    const Material* material = hidden._material;
    if (hidden.is_mesh() || (material != nullptr && material->glow() > 0.0F)) {
        return false;
    }
    const bool is_cover_depth_tested = cover._material == nullptr || cover._material->is_depth_tested();
    const bool is_hidden_depth_tested = material == nullptr || material->is_depth_tested();
    // Smaller depths are nearer. A tested cover that spans 0.1 to 0.3 hides a piece whose nearest
    // corner is at 0.3, but not one that begins at 0.2.
    return !is_cover_depth_tested || (is_hidden_depth_tested && hidden._nearest >= cover._farthest);
}

/// Cuts from `area` the side that `cover` lies across from edge to edge, if any.
bool cut(Rect& area, const Rect& cover) {
    // Take an area of 0 to 100 by 0 to 50 and a cover of 0 to 100 by 0 to 20: it spans the width,
    // so the low side moves up to 20. A band through the middle cuts nothing, as what remains
    // would not be one rectangle.
    const Vec2 low = area._min;
    const Vec2 high = area.max();
    const Vec2 cover_high = cover.max();
    Vec2 new_low = low;
    Vec2 new_high = high;
    for (int axis = 0; axis < 2; ++axis) {
        const int across = 1 - axis;
        if (cover._min[across] > low[across] || cover_high[across] < high[across]) {
            continue;
        }
        if (cover._min[axis] <= low[axis] && cover_high[axis] > low[axis]) {
            new_low[axis] = cover_high[axis];
        } else if (cover_high[axis] >= high[axis] && cover._min[axis] < high[axis]) {
            new_high[axis] = cover._min[axis];
        }
    }
    if (new_low == low && new_high == high) {
        return false;
    }
    // A cover reaching past the far side puts the new low beyond the new high, as 120 against 100;
    // the clamp makes that a size of 0.
    area = {new_low, glm::max(new_high - new_low, 0.0F)};
    return true;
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

// Reads the material unchecked, so a mesh piece must have one.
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
        // Each round moves all pieces equal to the first one to the front and goes on behind them:
        // A B A C becomes A A B C. The first always matches itself, so every round advances. Its
        // material and part are copied into the lambda because the pieces move while it is still
        // being asked.
        group =
            std::stable_partition(group, rest, [material = group->_material, part = group->_part](const Piece& piece) {
                return piece._part == part && are_alike(piece._material, material);
            });
    }
    std::stable_sort(rest, _pieces.end(), [](const Piece& first, const Piece& second) {
        // The depths are swapped between the sides, so the larger one comes first within an order:
        // (0, 5), (0, 9), (-1, 2) become (-1, 2), (0, 9), (0, 5). Ties keep their place.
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
        // Must come before joining, which counts on neighbouring ranges touching. The indices keep
        // their values, so the vertices can stay where they are.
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

void Frame::leave_out_hidden() {
    std::vector<const Piece*> covers;
    std::vector<bool> is_hidden(_pieces.size(), false);
    // Runs backwards, so that `covers` holds just the pieces drawn after the present one. It
    // points into _pieces, which must not move until this loop is done.
    for (std::size_t index = _pieces.size(); index-- > 0;) {
        Piece& piece = _pieces[index];
        Rect showing = piece._clip ? piece._bounds.intersection(*piece._clip) : piece._bounds;
        bool is_cut = false;
        // One cut can make way for another, as when the covers are stacked bands.
        for (bool has_cut = true; has_cut && !showing.is_empty();) {
            has_cut = false;
            for (const Piece* cover : covers) {
                // cut() stands on the left of the `||` so that it still runs for the remaining
                // covers once one has cut.
                has_cut = (can_hide(*cover, piece) && cut(showing, cover->_opaque)) || has_cut;
            }
            is_cut = is_cut || has_cut;
        }
        if (is_cut) {
            piece._clip = showing;
            is_hidden[index] = showing.is_empty();
        }
        if (!piece._opaque.is_empty()) {
            covers.push_back(&piece);
        }
    }
    std::size_t kept = 0;
    // Closes the gaps in place and keeps the order; `kept` never gets ahead of `index`, so no
    // piece is overwritten before it is read.
    for (std::size_t index = 0; index < _pieces.size(); ++index) {
        if (!is_hidden[index]) {
            _pieces[kept++] = _pieces[index];
        }
    }
    _pieces.resize(kept);
}

Rect enclose(const Rect& first, const Rect& second) {
    // Without this, the corner of an empty rectangle would still stretch the result towards it.
    if (first.is_empty() || second.is_empty()) {
        return first.is_empty() ? second : first;
    }
    const Vec2 low = glm::min(first._min, second._min);
    return {low, glm::max(first.max(), second.max()) - low};
}

} // namespace tw
