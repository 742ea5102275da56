/*
 * Checks the life of nodes and components: the order of their hooks, when destruction takes
 * effect, how fixed steps and thread work fit into frames, how transforms combine, and which
 * changes ask for a new picture. Witness components write each hook into a shared list of lines,
 * and tests take the list out between steps, so that each comparison sees only what happened since
 * the last one. Nothing moves on by itself; frames pass only when a test steps the scene.
 */
#include "support/scene_test.h"

#include "engine/worker.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

/// Writes down each hook that it hears.
class Witness : public Component {
public:
    explicit Witness(Lines& lines) : _lines(lines) {}

    // Optional; a test sets it to run code of its own inside the update. It is left empty
    // otherwise, hence the check before the call.
    Callback _when_updated;
    int _fixed_steps = 0;

private:
    void note(const char* hook) { _lines.push_back(node().name() + " " + hook); }
    void on_awake() override { note("awake"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    // Counted and not written down, so that fixed steps do not clutter the expected lines.
    void on_fixed_update() override { ++_fixed_steps; }
    void on_update() override {
        if (_when_updated) {
            _when_updated();
        }
    }

    Lines& _lines;
};

class Nodes : public SceneTest {
protected:
    // Returns the component, so that its node can serve as the parent of the next witness.
    Witness& witness(Node& parent, const char* name, bool is_active = true) {
        return parent.create_child(name, is_active).add<Witness>(_lines);
    }
    // Leaves an empty list behind.
    Lines take_lines() { return std::exchange(_lines, {}); }

    Lines _lines;
};

void expect_near(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3F) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(Nodes, NoHookRunsDuringWiringAndEveryAwakePrecedesAnyStart) {
    witness(witness(_scene.root(), "a").node(), "b");
    EXPECT_THAT(take_lines(), ElementsAre());
    _scene.start();
    // The hooks go parent first, and awake and enable come as a pair for each node. The starts
    // follow only when all nodes are awake.
    EXPECT_THAT(take_lines(), ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start"));
}

TEST_F(Nodes, AnInactiveTemplateWakesWhenActivatedParentFirst) {
    step();
    Node& parent = witness(_scene.root(), "a", false).node();
    witness(parent, "b");
    step();
    EXPECT_THAT(take_lines(), ElementsAre());

    parent.set_active(true);
    // Switched off again before any step, so neither node ever reaches its start.
    parent.set_active(false);
    EXPECT_THAT(take_lines(), ElementsAre("a awake", "a enable", "b awake", "b enable", "a disable", "b disable"));
}

TEST_F(Nodes, DestructionWaitsForTheFramesEndAndEmptiesHandles) {
    Node& parent = _scene.root().create_child("a");
    const Handle<Witness> child = &witness(parent, "b");
    step();
    take_lines();

    child->node().destroy();
    // The child is now doomed both by itself and through its parent, which is even destroyed
    // twice. Each hook must still run only once.
    parent.destroy();
    parent.destroy();
    EXPECT_TRUE(child);
    step();
    EXPECT_THAT(take_lines(), ElementsAre("b disable", "b destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->set_enabled(false), std::logic_error);
    // Only the root is left.
    EXPECT_EQ(_scene.node_count(), 1U);
}

TEST_F(Nodes, LookUpsFollowTheComponentsAsTheyComeAndGo) {
    Node& node = _scene.root().create_child("a");
    EXPECT_EQ(node.get<Witness>(), nullptr);
    Witness& first = node.add<Witness>(_lines);
    Witness& second = node.add<Witness>(_lines);
    EXPECT_EQ(node.get<Witness>(), &first);
    EXPECT_EQ(node.get<const Component>(), &first);
    step();

    first.destroy_component();
    // Removal waits for the end of the frame, so the look-up still finds the first one until the
    // step.
    EXPECT_EQ(node.get<Witness>(), &first);
    step();
    EXPECT_EQ(node.get<Witness>(), &second);
    second.destroy_component();
    step();
    EXPECT_EQ(node.get<Component>(), nullptr);
}

TEST_F(Nodes, AnExceptionFromOneHandlerIsLoggedAndTheFrameGoesOn) {
    bool was_reached = false;
    // This node is created first, so its exception comes before the update of the other and could
    // stop it.
    witness(_scene.root(), "a")._when_updated = [] { throw std::runtime_error("broken"); };
    witness(_scene.root(), "b")._when_updated = [&] { was_reached = true; };
    step();
    EXPECT_TRUE(was_reached);
    EXPECT_THAT(_log.take_errors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Nodes, ASecondHasFiftyFixedSteps) {
    const Witness& counter = witness(_scene.root(), "a");
    step(60);
    // 60 frames make one second, and 50 steps in it are 0.02 seconds apart. Some frames therefore
    // have no fixed step.
    EXPECT_EQ(counter._fixed_steps, 50);
}

TEST_F(Nodes, WorkFromAThreadRunsInTheNextFrame) {
    bool has_run = false;
    Worker worker;
    worker.run([&] { _scene.main_thread()->post([&] { has_run = true; }); });
    // Makes sure that the work has been posted before the check, so a false flag shows that it was
    // held back and not merely late.
    worker.wait_until_idle();
    EXPECT_FALSE(has_run);
    step();
    EXPECT_TRUE(has_run);
}

TEST_F(Nodes, EulerAnglesTurnAboutZThenXThenY) {
    // Turning about z takes x to y, about x takes y to z, and about y takes z back to x. Another
    // order would end on a different axis.
    expect_near(from_euler({90, 90, 90}) * Vec3{1, 0, 0}, {1, 0, 0});
    expect_near(from_euler({0, 90, 0}) * Vec3{0, 0, 1}, {1, 0, 0});
    expect_near(to_euler(from_euler({20, 200, 310})), {20, 200, 310});
    // At these two pitches the other two turns share an axis, so many sets of angles mean the same
    // rotation. The test compares the turned vector and not the angles.
    for (const float pitch : {90.0F, 270.0F}) {
        const Quat locked = from_euler({pitch, 30, 70});
        expect_near(from_euler(to_euler(locked)) * Vec3{1, 2, 3}, locked * Vec3{1, 2, 3});
    }
}

TEST_F(Nodes, WorldPositionsFollowTheParentAndSurviveReparentingInPlace) {
    Node& parent = _scene.root().create_child("a");
    Node& child = parent.create_child("b");
    child.set_local_position({1, 0, 0});
    expect_near(child.position(), {1, 0, 0});

    parent.set_local_position({0, 0, 5});
    parent.set_local_euler({0, 0, 90});
    parent.set_local_scale(Vec3{2});
    // The local {1, 0, 0} is scaled to {2, 0, 0}, turned by 90 degrees to {0, 2, 0} and then moved
    // by 5 along z.
    expect_near(child.position(), {0, 2, 5});
    child.set_parent_in_place(_scene.root());
    // Both moves keep the world position, so the round trip must bring back the first local
    // position.
    child.set_parent_in_place(parent);
    expect_near(child.local_position(), {1, 0, 0});
}

TEST_F(Nodes, OnlyVisibleChangesAskForDrawing) {
    Node& hidden = _scene.root().create_child("hidden", false);
    Node& scenery = _scene.root().create_child("scenery");
    scenery.set_ambient(true);
    _scene.mark_drawn();

    hidden.set_local_position({1, 0, 0});
    // Writing the value it already has is no change.
    scenery.set_local_position(scenery.local_position());
    EXPECT_EQ(_scene.picture_change(), PictureChange::none);
    // The child was never marked as ambient itself; it counts as such through its parent.
    scenery.create_child("ridge").set_local_position({1, 0, 0});
    EXPECT_EQ(_scene.picture_change(), PictureChange::ambient);
    hidden.set_active(true);
    // There was no mark_drawn in between, so the stronger change has replaced the ambient one.
    EXPECT_EQ(_scene.picture_change(), PictureChange::foreground);
}

} // namespace
} // namespace tw
