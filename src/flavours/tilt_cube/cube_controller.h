#pragma once

#include "engine/color.h"
#include "engine/scene/node.h"
#include "engine/signal.h"
#include "engine/tween/tween.h"
#include "flavours/tilt_cube/tilt_components.h"
#include "flavours/tilt_cube/tilt_direction.h"

#include <memory>
#include <optional>
#include <vector>

namespace tw {

class BoxCollider;
class FallingBody;
class Material;
class MeshRenderer;
class PlatformSpotterControl;

/// What hint mode shows for one of the four moves.
struct CubeHintSide {
    PlatformSpotterControl* _platform_spotter_control = nullptr;
    std::shared_ptr<Material> _material;
    /// The slot of the top mesh.
    std::size_t _cube_material_index = 0;
    Color _color;
    /// The arrow's angle.
    int _direction = 0;
};

/// The parts of a cube, all on or below its node.
struct CubeDefinition {
    FallingBody* _rigidbody = nullptr;
    /// Lies in a plane whose x and y are the world's x and z.
    Node* _arrow_rect_transform = nullptr;
    std::vector<MeshRenderer*> _arrow_parts_list;
    /// Made inactive.
    ObjectTemplate _fall_effect_template;
    Vec3 _fall_ground_offset{0.0F};
    Vec3 _fall_rotation{0.0F};
    Node* _hint_holder = nullptr;
    MeshRenderer* _top_mesh_renderer = nullptr;
    std::vector<CubeHintSide> _cube_hint_sides_list;
};

/// The player's cube. It takes input until it dies or reaches the target, notices its landings, leaves the trail, and
/// in hint mode shows where each move would end.
class CubeController final : public Component {
public:
    explicit CubeController(CubeDefinition definition);

    /// The middle of the cell.
    [[nodiscard]] static Vec3 round_position(Vec3 position);
    void rounded_positions_history_add_current();
    [[nodiscard]] std::optional<Vec3> rounded_positions_history_get_last() const;
    [[nodiscard]] std::optional<Vec3> rounded_positions_history_get_one_before_last() const;

    /// Glides one cell, during which gravity rests, and then calls back unless it is being destroyed.
    void move(Vec3 step, Callback on_done);
    /// Ends a running move at once.
    void complete_move() const { _move.complete(); }
    [[nodiscard]] bool is_moving() const { return _move.is_running(); }

    void arrow_show(bool is_show) const;
    /// Also takes that move's colour in hint mode.
    void arrow_point(Vec3 step);

    /// For the rest of its life.
    void hint_enable();
    [[nodiscard]] bool is_hint_enabled() const { return _is_hint_enabled; }

    /// It stops taking input at once. The delay is real time.
    void delayed_destroy(Seconds delay);
    void destroy_from_outside();
    void destroy_now() { node().destroy(); }
    [[nodiscard]] bool is_marked_for_destroy() const { return _is_marked_for_destroy; }

    /// Set before it is activated.
    TiltComponents _tilt;
    TiltDirection _last_move_direction = TiltDirection::stay;
    /// Tells whether the cube had landed before.
    Signal<bool> _callback_fall_on_platform;

private:
    void on_enable() override;
    void on_disable() override;
    void on_update() override;

    void handle_unique_collision(const BoxCollider& other);
    void arrow_color_while_hint(int angle) const;
    void play_fall_effect() const;
    void mark_for_destroy();
    Routine destroy_after(Seconds delay);

    CubeDefinition _definition;
    Tween _move;
    std::vector<Vec3> _rounded_positions_history_list;
    bool _is_marked_for_destroy = false;
    bool _is_hint_enabled = false;
    bool _is_cube_landed_on_initial_platform = false;
};

} // namespace tw
