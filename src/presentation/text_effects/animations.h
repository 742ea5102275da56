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

class AnimationJumpLittle final : public AnimationJump {
    void draw_parameters(Random& random) override;
};

class AnimationJumpWave final : public AnimationJump {
    void draw_parameters(Random& random) override;
};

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

class AnimationRotateLittle final : public AnimationRotate {
    void draw_parameters(Random& random) override;
};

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

class AnimationShakeLittle final : public AnimationShake {};

class AnimationShakeWin final : public AnimationShake {
    [[nodiscard]] Timing choose_timing(Random& random, Timing given) const override;
};

} // namespace tw
