/*
 * Runs a scene frame by frame: step() advances game time, lets systems and components work in a
 * set order, and destroys what was doomed before the systems prepare the drawing. Components come
 * in through enlist(), which puts them on four lists; start_new_components() and update_all() walk
 * these by index and shed entries afterwards. Destruction is put off: doomed handles gather in two
 * lists that destroy_doomed() empties near the end of the step.
 */
#include "engine/scene/scene.h"

#include "engine/worker.h"

#include <algorithm>

namespace tw {
namespace {

std::size_t count_tree(const Node& node) {
    std::size_t count = 1;
    for (std::size_t index = 0; index < node.child_count(); ++index) {
        count += count_tree(node.child(index));
    }
    return count;
}

} // namespace

Scene::Scene(const Clock& clock, Random& random)
    : _clock(clock),
      _random(random),
      _main_thread(std::make_shared<MainThreadQueue>()),
      _root(new Node(*this, nullptr, "root", true)) {}

Scene::~Scene() {
    // Nodes go after the routines and before the systems, which keeps the promise that systems
    // outlive all nodes.
    _routines.clear();
    _root->expire_tree();
    _root.reset();
    // The last made goes first, since a system may lean on those that were made before it.
    while (!_systems.empty()) {
        _systems.pop_back();
    }
}

void Scene::start() {
    _is_started = true;
    for (Component* component : _root->components_in_tree()) {
        component->refresh_hooks();
    }
    start_new_components();
    run_phase(Phase::before_drawing);
}

void Scene::step() {
    // time() is computed from _frame, so the count must rise before the fixed-step loop compares
    // against it.
    ++_frame;
    _main_thread->run_posted();
    run_phase(Phase::input);
    start_new_components();
    // Catches up in whole 20 ms steps. Frame 1 stands at 16.7 ms and runs none, frame 2 at 33.3 ms
    // runs the first, and frame 6 at just over 100 ms runs the fifth.
    for (; _fixed_time + fixed_step_duration <= time(); _fixed_time += fixed_step_duration) {
        update_all(_fixed_updated, &Component::on_fixed_update, &Component::_has_fixed_update);
        run_phase(Phase::fixed_step);
    }
    update_all(_updated, &Component::on_update, &Component::_has_update);
    _routines.resume_due();
    run_phase(Phase::tweens);
    // What this frame made must have started before it is drawn.
    start_new_components();
    _routines.resume_at_end_of_frame();
    destroy_doomed();
    run_phase(Phase::before_drawing);
}

void Scene::notify_pause(bool is_paused) {
    // Walks a copy, since a hook may wake components and so grow _awake.
    for (const auto& component : std::vector(_awake)) {
        if (component) {
            log::guarded("A pause hook", [&] { component->on_application_pause(is_paused); });
        }
    }
}

void Scene::notify_quit() {
    for (const auto& component : std::vector(_awake)) {
        if (component) {
            component->run_hook(&Component::on_application_quit);
        }
    }
}

void Scene::set_screen(const Screen& screen) {
    if (std::exchange(_screen, screen) != screen) {
        mark_changed();
        _on_screen_changed.emit();
    }
}

void Scene::mark_changed(PictureChange change) {
    // A weaker change cannot hide a stronger one: ambient after foreground stays foreground until
    // mark_drawn().
    _picture_change = std::max(_picture_change, change);
}

void Scene::mark_drawn() {
    _picture_change = PictureChange::none;
    ++_frames_drawn;
}

std::size_t Scene::node_count() const {
    return count_tree(*_root);
}

SceneSystem* Scene::find_system(std::type_index type) const {
    const auto found = std::ranges::find(_systems, type, [](const auto& entry) { return entry.first; });
    return found != _systems.end() ? found->second.get() : nullptr;
}

SceneSystem& Scene::add_system(std::type_index type, std::unique_ptr<SceneSystem> system) {
    // A system that asks for another in its constructor lands after that other, because system()
    // finishes making it before calling this. The destructor's reverse order relies on it.
    return *_systems.emplace_back(type, std::move(system)).second;
}

// The next three walk by index, because the handlers they call add to the lists.

void Scene::run_phase(Phase phase) {
    for (std::size_t index = 0; index < _systems.size(); ++index) {
        log::guarded("A scene system", [&] { _systems[index].second->on_phase(phase); });
    }
}

void Scene::start_new_components() {
    for (std::size_t index = 0; index < _unstarted.size(); ++index) {
        Component* component = _unstarted[index].get();
        // The flag is set before on_start runs, so a component starts once. One that is not
        // running keeps its place in the list for a later pass.
        if (component != nullptr && component->_is_running && !std::exchange(component->_is_started, true)) {
            component->run_hook(&Component::on_start);
        }
    }
    std::erase_if(_unstarted, [](const auto& component) { return !component || component->_is_started; });
}

void Scene::update_all(std::vector<Handle<Component>>& components, void (Component::*hook)(),
                       bool Component::*has_hook) {
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component* component = components[index].get();
        if (component != nullptr && component->_is_running && component->_is_started) {
            component->run_hook(hook);
        }
    }
    // enlist() adds a component whether or not it has the hook; those whose flag is false leave
    // after the pass.
    std::erase_if(components, [has_hook](const auto& component) { return !component || !(*component.*has_hook); });
}

void Scene::enlist(Component& component) {
    for (auto* list : {&_awake, &_unstarted, &_fixed_updated, &_updated}) {
        list->emplace_back(&component);
    }
}

void Scene::destroy_doomed() {
    // The last hooks may doom more.
    while (!_doomed_components.empty() || !_doomed_nodes.empty()) {
        // Taking the list leaves an empty one for the hooks to add to. A component doomed twice is
        // removed once, as remove() expires its handles.
        for (const auto& component : std::exchange(_doomed_components, {})) {
            if (component) {
                remove(*component);
            }
        }
        for (const auto& node : std::exchange(_doomed_nodes, {})) {
            if (node) {
                remove(*node);
            }
        }
        std::erase_if(_awake, [](const auto& component) { return !component; });
    }
}

void Scene::remove(Node& node) {
    // The hooks of the whole tree run before any of it expires.
    for (Component* component : node.components_in_tree()) {
        component->run_last_hooks();
    }
    node.mark_changed();
    node.expire_tree();
    node.leave_parent();
}

void Scene::remove(Component& component) {
    component.run_last_hooks();
    component.expire_handles();
    Node& node = component.node();
    node.mark_changed();
    const auto place = std::ranges::find(node._components, &component, &std::unique_ptr<Component>::get);
    // Held until the function ends, so the component is destroyed only after it has left the
    // node's list.
    const auto removed = std::move(*place);
    node._components.erase(place);
    node._found.clear();
}

} // namespace tw
