#pragma once

#include "engine/handle.h"
#include "engine/scene/routine.h"

namespace tw {

class Hub;
class Node;
class Random;
class Scene;

/// A piece of behaviour or of looks on a node; made by Node::add(). It knows its node from its constructor on.
///
/// No hook runs before the scene has started. From then on a component wakes when its node is first active in the
/// hierarchy, is enabled at once, and starts before its first update.
class Component : public Object {
public:
    Component();

    [[nodiscard]] Node& node() const { return *_node; }
    [[nodiscard]] Scene& scene() const;
    [[nodiscard]] Hub& hub() const;
    [[nodiscard]] Random& random() const;
    [[nodiscard]] const Clock& clock() const;

    [[nodiscard]] bool is_enabled() const { return _is_enabled; }
    /// A disabled component is neither updated nor drawn. Its routines run on.
    void set_enabled(bool is_enabled);
    [[nodiscard]] bool is_active_and_enabled() const;

    /// Removes this component, but not its node, at the end of the frame.
    void destroy_component();

    /// Runs the routine up to its first wait. It ends when the node is deactivated or the component destroyed;
    /// on an inactive node it is refused with a warning.
    RoutineHandle start_routine(Routine routine);
    /// Sets `handle` before the routine runs, so that it can be stopped even before its first wait.
    void start_routine(Routine routine, RoutineHandle& handle);
    void stop_all_routines();

protected:
    virtual void on_awake() {}
    virtual void on_enable() {}
    virtual void on_start() {}
    // Most components have neither. These defaults say so, and are then not called again.
    virtual void on_fixed_update() { _has_fixed_update = false; }
    virtual void on_update() { _has_update = false; }
    virtual void on_disable() {}
    /// Only for a component that woke, and not when the whole scene ends.
    virtual void on_destroy() {}
    virtual void on_application_pause(bool /*is_paused*/) {}
    virtual void on_application_quit() {}

private:
    friend class Node;
    friend class Scene;

    /// Runs whichever of awake, enable and disable the present flags call for.
    void refresh_hooks();
    void run_last_hooks();
    void run_hook(void (Component::*hook)());

    Node* _node;
    bool _is_enabled = true;
    bool _is_awake = false;
    bool _is_started = false;
    /// Between on_enable and on_disable.
    bool _is_running = false;
    bool _has_fixed_update = true;
    bool _has_update = true;
    bool _has_run_routines = false;
    bool _is_finished = false;
};

} // namespace tw
