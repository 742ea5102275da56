/*
 * Keeps a short window of finger positions, judges a mean step per frame from it, and eases a tile
 * towards a point ahead of the finger.
 */
#include "board/gestures/touches_to_force.h"

#include "engine/scene/scene.h"

namespace tw {

namespace {

constexpr std::size_t touches_queue_max_size = 5;
constexpr float follow_share_per_second = 30.0F;

} // namespace

void TouchesToForce::touch(Vec3 position) {
    _touches_queue.push_back(position);
    if (_touches_queue.size() > touches_queue_max_size) {
        _touches_queue.pop_front();
    }
}

Vec3 TouchesToForce::calculate_average_velocity_from_position() const {
    if (_touches_queue.size() < 2) {
        return Vec3{0.0F};
    }
    // Five places span four steps: 0, 2, 4, 6, 8 give 8 / 4 = 2 a frame.
    return (_touches_queue.back() - _touches_queue.front()) / static_cast<float>(_touches_queue.size() - 1);
}

Vec3 TouchesToForce::follow(Vec3 tile_position, Vec3 finger_position, float lead) const {
    const Vec3 aim = finger_position + lead * calculate_average_velocity_from_position();
    // At 60 frames a second the share is 30 / 60 = 0.5 of the way. Frames of 1/30 s or longer
    // reach the aim, and the clamp prevents overshooting it.
    return tw::mix(tile_position, aim, clamp01(frame_seconds.count() * follow_share_per_second));
}

} // namespace tw
