/*
 * Drops a box through a thin trigger onto a floor and checks what it met and exactly where it came
 * to rest.
 */
#include "engine/physics/falling_body.h"
#include "engine/scene/node.h"
#include "support/scene_test.h"

namespace tw {

namespace {

class FallingBodyTest : public SceneTest {
protected:
    BoxCollider& add_box(Vec3 position, Vec3 size) {
        Node& node = _scene.root().create_child("box");
        node.set_position(position);
        return node.add<BoxCollider>(size);
    }
};

TEST_F(FallingBodyTest, AFastFallMissesNothingThinAndEndsExactlyOnTop) {
    BoxCollider& box = add_box({0.0F, 500.0F, 0.0F}, Vec3{1.0F});
    auto& body = box.node().add<FallingBody>(box, 5000.0F);
    const BoxCollider& floor = add_box({0.0F, -0.125F, 0.0F}, {1.0F, 0.25F, 1.0F});
    // This neighbour spans x from 0.5 to 1.5 and so merely touches the side of the falling box,
    // which must not count as a contact.
    add_box({1.0F, 50.0F, 0.0F}, Vec3{1.0F});
    BoxCollider& zone = add_box({0.0F, 20.0F, 0.0F}, {1.0F, 0.01F, 1.0F});
    zone.set_trigger(true);
    std::vector<const BoxCollider*> met;
    body._on_contact.connect([&met](BoxCollider& other) { met.push_back(&other); });
    // The zone goes to the front whenever it reports, so the comparison below proves that each was
    // met once, not in which order.
    zone._on_trigger_enter.connect([&](BoxCollider&) { met.insert(met.begin(), &zone); });

    body.set_gravity_enabled(false);
    run_for(1s);
    EXPECT_EQ(box.node().position().y, 500.0F);
    body.set_gravity_enabled(true);
    run_for(2s);
    // The floor's top is at -0.125 + 0.25 / 2 = 0, and half the box is 0.5.
    EXPECT_EQ(box.node().position().y, 0.5F);
    EXPECT_EQ(met, (std::vector<const BoxCollider*>{&zone, &floor}));
}

} // namespace

} // namespace tw
