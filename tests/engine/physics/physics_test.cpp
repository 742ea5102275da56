/*
 * Casts the default ray, from the origin along positive z, at boxes placed on and around it. The
 * tests compare the distances found after filtering, after boxes are switched off or destroyed,
 * and after their nodes are scaled and turned.
 */
#include "engine/physics/physics.h"

#include "support/scene_test.h"

namespace tw {
namespace {

class PhysicsTest : public SceneTest {
protected:
    BoxCollider& box_at(Vec3 position) {
        Node& node = _scene.root().create_child("box");
        node.set_position(position);
        return node.add<BoxCollider>();
    }

    std::vector<float> distances(const RaycastFilter& filter = {}) {
        std::vector<float> all;
        for (const RaycastHit& hit : _physics.raycast_all({}, filter)) {
            all.push_back(hit._distance);
        }
        return all;
    }

    Physics& _physics = _scene.system<Physics>();
};

TEST_F(PhysicsTest, FindsEveryHitNearestFirstAndHonoursTheFilter) {
    box_at({0, 0, 9}).set_layer(3);
    box_at({0, 0, 3}).set_trigger(true);
    box_at({0, 0, 6});
    // The remaining boxes must be missed: one lies beside the ray, one behind it, and one contains
    // its origin.
    box_at({2, 0, 4});
    box_at({0, 0, -4});
    box_at({0, 0, 0});

    // A unit box is hit half a unit before its centre, so 3, 6 and 9 become 2.5, 5.5 and 8.5.
    EXPECT_EQ(distances(), (std::vector{2.5F, 5.5F, 8.5F}));
    EXPECT_EQ(distances({._max_distance = 6}), (std::vector{2.5F, 5.5F}));
    EXPECT_EQ(distances({._layers = layer_mask(3)}), std::vector{8.5F});
    EXPECT_EQ(distances({._hits_triggers = false}), (std::vector{5.5F, 8.5F}));
}

TEST_F(PhysicsTest, MissesWhatIsDisabledInactiveOrDestroyed) {
    box_at({0, 0, 2}).set_enabled(false);
    box_at({0, 0, 4}).node().set_active(false);
    box_at({0, 0, 6}).node().destroy();
    step();
    EXPECT_FALSE(_physics.raycast({}));
}

TEST_F(PhysicsTest, FollowsItsNodeEvenWhenThatIsFlat) {
    BoxCollider& box = box_at({0, 0, 10});
    // With no depth, the front face lies at the centre.
    box.node().set_local_scale({4, 1, 0});
    EXPECT_EQ(distances(), std::vector{10.0F});

    box.node().set_local_scale({4, 1, 1});
    box.node().set_local_euler({0, 90, 0});
    // Scaling makes the offset 0.25 * 4 = 1 and the half width 2. The turn points local x towards
    // the origin, so the face is at 10 - 1 - 2 = 7.
    box.set_center({0.25F, 0, 0});
    const auto hit = _physics.raycast({});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->_distance, 7.0F, 1e-4F);
    EXPECT_NEAR(hit->_normal.z, -1.0F, 1e-4F);
}

} // namespace
} // namespace tw
