#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace tw {

class Image;

/// Each time it is enabled, shifts an image so that its sprite's own pivot lies on the rectangle's anchor.
class ImagePlaceAtPivotPoint final : public Component {
public:
    explicit ImagePlaceAtPivotPoint(Image& image) : _image(image) {}

private:
    void on_enable() override;

    Image& _image;
};

/// Puts a character's picture somewhere in an area.
class UICharacterPose final : public Component {
public:
    /// The area's opposite corners are world positions.
    UICharacterPose(Image& image, Vec3 position_a, Vec3 position_b)
        : _image(image), _position_a(position_a), _position_b(position_b) {}

    void decide_on_position();

private:
    Image& _image;
    Vec3 _position_a;
    Vec3 _position_b;
};

} // namespace tw
