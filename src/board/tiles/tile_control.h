#pragma once

#include "board/model/tile_state_ptr.h"
#include "board/tiles/tile_size.h"
#include "core/input/touchable_object.h"
#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/signal.h"
#include "engine/tween/ease.h"
#include "presentation/appearance/indication_type.h"
#include "presentation/appearance/mesh_types.h"
#include "presentation/appearance/tile_look_identifier.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace tw {

class BoardObjectsControl;
class BoxCollider;
class IndicationFrames;
class MeshRenderer;
class SpriteRenderer;
class Text;
class TilesAppearance;
enum class RequestType;

/// What a tile's template has built under the tile's root.
struct TileParts {
    /// The pivot about which flat tiles and boosters spin. Dice spin about their mesh.
    Node& _holder;
    MeshRenderer& _mesh_renderer;
    Text& _text_component;
    SpriteRenderer& _face_picture_sprite_renderer;
    IndicationFrames& _indication_frames;
    /// Shows that a booster held over the board would strike the tile.
    SpriteRenderer& _strike_mark;
    /// Has the outline of a whole tile. A border piece has none.
    Node* _contact_shadow;
    /// On the root, so that a spinning tile is as easy to hit as one at rest.
    BoxCollider& _box_collider;
};

/// A spin by a random number of whole turns about each axis.
struct TileSpin {
    int _turns_min = 0;
    int _turns_max = 4;
    Seconds _duration = 0.8s;
    /// A random one when left out.
    std::optional<Ease> _ease;
    /// Also runs when no turn was drawn, and when the tile is destroyed on the way.
    Callback _on_done;
};

/// A tile in the scene, on the root of its object: on the board, in its frame, or outside. It shows a logical state
/// that it shares with the board, plays its own motions and hands its touches on. Which cell it stands on is the
/// board's business.
class TileControl final : public Component, public TouchableObject {
public:
    explicit TileControl(const TileParts& parts) : _parts(parts) {}

    /// The glide gives each tile's point only once.
    bool _is_score_already_added = false;

    /// Enters the board's list of tiles.
    void init(BoardObjectsControl& board_objects_control, std::uint32_t unique_id, TileStatePtr tile_state,
              TileMeshType tile_mesh_type, const TileSize& tile_size);
    /// Leaves that list at once, and the scene at the end of the frame. Running motions call back first.
    static void destroy(TileControl* tile_control);
    /// True for null too.
    [[nodiscard]] static bool is_destroyed(const TileControl* tile_control);

    void OnTouchDown() override;
    void OnTouchUp() override;
    [[nodiscard]] bool is_blocking_input() const override { return true; }
    void lock_for_touch_lock() { _tile_locked_for_touch = true; }
    void lock_for_touch_unlock() { _tile_locked_for_touch = false; }
    [[nodiscard]] bool lock_for_touch_is_locked() const { return _tile_locked_for_touch; }

    /// Never null after init().
    [[nodiscard]] const TileStatePtr& get_state_for_read_only() const { return _tile_state; }
    /// Shows another state; a die turns to its face at once. The board's cell is not told.
    void change_tile_state(TileStatePtr new_tile_state);
    /// Its cell, or the invalid position.
    [[nodiscard]] IVec2 position_in_board() const;
    [[nodiscard]] bool is_outside() const;
    [[nodiscard]] std::uint32_t unique_id_get() const { return _unique_id; }

    void change_look_identifier(TileLookIdentifier new_look_identifier);
    [[nodiscard]] TileLookIdentifier get_last_look_identifier() const { return _tile_last_look_identifier; }
    /// Restyles the tile from the active theme.
    void change_appearance();
    [[nodiscard]] Color get_current_color_by_identifier() const;
    void update_default_color(Color color) { _default_color = color; }
    [[nodiscard]] Color default_color_get() const { return _default_color; }
    void set_text(const std::string& text) const;
    [[nodiscard]] bool is_dice_type(DiceMeshType dice_type) const { return _dice_mesh_type == dice_type; }
    [[nodiscard]] const TileParts& parts() const { return _parts; }

    [[nodiscard]] IndicationFrames& indication_frames() const { return _parts._indication_frames; }
    void indication_enable(IndicationType indication_type, bool is_enable, Color color) const;
    /// Border pieces take neither a selection nor an indication.
    [[nodiscard]] bool can_be_select() const { return !is_border(); }
    [[nodiscard]] bool can_indicate() const { return !is_border(); }
    /// Shows on the tile itself, where the tool's own mark on the cell lies hidden under the tile.
    void strike_mark_enable(bool is_enable) const;

    /// Gives the tile its place in the outside list. One that is outside goes there now, or slides there when given
    /// the time; one that is on its way there turns to the new place; a glide takes it back.
    void position_in_outside_list_set(Vec3 local_position, Seconds slide_duration = Seconds{0});
    /// The same for a tile that the finger holds, which stays with the finger: its drop takes it to the new place.
    void position_in_outside_list_record(Vec3 local_position) { _position_in_outside_list = local_position; }
    /// An outside tile that has a place in the list slides there, and takes no touch on the way.
    void slide_to_position_in_outside_list(Seconds duration);
    /// The same by a glide, at whose end `on_arrived` runs. Should the place move on the way, a slide takes the tile
    /// to the new one, and `on_arrived` waits for that.
    void glide_to_position_in_outside_list(Seconds duration, Callback on_arrived);
    [[nodiscard]] std::optional<Vec3> position_in_outside_list() const { return _position_in_outside_list; }
    void adjust_for_outside_the_board() const { collider_scale(collider_outside()); }
    void adjust_for_inside_the_board() const { collider_scale(_tile_size._collider_inside); }
    /// In a row outside the board whose gaps are narrower than two touch areas' reach, the touch area reaches only so
    /// far beyond each edge, in shares of the tile's size, and so meets its neighbour's halfway. Infinity leaves the
    /// reach of its size class, or of its booster. A tile outside takes it at once.
    void touch_reach_outside_limit(Vec2 reach);
    /// For a tile that has left its row.
    void touch_reach_outside_reset() { touch_reach_outside_limit(Vec2{std::numeric_limits<float>::infinity()}); }
    [[nodiscard]] const TileSize& tile_size() const { return _tile_size; }
    [[nodiscard]] float get_real_half_size_z() const;
    /// A point of the plane of the faces, raised by `level` thicknesses of a tile toward the camera.
    [[nodiscard]] Vec3 get_face_plane_z_in_world(int level) const;
    /// Where the tile's middle would be with its face on that plane, under the pointer moved by an offset.
    [[nodiscard]] Vec3 tile_get_world_position_from_cursor_on_plane(int level, Vec2 offset_in_pixels) const;

    /// Ends in the orientation that the tile had, or else in the given one.
    void tile_physical_rotate(TileSpin spin, std::optional<Vec3> absolute_rotation = {});
    void tile_rotate_to_same(TileSpin spin) { tile_physical_rotate(std::move(spin)); }
    /// The range is that of the whole turns about each axis.
    void die_rotate(int rotation_range_min, int rotation_range_max, Seconds duration, Callback on_done);
    /// Onto the face that change_tile_state() has chosen, by up to three turns about each axis, or a fast one's four.
    void die_rotate_to(Seconds duration, Callback on_done);
    void die_rotate_to_fast(Seconds duration, Callback on_done);
    /// The quick move of a tap, whose swell may outlast it. Calls back when the swell is over.
    void physical_hop(Vec3 target_local_position, Seconds swell_duration, Callback on_complete);
    void physical_slide(Vec3 target_local_position, Seconds duration, Callback on_complete);
    void physical_glide(Vec3 target_local_position, Seconds duration, Callback on_complete);
    /// The swell of a die that has just appeared.
    void physical_spawn();
    /// To its size, or to its share of it outside the board.
    void reset_scale() const;
    /// Where a crowded row outside the board has no room for the tile at its full size, it stands smaller there, and
    /// its motions end at that size. A new share takes effect at once.
    void scale_outside_set(float share);
    /// The same over a time, for a tile on its way to where it stands at another size.
    void scale_outside_tween(float share, Seconds duration);
    void tween_kill_any(bool is_complete);

private:
    enum class Motion { slide, glide };

    [[nodiscard]] bool is_border() const;
    [[nodiscard]] bool has_die_look() const;
    [[nodiscard]] bool accepts_touches() const;
    [[nodiscard]] TilesAppearance& appearance() const;
    void collider_scale(Vec3 size) const;
    [[nodiscard]] Vec3 collider_outside() const;
    [[nodiscard]] Vec3 within_touch_reach(Vec3 collider) const;
    /// A motion that is already under way stops where it is, and hands on what waited for its end.
    void move_to_position_in_outside_list(Seconds duration, Motion motion, Callback on_arrived);

    void show_face();
    void update_die_mesh_and_rotation(int value);
    void dress_die();
    void dress_booster();
    void dress_flat_tile();
    void apply_group_style() const;
    void apply_text_style() const;
    [[nodiscard]] RequestType die_body_request() const;
    [[nodiscard]] RequestType flat_body_request() const;

    [[nodiscard]] Node& rotation_transform_get() const;

    TileParts _parts;
    BoardObjectsControl* _board_objects_control = nullptr;
    TileStatePtr _tile_state;
    std::uint32_t _unique_id = 0;
    TileSize _tile_size;
    float _scale_outside = 1.0F;
    Vec2 _touch_reach_outside_most{std::numeric_limits<float>::infinity()};
    TileMeshType _tile_mesh_type = TileMeshType::None;
    DiceMeshType _dice_mesh_type = DiceMeshType::None;
    TileLookIdentifier _tile_last_look_identifier;
    Color _default_color;
    /// The Euler angles that the last spin aimed at.
    Vec3 _last_target_rotation{0.0F};
    std::optional<Vec3> _position_in_outside_list;
    bool _is_on_way_to_outside_list = false;
    Callback _on_arrival_in_outside_list;
    bool _tile_locked_for_touch = false;
    /// A booster brings a touch area of its own, which the size class does not change; only a crowded row trims it.
    bool _is_use_custom_collider = false;
    Vec3 _custom_collider_size{1.0F};
    bool _is_marked_to_destroy = false;
};

} // namespace tw
