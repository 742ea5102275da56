#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <vector>

namespace tw {

class Material;
class PathControl;

struct PathsDefinition {
    std::shared_ptr<Material> _material_active;
    std::shared_ptr<Material> _material_inactive;
    /// Its root has a PathControl.
    ObjectTemplate _path_control_template;
    /// From the cube's middle to its trail.
    Vec3 _point_offset_default{0.0F};
    Vec3 _point_offset_inactive{0.0F};
};

/// The trail that the cube leaves. It is cut into segments at every drop and wherever the cube turns back; those of
/// a cube that has fallen off the level stay behind in grey.
class PathsController final : public Component {
public:
    explicit PathsController(PathsDefinition definition) : _definition(std::move(definition)) {}

    /// Takes a rounded position of the cube.
    void active_add(Vec3 point);
    void active_close();
    void clear_inactive();
    void clear_all();

private:
    [[nodiscard]] PathControl& make_segment();
    void check_and_init_if_need_new_path_tail();
    /// Keeps the tail if it shows anything, and leaves none.
    void finish_tail();
    void add_vertical_step(Vec3 point);

    PathsDefinition _definition;
    std::vector<Handle<PathControl>> _inactive_paths_list;
    std::vector<Handle<PathControl>> _active_paths_list;
    Handle<PathControl> _active_path_tail;
};

} // namespace tw
