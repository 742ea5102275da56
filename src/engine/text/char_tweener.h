#pragma once

#include "engine/text/text.h"
#include "engine/tween/tweens.h"

namespace tw {

/// Poses and animates the single characters of a text, by their index in Text::characters(). A light view: make one
/// where it is needed. The text is the target of all its tweens, and an index past the end is harmless.
class CharTweener {
public:
    explicit CharTweener(Text& text) : _text(&text) {}

    [[nodiscard]] Text& text() const { return *_text; }
    [[nodiscard]] std::size_t character_count() const { return _text->characters().size(); }

    void set_color(std::size_t index, Color color) const;
    /// No offset, no turn and full size. The colour stays.
    void reset_transform(std::size_t index) const;

    Tween jump(std::size_t index, const Jump& jump, Seconds duration) const;
    /// To these Euler angles, making whole turns.
    Tween rotate(std::size_t index, Vec3 degrees, Seconds duration) const;
    Tween scale(std::size_t index, Vec3 to, Seconds duration) const;
    Tween shake_rotation(std::size_t index, const Shake& shake, Seconds duration) const;
    Tween color(std::size_t index, Color to, Seconds duration) const;

private:
    [[nodiscard]] Property<Vec3> property(std::size_t index, Vec3 CharacterPose::*field) const;

    Text* _text;
};

} // namespace tw
