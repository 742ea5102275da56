/*
 * Runs the small decorating components on one node that carries both a sprite and a text. Each is
 * added, given a number of frames or seconds, and judged by the colour, scale, size or style it
 * leaves on its target. The expected values follow from the rate of change: the pulses move by
 * 1/60 per frame. Several tests also call a component again midway, to see whether it goes on or
 * starts afresh.
 */
#include "core/utilities/tools_colors.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "presentation/decoration/adjust_background_by_text.h"
#include "presentation/decoration/animation_squash_when_enabled.h"
#include "presentation/decoration/effect_blinking.h"
#include "presentation/decoration/effect_blinking_color.h"
#include "presentation/decoration/text_bubble_controller.h"
#include "presentation/decoration/text_shadow_controller.h"
#include "support/scene_test.h"

namespace tw {
namespace {

class DecorationTest : public SceneTest {
protected:
    Node& _node = _scene.root().create_child("decorated");
    SpriteRenderer& _sprite = _node.add<SpriteRenderer>();
    Text& _text = _node.add<Text>("Hello");
};

TEST_F(DecorationTest, BlinkingIsASawtoothAndStandsOpaqueWithoutARange) {
    auto& falling = _node.add<EffectBlinking>();
    // With a negative minimum the text runs the other way: it stands at 0.25 where the sprite,
    // falling from 1, stands at 0.75.
    _node.add<EffectBlinkingText>().set_minimum_value(-5.0F);
    step(15);
    EXPECT_NEAR(_sprite.color().a, 0.75F, 0.001F);
    EXPECT_NEAR(_text.color().a, 0.25F, 0.001F);
    step(45);
    EXPECT_NEAR(_sprite.color().a, 1.0F, 0.001F);

    // The minimum is cut to 256, which leaves no range to blink in, and the sprite stays opaque.
    falling.set_minimum_value(300.0F);
    step(3);
    EXPECT_EQ(falling.minimum_value(), 256.0F);
    EXPECT_EQ(_sprite.color().a, 1.0F);
}

TEST_F(DecorationTest, SaturationPulseRestartsOnlyForAnotherColour) {
    auto& pulse = _node.add<EffectBlinkingColor>(_sprite, 0.5F);
    const auto saturation = [this] { return ToolsColors::to_hsv(_sprite.color())._s; };
    pulse.set_blinking_state(true, colors::red);
    step(24);
    // Asking again for the same colour must not disturb the pulse. It falls from 1 to 0.5 in 30
    // frames and climbs back, so it stands at 0.6 after 24 and at 0.5 + 18/60 = 0.8 after 48; a
    // restart here would show 0.6 a second time.
    pulse.set_blinking_state(true, colors::red);
    EXPECT_NEAR(saturation(), 0.6F, 0.03F);
    step(24);
    EXPECT_NEAR(saturation(), 0.8F, 0.03F);
    pulse.set_blinking_state(true, colors::cyan);
    step(6);
    EXPECT_NEAR(saturation(), 0.9F, 0.03F);
}

TEST_F(DecorationTest, TintPulseLeavesTheSharedMaterialAlone) {
    const auto shared = std::make_shared<Material>();
    _sprite.set_material(shared);
    auto& pulse = _node.add<EffectItemBlinkingColor>(_sprite, 0.1F, 0.8F);
    pulse.set_blinking_state(true, colors::red);
    step(12);
    // Twelve frames down from the upper bound: 0.8 - 12/60 = 0.6. It is read from the sprite's
    // present material, which is no longer the shared one, as the last check shows.
    EXPECT_NEAR(_sprite.material()->get_color("_Tint").a, 0.6F, 0.03F);
    pulse.set_blinking_state(false, colors::red);
    step(12);
    EXPECT_EQ(_sprite.material()->get_color("_Tint"), colors::red.with_alpha(0.0F));
    EXPECT_FALSE(shared->has("_Tint"));
}

TEST_F(DecorationTest, ABubbleFadesAnewWithEachText) {
    auto& bubble = _node.add<TextBubbleController>(_text, _sprite);
    bubble.text_update("one");
    run_for(1s);
    // Two seconds after the first text its fade would be over, so a colour still short of white at
    // that moment belongs to the second text's fade, which is done after 1.5s.
    bubble.text_update("two");
    run_for(1s);
    EXPECT_NEAR(_sprite.color().b, 0.716F, 0.02F);
    run_for(0.5s);
    EXPECT_EQ(_sprite.color(), colors::white);
}

TEST_F(DecorationTest, SquashLoopsWhileEnabledAndRestoresTheScale) {
    const Vec3 scale{1.2F, 2.0F, 1.0F};
    // Set before the component is added, since this is the scale it has to work from and put back.
    // The squash is relative: 0.9 is three quarters of 1.2.
    _node.set_local_scale(scale);
    _node.add<AnimationSquashWhenEnabled>();
    step(96 + 60);
    EXPECT_NEAR(_node.local_scale().x, 0.9F, 0.001F);
    _node.set_active(false);
    step(10);
    EXPECT_EQ(_node.local_scale(), scale);
}

TEST_F(DecorationTest, APlateFitsItsTextAndAShadowDriftsThenRests) {
    _node.add<AdjustBackgroundByText>(_sprite, _text);
    _node.add<TextShadowController>(_text, TextStyle::shadowed());
    // Changed after the plate was attached, which shows that the plate follows its text: it takes
    // the red hue, darkened and mostly transparent.
    _text.set_color(colors::red);
    run_for(2.1s);
    EXPECT_EQ(_sprite.size(), _text.bounds()._size * Vec2(1.1F, 1.4F));
    EXPECT_EQ(_sprite.color(), ToolsColors::from_hsv(0.0F, 0.9F, 0.3F).with_alpha(0.3F));

    const TextStyle drifted = _text.style();
    EXPECT_NE(drifted._underlay_offset, TextStyle::shadowed()._underlay_offset);
    // The shadow stands still from 2.1s to 7.6s at least and has moved again by 9.6s.
    run_for(5.5s);
    EXPECT_EQ(_text.style(), drifted);
    run_for(2s);
    EXPECT_NE(_text.style(), drifted);
}

} // namespace
} // namespace tw
