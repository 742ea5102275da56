/*
 * Exercises the blinking and selection of two frame sprites, an inner and an outer one, along both
 * routes the component has. Without init() a blink is made of tweens that change the sprite's
 * colour, so the tests let time run and read the alpha. After init() a blink is a set of material
 * properties evaluated against the shader's clock, so the tests read those properties and whether
 * the renderer is enabled.
 */
#include "presentation/appearance/indication_frames.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "support/scene_test.h"

namespace tw {
namespace {

class IndicationFramesTest : public SceneTest {
protected:
    SpriteRenderer& _inner = _scene.root().create_child("Inner").add<SpriteRenderer>();
    SpriteRenderer& _outer = _scene.root().create_child("Outer").add<SpriteRenderer>();
    // Declared after the two sprites because it is built from references to them.
    IndicationFrames& _frames = _scene.root().add<IndicationFrames>(_inner, _outer, std::make_shared<Material>());
};

TEST_F(IndicationFramesTest, WithoutInitItBlinksByTweens) {
    // One second is the length of a single blink. The alpha is low at 0.98s, bright again at 1.08s
    // as the second blink begins, and zero once both are over at 2.08s.
    _frames.indication_blink(IndicationType::inner, true, colors::red, 2, 1s);
    run_for(0.98s);
    EXPECT_LT(_inner.color().a, 0.4F);
    run_for(0.1s);
    EXPECT_GT(_inner.color().a, 0.8F);
    run_for(1s);
    EXPECT_EQ(_inner.color(), colors::red.with_alpha(0.0F));
    EXPECT_EQ(_outer.color(), colors::white);
}

TEST_F(IndicationFramesTest, AnEndlessBlinkCanBeStopped) {
    // An amount of -1 means no end: at 5.2s the sixth blink has just begun and is still bright.
    _frames.indication_blink(IndicationType::outer, true, colors::red, -1, 1s);
    run_for(5.2s);
    EXPECT_GT(_outer.color().a, 0.8F);
    _frames.indication_blink(IndicationType::outer, false, colors::red, 1, 1s);
    step(5);
    EXPECT_EQ(_outer.color().a, 0.0F);
}

TEST_F(IndicationFramesTest, AShaderBlinkStartsNowAndIsDrawnUntilItEnds) {
    _frames.init();
    // Moves the shader clock away from zero, so that a start time left at zero would not pass for
    // the current one.
    run_for(2s);
    _frames.indication_blink_multiple(IndicationType::outer, colors::red);

    const Material& material = *_outer.material();
    const float now = shader_time(_scene);
    EXPECT_EQ(material.get_float("_start_time"), now);
    EXPECT_EQ(material.get_float("_blink_counter"), 3.0F);
    EXPECT_EQ(material.animation_at(now + 2.4F), PictureChange::foreground);
    EXPECT_EQ(material.animation_at(now + 2.5F), PictureChange::none);
    EXPECT_TRUE(_outer.is_enabled());
    EXPECT_EQ(_inner.material()->get_float("_is_on"), 0.0F);
    EXPECT_FALSE(_inner.is_enabled());
}

TEST_F(IndicationFramesTest, OnlyTheEndlessBlinkThatAsksForAFloorKeepsOne) {
    _frames.init();
    // Pairs a blink count and a requested floor with the floor the material should end up with.
    // The finite blink comes last, straight after a floor of 0.7 was set, so it also shows that
    // the old value is replaced.
    struct Case {
        int _blinks;
        float _faintest;
        float _floor;
    };
    for (const auto& [blinks, faintest, floor] :
         std::initializer_list<Case>{{-1, 0.0F, 0.0F}, {-1, 0.7F, 0.7F}, {2, 0.7F, 0.0F}}) {
        SCOPED_TRACE(fmt::format("{} blinks, {}", blinks, faintest));
        // Zero stands for leaving the argument out, which tests the default.
        if (faintest == 0.0F) {
            _frames.indication_blink(IndicationType::outer, true, colors::red, blinks, 2s);
        } else {
            _frames.indication_blink(IndicationType::outer, true, colors::red, blinks, 2s, faintest);
        }
        EXPECT_EQ(_outer.material()->get_float("_blink_floor"), floor);
    }
}

TEST_F(IndicationFramesTest, ASelectionStaysLitUnlessIndicationsAreRefused) {
    _frames.init(true);
    _frames.selection_enable(true);
    EXPECT_EQ(_outer.material()->get_float("_after_blink"), 1.0F);
    EXPECT_TRUE(_outer.is_enabled());

    // A second init() on the same component has to put out the selection lit above, and the three
    // requests after it must not light it again.
    _frames.init(false);
    _frames.selection_enable(true);
    _frames.blink_color(colors::red);
    _frames.indication_blink_multiple(IndicationType::outer, colors::red);
    EXPECT_FALSE(_outer.is_enabled());
}

} // namespace
} // namespace tw
