#pragma once

#include "engine/scene/node.h"

#include <array>
#include <vector>

namespace tw {

class Light;
class SpriteRenderer;

/// Plainer scenery for a game that wants it: three rows of pictures, 2048 units wide, that slide to the right for
/// ever from when the node starts.
class BackgroundAnimation final : public Component {
public:
    struct Row {
        ObjectTemplate _picture_template;
        Node* _holder = nullptr;
    };

    /// Bottom, middle and top; each is slower than the one before.
    explicit BackgroundAnimation(std::array<Row, 3> rows) : _rows(std::move(rows)) {}

    /// Removes the pictures where they are.
    void animation_stop();

private:
    void on_start() override;
    Node& add_copy(std::size_t row, float x);
    void slide(std::size_t row, Node& left, Node& right);

    std::array<Row, 3> _rows;
    std::vector<Handle<Node>> _copies;
};

/// Shows one of several wide pictures, and a part of it, both chosen by a seed.
class BackgroundController final : public Component {
public:
    struct ScrollablePicture {
        SpriteRenderer* _sprite_renderer = nullptr;
        float _x_min = 0.0F;
        float _x_max = 0.0F;
    };

    explicit BackgroundController(std::vector<ScrollablePicture> pictures) : _pictures(std::move(pictures)) {}

    void show(bool is_to_show) const;
    /// Reseeds the scene's generator.
    void change_background(std::int32_t seed);

private:
    std::vector<ScrollablePicture> _pictures;
    std::size_t _current_index = 0;
};

/// Makes a light flicker between two intensities.
class OscillateLightBrightness final : public Component {
public:
    OscillateLightBrightness(Light& light, float lower, float upper) : _light(light), _lower(lower), _upper(upper) {}

private:
    void on_update() override;

    Light& _light;
    float _lower;
    float _upper;
};

} // namespace tw
