#pragma once

#include "app/game_session.h"
#include "driver/driver_state.h"
#include "driver/recording_application.h"
#include "driver/recording_services.h"
#include "engine/input/input.h"
#include "platform/game_loop.h"

#include <filesystem>
#include <memory>

namespace tw {

class Renderer;
struct Bitmap;

struct DriverOptions {
    std::filesystem::path _game_folder;
    /// The save file lies directly in it.
    std::filesystem::path _data_folder;
    /// Of the window. One wider than 3:4 shows the game in a column in its middle, as a window of that size does.
    IVec2 _size{540, 960};
    std::int32_t _seed = 0;
    /// Where the virtual clock starts, when not at its usual date.
    std::optional<DateTime> _date;
};

/// Runs the very scene that the game runs, without a window, on a virtual clock, as fast as it can. It acts only
/// as a player can. Positions are pixels from the top left of the window, as in a screenshot of all of it. A request
/// that cannot be met throws.
class Driver {
public:
    explicit Driver(const DriverOptions& options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// Quits as closing the window does.
    ~Driver();

    /// Each is one event, and then one frame.
    void down(Vec2 position) { point(PointerEdge::down, position); }
    void move(Vec2 position) { point(PointerEdge::move, position); }
    void up(Vec2 position) { point(PointerEdge::up, position); }
    void back();
    void type(std::string text);

    void tap(Vec2 position);
    /// Taps the middle of a control that the state lists.
    void press(std::string_view id);
    /// Goes down, moves in a straight line for that many frames, and lifts.
    void drag(Vec2 from, Vec2 to, int frames = 12);

    /// As the player resizes the window: the scene takes the column of the new size, on the same display. No frame
    /// passes.
    void resize(IVec2 window_size);

    void step(int frames = 1);
    void wait(Seconds span);
    /// While the application is in the background the clock runs on, and the scene stands still.
    void set_paused(bool is_paused);

    [[nodiscard]] DriverState state();
    /// The whole window, with the bars beside a column. Nothing else draws but the game's own picture for sharing.
    [[nodiscard]] Bitmap shot();
    /// From pixels of the scene's screen, from its bottom left, to those of the window, from its top left.
    [[nodiscard]] Vec2 from_scene(Vec2 scene_position);
    [[nodiscard]] IVec2 window_size() const { return _window_size; }

    /// Whether the game has ended itself.
    [[nodiscard]] bool has_quit() const { return _application.is_quitting(); }
    [[nodiscard]] GameSession& session() { return _session; }
    [[nodiscard]] VirtualClock& clock() { return _clock; }

private:
    struct Display;

    Driver(const DriverOptions& options, GameDefinition game);

    /// Where the scene stands in the window.
    [[nodiscard]] Viewport column() const { return Viewport::within(_window_size); }
    /// What the game itself takes of the screen, to share it: the column, without the bars.
    [[nodiscard]] Bitmap column_shot();
    /// Made at the first picture, and anew for a window of another size.
    [[nodiscard]] Renderer& display();
    void point(PointerEdge edge, Vec2 position);
    void send(InputEvent event);

    int _errors_before = log::error_count();
    VirtualClock _clock;
    RecordingApplication _application;
    RecordingServices _services;
    GameSession _session;
    IVec2 _window_size;
    std::unique_ptr<Display> _display;
    bool _is_paused = false;
};

} // namespace tw
