/*
 * Turns a component's own enabled flag and its node's activity into hook calls. Node calls
 * refresh_hooks() when a component is added or activity changes, and set_enabled() does so too; it
 * compares the wanted state with the recorded one and runs just the hooks that are missing.
 * Routines go to the scene's Routines, with this component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/log.h"
#include "engine/scene/scene.h"

namespace tw {

Component::Component() : _node(&Node::take_receiver()) {}

Scene& Component::scene() const {
    return _node->scene();
}

Hub& Component::hub() const {
    return scene().hub();
}

Random& Component::random() const {
    return scene().random();
}

const Clock& Component::clock() const {
    return scene().clock();
}

void Component::set_enabled(bool is_enabled) {
    if (_is_enabled == is_enabled) {
        return;
    }
    _is_enabled = is_enabled;
    _node->mark_changed();
    refresh_hooks();
}

bool Component::is_active_and_enabled() const {
    return _is_enabled && _node->is_active_in_hierarchy();
}

void Component::destroy_component() {
    scene()._doomed_components.emplace_back(this);
}

RoutineHandle Component::start_routine(Routine routine) {
    RoutineHandle handle;
    start_routine(std::move(routine), handle);
    return handle;
}

void Component::start_routine(Routine routine, RoutineHandle& handle) {
    if (!_node->is_active_in_hierarchy() || _is_finished) {
        log::warning("Component, start_routine refused: \"{}\" is inactive.", _node->name());
        handle = {};
        return;
    }
    // Set before the start, because the routine's first slice may already call
    // stop_all_routines(), which does nothing without this flag.
    _has_run_routines = true;
    scene().routines().start(*this, std::move(routine), handle);
}

void Component::stop_all_routines() {
    if (_has_run_routines) {
        scene().routines().stop_all_of(*this);
    }
}

void Component::refresh_hooks() {
    if (!_node->is_active_in_hierarchy()) {
        stop_all_routines();
    }
    if (!scene().is_started() || _is_finished) {
        return;
    }
    if (!_is_awake && _node->is_active_in_hierarchy()) {
        // Set before the hook runs, so that a set_enabled() inside on_awake cannot wake it again.
        // If on_awake disables the component, the check below finds false on both sides and
        // on_enable is skipped.
        _is_awake = true;
        scene().enlist(*this);
        run_hook(&Component::on_awake);
    }
    if (_is_awake && _is_running != is_active_and_enabled()) {
        _is_running = !_is_running;
        run_hook(_is_running ? &Component::on_enable : &Component::on_disable);
    }
}

void Component::run_last_hooks() {
    // Finished comes first: from here on start_routine() refuses and refresh_hooks() runs no hook,
    // even when called from the last hooks.
    if (std::exchange(_is_finished, true)) {
        return;
    }
    stop_all_routines();
    if (std::exchange(_is_running, false)) {
        run_hook(&Component::on_disable);
    }
    if (_is_awake) {
        run_hook(&Component::on_destroy);
    }
}

void Component::run_hook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& exception) {
        log::error("A hook of \"{}\" failed: {}", _node->name(), exception.what());
    }
}

} // namespace tw
