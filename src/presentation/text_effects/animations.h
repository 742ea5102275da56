#pragma once

#include "presentation/text_effects/animation_data.h"

namespace tw {

/// Each character hops once and lands where it was.
class AnimationJump : public AnimationData {
protected:
    [[nodiscard]] Tween motion(std::size_t character_index) const final;

    int _jumps_amount = 1;
    float _jump_power = 0.0F;
};

/// A low hop, for a text that appears or changes.
class AnimationJumpLittle final : public AnimationJump {
    void draw_parameters(Random& random) override;
};

/// A hop of any height, for the wave that runs through a text now and then.
class AnimationJumpWave final : public AnimationJump {
    void draw_parameters(Random& random) override;
};

/// A high hop of the win text: mostly one character after another, sometimes quick and all at once.
class AnimationJumpWin final : public AnimationJump {
    [[nodiscard]] Timing choose_timing(Random& random, Timing given) const override;
    void draw_parameters(Random& random) override;
};

/// Each character makes whole turns.
class AnimationRotate : public AnimationData {
protected:
    [[nodiscard]] Tween motion(std::size_t character_index) const final;

    Vec3 _rotation{0.0F};
};

/// One whole turn about one axis.
class AnimationRotateLittle final : public AnimationRotate {
    void draw_parameters(Random& random) override;
};

/// Up to three whole turns about each axis, for the win text.
class AnimationRotateWin final : public AnimationRotate {
    [[nodiscard]] Timing choose_timing(Random& random, Timing given) const override;
    void draw_parameters(Random& random) override;
};

/// Each character wobbles and comes to rest.
class AnimationShake : public AnimationData {
protected:
    void draw_parameters(Random& random) final;
    [[nodiscard]] Tween motion(std::size_t character_index) const final;

private:
    Shake _shake;
};

/// A wobble at the pace that it is given.
class AnimationShakeLittle final : public AnimationShake {};

/// A wobble of the win text, at a pace of its own.
class AnimationShakeWin final : public AnimationShake {
    [[nodiscard]] Timing choose_timing(Random& random, Timing given) const override;
};

} // namespace tw
