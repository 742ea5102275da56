/*
 * Cuts the cube's positions into segments. Points go to the tail; a finished tail joins the active
 * list, and closing hands that list over to the inactive one in another material, where it waits
 * to be cleared. A tail is made only when a point needs it.
 */
#include "flavours/tilt_cube/paths_controller.h"

#include "flavours/tilt_cube/path_control.h"

namespace tw {

namespace {

constexpr Vec3 up{0.0F, 1.0F, 0.0F};

} // namespace

void PathsController::active_add(Vec3 point) {
    check_and_init_if_need_new_path_tail();
    if (_active_path_tail->next_point_check_is_vertical(point)) {
        add_vertical_step(point);
        return;
    }
    // The step back lies on ground already drawn, so the new segment starts at the cell returned
    // to, not at the one just left.
    if (_active_path_tail->next_point_check_is_folding(point)) {
        finish_tail();
        check_and_init_if_need_new_path_tail();
    }
    _active_path_tail->add_point(point, up);
}

void PathsController::active_close() {
    finish_tail();
    for (const Handle<PathControl>& path : std::exchange(_active_paths_list, {})) {
        path->material_and_offset_set(_definition._material_inactive, _definition._point_offset_inactive);
        path->offset_all_points(_definition._point_offset_inactive);
        _inactive_paths_list.push_back(path);
    }
}

void PathsController::clear_inactive() {
    for (const Handle<PathControl>& path : std::exchange(_inactive_paths_list, {})) {
        path->destroy();
    }
}

void PathsController::clear_all() {
    // Closing first moves the active segments into the list that is then cleared.
    active_close();
    clear_inactive();
}

PathControl& PathsController::make_segment() {
    auto& path = *_definition._path_control_template(node()).get<PathControl>();
    path._point_offset_default = _definition._point_offset_default;
    path.material_and_offset_set(_definition._material_active, Vec3{0.0F});
    return path;
}

void PathsController::check_and_init_if_need_new_path_tail() {
    if (!_active_path_tail) {
        _active_path_tail = &make_segment();
    }
}

void PathsController::finish_tail() {
    const Handle<PathControl> tail = std::exchange(_active_path_tail, nullptr);
    // A segment of one point has no ribbon yet, so it is dropped.
    if (tail && tail->get_amount() > 1) {
        _active_paths_list.push_back(tail);
    } else if (tail) {
        tail->destroy();
    }
}

void PathsController::add_vertical_step(Vec3 point) {
    const PathControl& run = *_active_path_tail;
    // Read before finish_tail, which may destroy the run. A run of one point has no direction and
    // counts as going along x.
    const Vec3 last = run.get_last();
    const bool is_along_x = run.get_amount() < 2 || !is_approximately(run.get_before_last().x, last.x);
    const Vec3 normal = is_along_x ? Vec3{-1.0F, 0.0F, 0.0F} : Vec3{0.0F, 0.0F, -1.0F};
    finish_tail();

    PathControl& drop = make_segment();
    drop.add_point(last, normal);
    drop.add_point(point, normal);
    _active_paths_list.emplace_back(&drop);

    check_and_init_if_need_new_path_tail();
    _active_path_tail->add_point(point, up, true, is_along_x);
}

} // namespace tw
