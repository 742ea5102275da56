#pragma once

#include "engine/clock.h"
#include "engine/hub.h"
#include "engine/random.h"
#include "engine/scene/node.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace tw {

class MainThreadQueue;

/// The game steps at 60 Hz, whatever the display does.
inline constexpr Duration frame_duration{166'667};
inline constexpr Seconds frame_seconds{1.0F / 60.0F};
inline constexpr Duration fixed_step_duration = 20ms;

/// The moments of a frame at which systems work, in their order. Updates and routines come between `fixed_step`
/// and `tweens`; end-of-frame routines and destruction between `tweens` and `before_drawing`.
enum class Phase { input, fixed_step, tweens, before_drawing };

/// How much the picture has changed since it was last drawn.
enum class PictureChange { none, ambient, foreground };

/// A part of the engine of which a scene has one: its tweens, its colliders, its input. See Scene::system().
class SceneSystem : public Object {
public:
    virtual void on_phase(Phase /*phase*/) {}
};

/// The screen that the scene is shown on.
struct Screen {
    IVec2 _size{1080, 1920};
    float _dpi = 160.0F;

    bool operator==(const Screen&) const = default;
};

/// Owns the tree of nodes and steps it frame by frame. Stepping needs neither a window nor a GL context.
class Scene {
public:
    Scene(const Clock& clock, Random& random);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Runs no hook and no callback.
    ~Scene();

    [[nodiscard]] Node& root() const { return *_root; }
    [[nodiscard]] const Clock& clock() const { return _clock; }
    [[nodiscard]] Random& random() const { return _random; }
    [[nodiscard]] Hub& hub() { return _hub; }
    [[nodiscard]] Routines& routines() { return _routines; }
    /// Shared, so that a thread which outlasts the scene may still post; its work then never runs.
    [[nodiscard]] const std::shared_ptr<MainThreadQueue>& main_thread() const { return _main_thread; }

    /// The scene's one `T`, a SceneSystem that is made from the scene when first asked for. Systems outlive all
    /// nodes.
    template <class T>
    T& system() {
        if (SceneSystem* found = find_system(typeid(T))) {
            return static_cast<T&>(*found);
        }
        return static_cast<T&>(add_system(typeid(T), std::make_unique<T>(*this)));
    }

    /// Ends the wiring: wakes and enables everything that is active, and then starts it.
    void start();
    [[nodiscard]] bool is_started() const { return _is_started; }
    /// Runs one frame, up to its drawing.
    void step();
    void notify_pause(bool is_paused);
    void notify_quit();

    /// How many frames have been stepped.
    [[nodiscard]] std::int64_t frame() const { return _frame; }
    /// Game time: the stepped frames' lengths, added up.
    [[nodiscard]] Duration time() const { return _frame * frame_duration; }
    [[nodiscard]] std::int64_t frames_drawn() const { return _frames_drawn; }

    [[nodiscard]] const Screen& screen() const { return _screen; }
    void set_screen(const Screen& screen);
    Signal<> _on_screen_changed;

    [[nodiscard]] PictureChange picture_change() const { return _picture_change; }
    void mark_changed(PictureChange change = PictureChange::foreground);
    void mark_drawn();

    [[nodiscard]] std::size_t node_count() const;

private:
    friend class Component;
    friend class Node;

    [[nodiscard]] SceneSystem* find_system(std::type_index type) const;
    SceneSystem& add_system(std::type_index type, std::unique_ptr<SceneSystem> system);
    void run_phase(Phase phase);
    void start_new_components();
    void enlist(Component& component);
    static void update_all(std::vector<Handle<Component>>& components, void (Component::*hook)(),
                           bool Component::*has_hook);
    void destroy_doomed();
    static void remove(Node& node);
    static void remove(Component& component);

    const Clock& _clock;
    Random& _random;
    Hub _hub;
    std::shared_ptr<MainThreadQueue> _main_thread;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> _systems;
    Routines _routines{*this};
    Screen _screen;

    int _last_node_id = 0;
    std::unique_ptr<Node> _root;
    // All four in the order of waking.
    std::vector<Handle<Component>> _awake;
    std::vector<Handle<Component>> _unstarted;
    std::vector<Handle<Component>> _fixed_updated;
    std::vector<Handle<Component>> _updated;
    std::vector<Handle<Node>> _doomed_nodes;
    std::vector<Handle<Component>> _doomed_components;

    bool _is_started = false;
    std::int64_t _frame = 0;
    std::int64_t _frames_drawn = 0;
    Duration _fixed_time{};
    PictureChange _picture_change = PictureChange::foreground;
};

} // namespace tw
