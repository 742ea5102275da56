/*
 * Checks what follows a won level: a word on screen, one EventWin, and one call to go on to the
 * next level. The fixture builds a small scene with a camera, a word and the hub, and records the
 * argument of each such call in _next_levels. Both tests start the sequence with
 * animation_board_completed() and let scene time run; the second puts a result screen in between,
 * which holds the call back until it is closed.
 */
#include "presentation/animation/animation_hub.h"

#include "core/components.h"
#include "core/events/vfx_events.h"
#include "core/features/features.h"
#include "core/flow/gameplay_control_interface.h"
#include "core/input/screen_info.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "presentation/animation/text_effect_win.h"
#include "presentation/sound/audio_effects.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

class ResultScreen final : public GameplayControlInterface {
public:
    void init(Components&, const AllLevels&, Callback, Callback, float) override {}
    void difficulty_update(float) override {}
    void level_load(int, int) override {}
    void level_unload() override {}
    [[nodiscard]] bool level_is_loaded() const override { return true; }
    // Keeps the callback in place of calling it, so that the test chooses the moment and the
    // answer.
    void level_ended_action(LevelCompleteCallback on_complete) override { _close = std::move(on_complete); }
    bool booster_call(int) override { return false; }

    LevelCompleteCallback _close;
};

class AnimationHubTest : public SceneTest {
protected:
    // The members below, the hub among them, are built before this body runs, so they receive a
    // _components whose pointers are not filled in yet. The step comes last, when all of these are
    // set.
    AnimationHubTest() {
        _camera.node().set_position({0.0F, 0.0F, -20.0F});
        _components._features = &_features;
        _components._main_camera = &_camera;
        _components._screen_info = &_scene.root().add<ScreenInfo>(_components, _camera);
        _components._audio_effects =
            &_scene.root().add<AudioEffects>(_components, AudioEffects::AudioChannels{}, AudioEffectsBank{});
        _hub.set_callback_level_end_start_next([this](bool is_replay) { _next_levels.push_back(is_replay); });
        step();
    }

    /// Longer than the slowest animation of the longest word with the longest hold.
    static constexpr Seconds whole_sequence = 5.1s;

    // The order matters: _components, _camera and _word must exist before the initializer of _hub
    // uses them.
    Features _features;
    Components _components;
    Camera& _camera = _scene.root().create_child("camera").add<Camera>();
    Text& _word = _scene.root().create_child("word", false).add<Text>("", TextFormat{._is_auto_size = true});
    AnimationHub& _hub =
        _scene.root().add<AnimationHub>(_components, _scene.root().add<TextEffectWin>(_components, _word));
    std::vector<bool> _next_levels;
};

TEST_F(AnimationHubTest, EveryWinShowsAWordOnScreenWithConfettiAndGoesOnOnce) {
    std::size_t confetti = 0;
    _scene.hub().subscribe<EventWin>(_hub, [&](const EventWin&) { ++confetti; });
    for (std::size_t wins = 1; wins <= 12; ++wins) {
        _hub.animation_board_completed();
        run_for(1s);
        EXPECT_TRUE(_word.is_active_and_enabled());
        EXPECT_THAT(_word.text(), testing::MatchesRegex("[A-Za-z ]+!{1,3}"));
        // This is the lower left corner of the word, as a share of the view: it must lie left of
        // the middle and close to the bottom edge.
        const Vec3 corner = _camera.world_to_viewport(_word.node().transform_point({_word.bounds()._min, 0.0F}));
        EXPECT_TRUE(corner.x > 0.09F && corner.x < 0.4F && corner.y > 0.0F && corner.y < 0.075F) << _word.text();
        // One second in, the word still shows, so this win must not have moved the game on yet. On
        // the third win that means two calls here and three after the rest of the sequence.
        EXPECT_EQ(_next_levels.size(), wins - 1);

        run_for(whole_sequence - 1s);
        EXPECT_FALSE(_word.is_active_and_enabled());
        // Compares the whole record, so a second call for one win fails here, as does a call that
        // asks for a replay.
        EXPECT_EQ(_next_levels, std::vector<bool>(wins, false));
        EXPECT_EQ(confetti, wins);
    }
}

TEST_F(AnimationHubTest, AGameWithItsOwnResultScreenDecidesWhenAndHowToGoOn) {
    auto& result_screen = _scene.root().add<ResultScreen>();
    // The hub already exists here, so the test also needs it to notice a screen that is set after
    // its construction.
    _components._flavor_gameplay_control = &result_screen;
    _hub.animation_board_completed();
    run_for(whole_sequence);
    EXPECT_TRUE(_next_levels.empty());
    // Closing with true must reach the callback unchanged, where an ordinary win gives false.
    result_screen._close(true);
    EXPECT_THAT(_next_levels, ElementsAre(true));
}

} // namespace
} // namespace tw
