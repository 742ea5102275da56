#pragma once

#include "engine/scene/component.h"

namespace tw {

/// Runs an alpha through a sawtooth. Its settings count alpha in 256ths.
class AlphaBlinking : public Component {
public:
    static constexpr float opaque = 256.0F;

    [[nodiscard]] float minimum_value() const { return _minimum_value; }
    /// Clamps it, and makes the sawtooth run from there to opaque.
    void set_minimum_value(float value);

    /// A second.
    float _blinking_speed = opaque;

protected:
    enum class Slope { falling, rising };

    AlphaBlinking(Slope slope, float minimum_value) : _slope(slope), _minimum_value(minimum_value) {}

    /// Moves the alpha of the node's `Colored` on by a frame.
    template <class Colored>
    void blink();

private:
    [[nodiscard]] float next_alpha(float alpha) const;

    Slope _slope;
    float _minimum_value;
    float _interval_range = opaque;
};

/// Lets the sprite of its node fade and snap back.
class EffectBlinking final : public AlphaBlinking {
public:
    EffectBlinking() : AlphaBlinking(Slope::falling, opaque / 4.0F) {}

private:
    void on_update() override;
};

/// Lets the image of its node swell and drop out.
class EffectBlinkingImage final : public AlphaBlinking {
public:
    EffectBlinkingImage() : AlphaBlinking(Slope::rising, 0.0F) {}

private:
    void on_update() override;
};

/// Lets the text of its node swell and drop back.
class EffectBlinkingText final : public AlphaBlinking {
public:
    EffectBlinkingText() : AlphaBlinking(Slope::rising, opaque / 4.0F) {}

private:
    void on_update() override;
};

} // namespace tw
