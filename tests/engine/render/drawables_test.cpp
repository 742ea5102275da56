/*
 * Checks when drawable components ask for the picture to be redrawn, and how particles, ribbons
 * and sprites get their contents. Most of the scene tests mark the picture as drawn, run one more
 * frame and read what kind of change that frame reported. Sprites are read from small files
 * written into a temporary folder.
 */
#include "engine/data.h"
#include "engine/render/assets.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbon.h"
#include "engine/render/sprite_renderer.h"
#include "support/scene_test.h"

#include <fstream>

namespace tw {
namespace {

class DrawablesTest : public SceneTest {
protected:
    PictureChange change_in_next_frame() {
        // Marking first discards changes already reported, so the answer covers the coming frame.
        // A material altered just before the call still counts, as it is noticed during the step.
        _scene.mark_drawn();
        step();
        return _scene.picture_change();
    }

    Node& _node = _scene.root().create_child("thing");
};

TEST_F(DrawablesTest, AMaterialRedrawsThePictureOnlyWhileItChangesInView) {
    const auto material = std::make_shared<Material>();
    _node.add<SpriteRenderer>().set_material(material);
    step();
    EXPECT_EQ(change_in_next_frame(), PictureChange::none);

    material->set_float("Amount", 1);
    EXPECT_EQ(change_in_next_frame(), PictureChange::foreground);
    // A clone has its own values: changing it neither redraws this node nor touches the original.
    material->clone()->set_float("Amount", 2);
    EXPECT_EQ(change_in_next_frame(), PictureChange::none);
    EXPECT_EQ(material->get_float("Amount"), 1);

    // The animation has an end, 0.5 seconds ahead, after which the redraws must stop by
    // themselves.
    material->set_animated(PictureChange::ambient, shader_time(_scene) + 0.5F);
    step();
    EXPECT_EQ(change_in_next_frame(), PictureChange::ambient);
    run_for(0.6s);
    EXPECT_EQ(change_in_next_frame(), PictureChange::none);

    material->set_animated(PictureChange::foreground);
    _node.set_active(false);
    EXPECT_EQ(change_in_next_frame(), PictureChange::none);
}

TEST_F(DrawablesTest, ParticlesRunTheirCourseAndLeaveTheGeneratorAlone) {
    // A copy taken before the system exists. If the particles drew from the shared generator, the
    // two would differ at the end.
    Random twin = _random;
    auto& particles = _node.add<ParticleSystem>(
        ParticleDefinition{._duration = 0.5s, ._burst = 10, ._rate = 20, ._lifetime = {0.8F, 1}, ._speed = {1, 2}});
    run_for(0.6s);
    // The burst gives 10 and half a second at 20 per second gives 10 more. The shortest life is
    // 0.8 seconds, so none has ended yet.
    EXPECT_NEAR(particles.particle_count(), 20, 1);
    EXPECT_TRUE(particles.is_alive());
    // The last particle is born by 0.5 and gone by 1.5 seconds, before the 1.6 reached here.
    run_for(1s);
    EXPECT_FALSE(particles.is_alive());
    EXPECT_EQ(change_in_next_frame(), PictureChange::none);
    EXPECT_EQ(_random.value(), twin.value());
}

TEST_F(DrawablesTest, APrewarmedAmbientLoopIsFullAtOnceAndAsksOnlyForTheSlowRate) {
    _node.set_ambient(true);
    auto& particles = _node.add<ParticleSystem>(
        ParticleDefinition{._is_looping = true, ._is_prewarmed = true, ._rate = 10, ._lifetime = {4, 4}});
    step();
    // A full loop holds rate times lifetime: 10 * 4 = 40.
    EXPECT_NEAR(particles.particle_count(), 40, 2);
    EXPECT_EQ(change_in_next_frame(), PictureChange::ambient);
}

TEST_F(DrawablesTest, ARibbonPassesThroughItsPoints) {
    auto& ribbon = _node.add<Ribbon>();
    ribbon.set_points({{{-2, 0, 0}}, {{0, 1, 0}}, {{2, 0, 0}}});
    EXPECT_EQ(ribbon.position_at(0), Vec3(-2, 0, 0));
    EXPECT_LT(glm::distance(ribbon.position_at(0.5F), Vec3(0, 1, 0)), 0.001F);
    EXPECT_EQ(ribbon.position_at(1), Vec3(2, 0, 0));
}

TEST(AssetsTest, ReadsASpriteFromItsRootElementAndNamesBadFiles) {
    const TemporaryFolder folder;
    // The size must come from the viewBox, and the stroke width before it must not be taken for a
    // width. The temporary stream closes at the end of the statement, so the file is complete when
    // it is read.
    std::ofstream{folder.path() / "a.svg"} << R"(<svg stroke-width="3" viewBox="0 0 64 32" data-border="1 2 3 4"/>)";
    std::ofstream{folder.path() / "b.svg"} << "<svg/>";
    Assets assets{ContentFolders{{folder.path()}}};

    EXPECT_EQ(assets.sprite("a.svg")->size(), Vec2(64, 32));
    EXPECT_EQ(assets.sprite("a.svg")->_border, Vec4(1, 2, 3, 4));
    EXPECT_EQ(assets.sprite("a.svg"), assets.sprite("a.svg"));
    EXPECT_THROW(std::ignore = assets.sprite("b.svg"), ContentError);
    EXPECT_THROW(std::ignore = assets.make_material(Data::parse(R"({"shader": "absent"})", "test")), ContentError);
}

} // namespace
} // namespace tw
