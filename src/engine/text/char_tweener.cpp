/*
 * Changes the pose of one character at a time, at once or through tweens that read and write it by
 * index. Writers copy the present pose and replace only their own part of it, so a jump and a
 * scaling can run on the same character together.
 */
#include "engine/text/char_tweener.h"

namespace tw {

void CharTweener::set_color(std::size_t index, Color color) const {
    CharacterPose pose = _text->pose(index);
    pose._color = color;
    _text->set_pose(index, pose);
}

void CharTweener::reset_transform(std::size_t index) const {
    // The fields left out take their defaults; a colour that was not set stays unset.
    _text->set_pose(index, {._color = _text->pose(index)._color});
}

Tween CharTweener::jump(std::size_t index, const Jump& jump, Seconds duration) const {
    return tween::jump(*_text, property(index, &CharacterPose::_offset), jump, duration);
}

Tween CharTweener::rotate(std::size_t index, Vec3 degrees, Seconds duration) const {
    return tween::value(*_text, property(index, &CharacterPose::_rotation), degrees, duration);
}

Tween CharTweener::scale(std::size_t index, Vec3 to, Seconds duration) const {
    return tween::value(*_text, property(index, &CharacterPose::_scale), to, duration);
}

Tween CharTweener::shake_rotation(std::size_t index, const Shake& shake, Seconds duration) const {
    return tween::shake(*_text, property(index, &CharacterPose::_rotation), shake, duration);
}

Tween CharTweener::color(std::size_t index, Color to, Seconds duration) const {
    // Starts from the colour that shows, which may come from the markup or the text, while the
    // setter writes the character's own.
    const auto get = [text = _text, index] { return text->character_color(index); };
    // Copies the view, which may be gone long before the tween ends.
    const auto set = [tweener = *this, index](Color color) { tweener.set_color(index, color); };
    return tween::value<Color>(*_text, {get, set}, to, duration);
}

Property<Vec3> CharTweener::property(std::size_t index, Vec3 CharacterPose::*field) const {
    const auto set = [text = _text, index, field](Vec3 value) {
        CharacterPose pose = text->pose(index);
        pose.*field = value;
        text->set_pose(index, pose);
    };
    return {[text = _text, index, field] { return text->pose(index).*field; }, set};
}

} // namespace tw
