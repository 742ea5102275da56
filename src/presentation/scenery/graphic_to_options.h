#pragma once

#include "engine/color.h"
#include "engine/math.h"
#include "presentation/sound/audio_effects.h"

#include <memory>
#include <optional>
#include <vector>

namespace tw {

class Image;
class SpriteRenderer;
struct Sprite;

/// A random offset along one axis.
struct ScrollableCoordinate {
    bool _is_scrollable = false;
    float _min = 0.0F;
    float _max = 0.0F;
};

struct ScrollableVector3 {
    bool _is_scrollable = false;
    ScrollableCoordinate _x;
    ScrollableCoordinate _y;
    ScrollableCoordinate _z;
};

/// One picture that a slot may show, and how it is placed.
struct SpriteAndTransform {
    std::shared_ptr<const Sprite> _sprite;
    Vec3 _position{0.0F};
    /// In degrees, about the view axis.
    float _angle = 0.0F;
    Vec3 _scale{1.0F};
    SoundEffectsCollection _effects_collection;
    ScrollableVector3 _scrollable;
    /// The colour of the band that carries a scene picture on downwards.
    std::optional<Color> _extension_color;
};

/// Fixes the choice for a range of indexes, so that a level always shows the same picture. Ranges include both ends.
struct SeedMemory {
    int _index_min = 0;
    int _index_max = 0;
    /// Added to the index.
    std::int32_t _seed = 0;
    int _options_min = 0;
    int _options_max = 0;
};

/// Tried in order.
using SeedMemoryBlock = std::vector<SeedMemory>;

/// A place for a decorative picture, on the canvas or else in the scene, with the pictures to choose from.
struct GraphicToOptions {
    /// Either may be null.
    Image* _graphic_image = nullptr;
    SpriteRenderer* _graphic_sprite_renderer = nullptr;
    /// The sounds of the place itself, whatever it shows.
    SoundEffectsCollection _effects_collection;
    std::vector<SpriteAndTransform> _options;
    int _last_chosen_option = 0;
    /// By block key. Without any, every choice goes by the clock.
    std::vector<SeedMemoryBlock> _master_seeds;
};

} // namespace tw
