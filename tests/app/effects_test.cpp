/*
 * Publishes visual effect events on the hub and watches the nodes that appear under the effects
 * node. The tests check how many copies an event makes, where they are and in what colour, and
 * that they are gone once their time is over.
 */
#include "core/events/vfx_events.h"
#include "engine/render/particle_system.h"
#include "engine/text/text.h"
#include "play/game_test.h"
#include "presentation/effects/vfx.h"

namespace tw {
namespace {

class EffectsTest : public GameTest {
protected:
    void SetUp() override { launch("numbers"); }

    [[nodiscard]] Node& effects() const { return components()._vfx->node(); }
    [[nodiscard]] Hub& hub() const { return components()._vfx->hub(); }

    // Counts the scene's nodes, publishes the event and looks for its copies after 0.2 seconds.
    // After 4 more seconds, longer than the longest duration passed here, the count must be back
    // where it was. No other effect may be showing, as the copies are counted as a total.
    template <class Event>
    void expect_to_come_and_go(const Event& event, std::size_t copies) {
        SCOPED_TRACE(typeid(Event).name());
        const std::size_t nodes = effects().scene().node_count();
        hub().publish(event);
        driver().wait(0.2s);
        EXPECT_EQ(effects().child_count(), copies);
        driver().wait(4s);
        EXPECT_EQ(effects().scene().node_count(), nodes);
    }

    const std::vector<Vec3> _places{{-2, 0, 0}, {2, 3, 0}};
    const std::vector<Color> _colors{colors::red, colors::cyan};
};

TEST_F(EffectsTest, EveryKindShowsAndThenLeavesNothingBehind) {
    expect_to_come_and_go(EventTileTouched{_places, _colors}, 2);
    expect_to_come_and_go(EventTileEndMoving{_places, _colors}, 2);
    expect_to_come_and_go(EventTileDestroy{_places, _colors}, 2);
    expect_to_come_and_go(EventStop{_places, _colors}, 2);
    expect_to_come_and_go(EventHammer{_places, _colors}, 2);
    expect_to_come_and_go(EventBomb{_places, _colors}, 2);
    expect_to_come_and_go(EventAppear{_places, _colors}, 2);
    expect_to_come_and_go(EventRockets{_places, _colors, 1s, false}, 2);
    expect_to_come_and_go(EventRisingText{_places, _colors, 2.8s, "MERGE", 60, false, true}, 2);
    // A win and a moving prize make one copy for both places together. A rotation shows nothing,
    // and neither does a win without places.
    expect_to_come_and_go(EventWin{_places, _colors, 3s}, 1);
    expect_to_come_and_go(EventMoving{_places, {colors::red}, 3s}, 1);
    expect_to_come_and_go(EventTileRotating{_places, _colors}, 0);
    expect_to_come_and_go(EventWin{{}, {}, 3s}, 0);
}

TEST_F(EffectsTest, EachCopyTakesItsOwnPlaceAndColour) {
    hub().publish(EventTileDestroy{_places, _colors});
    // Copies come in the order of the places, so child 1 stands at the second one, drawn at its
    // own depth of -0.9.
    EXPECT_EQ(effects().child(1).position(), Vec3(2, 3, -0.9F));
    EXPECT_EQ(effects().child(1).get<ParticleSystem>()->definition()._colors, std::vector{colors::cyan});
}

TEST_F(EffectsTest, ARisingTextWithoutNumbersOfItsOwnTakesTheUsualOnes) {
    // The negative duration and size ask for the usual values. The text has size 50, has nearly
    // faded after 2.7 seconds and is gone by 2.9, when the handle turns empty.
    hub().publish(EventRisingText{{Vec3{0}}, {colors::red}, -1s, "+3", -1, true, false});
    const Handle text{effects().get_all_in_children<Text>().at(0)};
    driver().wait(0.5s);
    EXPECT_EQ(text->font_size(), 50);
    EXPECT_EQ(text->color(), colors::red);
    driver().wait(2.2s);
    EXPECT_LT(text->color().a, 0.1F);
    EXPECT_NEAR(text->node().position().y, 1.2F, 0.01F);
    driver().wait(0.2s);
    EXPECT_FALSE(text);
}

TEST_F(EffectsTest, RocketsFlyApartAlongARowAndAPrizeReachesItsTarget) {
    hub().publish(EventRockets{{Vec3{0}}, {colors::black}, 1s, true});
    driver().wait(0.3s);
    const Node& rockets = effects().child(0);
    EXPECT_LT(rockets.child(0).position().x, -3);
    EXPECT_NEAR(rockets.child(0).position().x, -rockets.child(1).position().x, 0.001F);
    // The rockets have to be gone before the prize is published, so that child 0 is the prize.
    driver().wait(2s);

    hub().publish(EventMoving{_places, {colors::red}, 3s});
    // A tenth of a second before its end, the flight from the first place must be almost at the
    // second.
    driver().wait(2.9s);
    EXPECT_LT(glm::distance(effects().child(0).position(), _places[1]), 0.05F);
}

} // namespace
} // namespace tw
