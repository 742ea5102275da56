// How a TileControl spins, slides and glides.

#include "board/board_objects_control.h"
#include "board/feedback/board_events.h"
#include "board/model/tile_state.h"
#include "board/tiles/die_orientation.h"
#include "board/tiles/tile_control.h"
#include "board/tiles/tile_eases.h"
#include "core/features/features.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "presentation/appearance/indication_frames.h"

#include <glm/common.hpp>

namespace tw {

namespace {

// Angles are in degrees, as this full turn shows.
constexpr float full_turn = 360.0F;
constexpr Seconds hop_duration = 0.2s;
constexpr float hop_swell = 0.25F;
constexpr float slide_swell = 0.4F;
constexpr float glide_swell_min = 1.0F;
constexpr float glide_swell_max = 5.0F;
constexpr Punch spawn_punch{._offset = Vec3{0.8F}, ._vibrato = 5, ._elasticity = 0.9F};
constexpr Seconds spawn_punch_duration = 0.5s;

// glm::mod rounds its quotient down, so negative angles land in range as well: -90 becomes 270,
// and 360 becomes 0.
Vec3 clamp_to_360(Vec3 degrees) {
    return glm::mod(degrees, full_turn);
}

/// Swells and shrinks back. The scale is reset afterwards, since an overlapping swell may have been its start.
Tween swell(TileControl& tile, const Punch& punch, Seconds duration, Callback on_complete = {}) {
    // The tile is captured by reference, so it must still exist when the tween completes. The
    // tween is returned so that callers can set its ease.
    return tween::punch_scale(tile.node(), punch, duration).on_complete([&tile, on_complete = std::move(on_complete)] {
        tile.reset_scale();
        if (on_complete) {
            on_complete();
        }
    });
}

Punch move_punch(float size) {
    return {._offset = Vec3{size}, ._vibrato = 2, ._elasticity = 0.3F};
}

} // namespace

// Whichever node is returned here carries the spin, so tween_kill_any() has to cover both of them.
Node& TileControl::rotation_transform_get() const {
    const bool is_die =
        _board_objects_control->features().is_support(Feature::build_for_dice) && !_tile_state->tile_value_is_booster();
    return is_die ? _parts._mesh_renderer.node() : _parts._holder;
}

void TileControl::tile_physical_rotate(TileSpin spin, std::optional<Vec3> absolute_rotation) {
    // The last target still contains the extra turns of the previous spin. Reduced, 810 becomes
    // 90, so targets do not grow from spin to spin.
    const Vec3 at_rest = clamp_to_360(_last_target_rotation);
    Vec3 target = absolute_rotation.value_or(at_rest);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        target[axis] += random_round_angle(spin._turns_min, spin._turns_max, random());
    }
    // With nothing to turn, the callback still runs, but at once, and neither the event nor a
    // tween is started.
    if (target == at_rest) {
        if (spin._on_done) {
            spin._on_done();
        }
        return;
    }
    // Stored before the tween starts, so a spin requested midway builds on this target and not on
    // the angle reached so far.
    _last_target_rotation = target;
    publish_effect<EventTileRotating>(*this);
    tween::rotate_local(rotation_transform_get(), target, spin._duration, Turn::beyond_360)
        .ease(spin._ease ? *spin._ease : rotation_random_ease(random()))
        .on_complete(std::move(spin._on_done));
}

void TileControl::die_rotate(int rotation_range_min, int rotation_range_max, Seconds duration, Callback on_done) {
    tile_physical_rotate({._turns_min = rotation_range_min,
                          ._turns_max = rotation_range_max,
                          ._duration = duration,
                          ._on_done = std::move(on_done)});
}

void TileControl::die_rotate_to(Seconds duration, Callback on_done) {
    die_rotate(1, 3, duration, std::move(on_done));
}

void TileControl::die_rotate_to_fast(Seconds duration, Callback on_done) {
    die_rotate(1, 4, duration, std::move(on_done));
}

// The move takes hop_duration whatever swell_duration is. The callback hangs on the swell, so with
// a swell shorter than 0.2 s it runs while the tile is still moving.
void TileControl::physical_hop(Vec3 target_local_position, Seconds swell_duration, Callback on_complete) {
    tween::move_local(node(), target_local_position, hop_duration).ease(Ease::out_cubic);
    swell(*this, move_punch(hop_swell), swell_duration, std::move(on_complete)).ease(Ease::out_back);
}

// Here the callback hangs on the move, unlike in physical_hop() and physical_glide(), where it
// follows the swell and its scale reset.
void TileControl::physical_slide(Vec3 target_local_position, Seconds duration, Callback on_complete) {
    tween::move_local(node(), target_local_position, duration).ease(Ease::out_expo).on_complete(std::move(on_complete));
    swell(*this, move_punch(slide_swell), duration).ease(Ease::out_back);
}

// Both curves and the swell's size are drawn anew on each call, so equal arguments give different
// looks. Move and swell share one duration.
void TileControl::physical_glide(Vec3 target_local_position, Seconds duration, Callback on_complete) {
    tween::move_local(node(), target_local_position, duration).ease(move_random_ease(random()));
    const float size = random().range(glide_swell_min, glide_swell_max);
    swell(*this, move_punch(size), duration, std::move(on_complete)).ease(get_ease_any(random()));
}

void TileControl::physical_spawn() {
    swell(*this, spawn_punch, spawn_punch_duration);
}

void TileControl::reset_scale() const {
    node().set_local_scale(_tile_size._scale * _scale_outside);
}

void TileControl::scale_outside_set(float share) {
    // Set again, the same size would cut a swell short.
    if (share != _scale_outside) {
        _scale_outside = share;
        reset_scale();
    }
}

void TileControl::scale_outside_tween(float share, Seconds duration) {
    // Stored before the tween ends, so a swell that completes meanwhile resets the tile to the new
    // size and not to the old one.
    _scale_outside = share;
    tween::scale(node(), _tile_size._scale * share, duration);
}

void TileControl::tween_kill_any(bool is_complete) {
    indication_frames().tween_kill_any(is_complete);
    // A die spins about its mesh, and the end of that spin releases its cell.
    tween::kill(_parts._mesh_renderer.node(), is_complete);
    // Both nodes that rotation_transform_get() can return are killed, whichever the tile uses;
    // node() below carries the moves and swells.
    tween::kill(_parts._holder, is_complete);
    tween::kill(node(), is_complete);
}

} // namespace tw
