#pragma once

#include "engine/scene/node.h"
#include "engine/signal.h"
#include "flavours/tilt_cube/tilt_components.h"

#include <vector>

namespace tw {

class AreaDetector;
class CubeController;

/// The parts of a level, all below its node.
struct LevelDefinition {
    AreaDetector* _fall_detector = nullptr;
    AreaDetector* _target_detector = nullptr;
    Node* _initial_place_transform = nullptr;
    Vec3 _spawn_offset{0.0F};
    /// Its position and scale are the box that the camera fits.
    Node* _fitting_view_cube_transform = nullptr;
    Node* _camera_reference_transform = nullptr;
    Vec3 _screen_bottom_right_in_world{0.0F, 0.0F, -1.0F};
    /// The children of each are one hidden group.
    std::vector<Node*> _hidden_holders;
    Node* _loot_holder = nullptr;
    Node* _platforms = nullptr;
};

/// One loaded level of the cube. It rises into place when it is enabled, replaces each cube that falls off, counts
/// the loot, drops the hidden platforms in at the third star, and reports the target.
class LevelControl final : public Component {
public:
    explicit LevelControl(LevelDefinition definition) : _definition(std::move(definition)) {}

    [[nodiscard]] const LevelDefinition& definition() const { return _definition; }
    /// Null while the level rises.
    [[nodiscard]] CubeController* newest_cube() const;
    /// False when there is no cube to show them on, or it shows them already.
    [[nodiscard]] bool show_hints_for_cube() const;
    [[nodiscard]] int get_loot_caught() const { return _stars_caught_counter + _diamond_caught_counter; }
    [[nodiscard]] int points() const { return _points; }

    // Set before it is activated.
    TiltComponents _tilt;
    /// Made inactive.
    ObjectTemplate _cube_template;
    Callback _target_reached_callback;

    /// Tells whether that cube had landed before.
    Signal<bool> _callback_fall_on_platform;
    Signal<> _callback_star_collected;
    Signal<> _callback_at_target;

private:
    void on_enable() override;
    void on_disable() override;

    void set_up_part(const Node& part);
    void appear_effect(Node& transform, float direction, bool play_ta_da, Callback on_complete) const;
    void spawn_cube();
    void detected_fall();
    void detected_target();
    void loot_catch(const Node& loot_game_object);
    void reward_diamond(Vec3 position) const;
    void show_hidden_if_can();

    LevelDefinition _definition;
    std::vector<Handle<CubeController>> _cubes_list;
    int _points = 0;
    int _stars_caught_counter = 0;
    int _diamond_caught_counter = 0;
    std::size_t _hidden_groups_shown = 0;
};

} // namespace tw
