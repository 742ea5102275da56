/*
 * Moves endless rows of pictures, shows a picture picked by seed, and flickers a light. Each row
 * of BackgroundAnimation keeps two neighbouring copies in motion: when their slide ends, the right
 * one is destroyed, the left one takes its role and a new copy enters on the left.
 * BackgroundController and the light do not depend on the rows.
 */
#include "presentation/scenery/picture_backgrounds.h"

#include "engine/random.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace tw {
namespace {

constexpr std::array<Seconds, 3> row_durations{300s, 360s, 420s};
constexpr float picture_width = 2048.0F;
constexpr int leftmost_start = -2400;
/// Where the left copy has come to when the right one is out of sight.
constexpr float handover_x = 340.0F;

void set_local_x(Node& node, float x) {
    node.set_local_position({x, node.local_position().y, node.local_position().z});
}

} // namespace

void BackgroundAnimation::on_start() {
    for (std::size_t row = 0; row < _rows.size(); ++row) {
        const auto x = static_cast<float>(random().range(leftmost_start, 0));
        Node& left = add_copy(row, x);
        slide(row, left, add_copy(row, x + picture_width));
    }
}

Node& BackgroundAnimation::add_copy(std::size_t row, float x) {
    Node& copy = _rows[row]._picture_template(*_rows[row]._holder);
    set_local_x(copy, x);
    // Each handover leaves a dead handle behind; without this they would pile up for as long as
    // the rows slide.
    std::erase_if(_copies, [](const Handle<Node>& known) { return !known; });
    _copies.emplace_back(&copy);
    return copy;
}

void BackgroundAnimation::slide(std::size_t row, Node& left, Node& right) {
    const auto hand_over = [self = Handle{this}, row, &left, right = Handle{&right}] {
        if (self && right) {
            right->destroy();
            // The left copy, now at 340, becomes the right one, and the new copy starts at 340 -
            // 2048 = -1708. Both then travel 2048 units in the same time, which keeps them edge to
            // edge.
            self->slide(row, self->add_copy(row, handover_x - picture_width), left);
        }
    };
    tween::move_local_x(right, handover_x + picture_width, row_durations[row]).ease(Ease::linear);
    tween::move_local_x(left, handover_x, row_durations[row]).ease(Ease::linear).on_complete(hand_over);
}

void BackgroundAnimation::animation_stop() {
    for (const Handle<Node>& copy : std::exchange(_copies, {})) {
        if (copy) {
            tween::kill(*copy);
            copy->destroy();
        }
    }
}

void BackgroundController::show(bool is_to_show) const {
    if (!_pictures.empty()) {
        _pictures[_current_index]._sprite_renderer->set_enabled(is_to_show);
    }
}

void BackgroundController::change_background(std::int32_t seed) {
    if (_pictures.empty()) {
        return;
    }
    // Must come before the index changes, or the old picture would stay visible.
    show(false);
    // The unsigned cast keeps a negative seed in range: -1 with four pictures gives 4294967295 % 4
    // = 3.
    _current_index = static_cast<std::uint32_t>(seed) % _pictures.size();
    random().reseed(seed);
    const ScrollablePicture& picture = _pictures[_current_index];
    set_local_x(picture._sprite_renderer->node(), random().range(picture._x_min, picture._x_max));
    show(true);
}

void OscillateLightBrightness::on_update() {
    _light.set_intensity(random().range(_lower, _upper));
}

} // namespace tw
