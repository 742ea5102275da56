/*
 * Switches scenario nodes on and off by name. Nodes are registered first, a level's names then
 * activate some of them, and the active list remembers which ones to switch off again.
 */
#include "core/levels/level_scenarios.h"

#include "engine/scene/node.h"

#include <stdexcept>
#include <utility>

namespace tw {

void LevelScenarios::scenarios_add(const std::vector<ScenarioType>& scenarios) {
    for (const ScenarioType& scenario : scenarios) {
        _scenarios_map_name_to_game_objects[scenario._name] = scenario._scenario_object;
    }
}

void LevelScenarios::init_level_scenarios(const std::vector<std::string>& names) {
    // Only forgets the old entries without deactivating them, so scenarios_stop has to run before
    // the next level's names arrive.
    _scenarios_active_list.clear();
    for (const std::string& name : names) {
        scenario_load_to_event_loop(name);
    }
}

void LevelScenarios::scenario_load_to_event_loop(const std::string& scenario) {
    const auto found = _scenarios_map_name_to_game_objects.find(scenario);
    if (found == _scenarios_map_name_to_game_objects.end()) {
        throw std::runtime_error("init_level_scenarios, scenario: \"" + scenario + "\" does not exist in scenarios.");
    }
    // Activated one by one: when a later name throws, the earlier nodes stay active and listed,
    // and scenarios_stop can still switch them off.
    found->second->set_active(true);
    _scenarios_active_list.push_back(found->second);
}

void LevelScenarios::scenarios_stop() {
    // The list is emptied as it is taken, so a second stop, as when a won level is deleted, does
    // nothing.
    for (const Handle<Node>& scenario : std::exchange(_scenarios_active_list, {})) {
        scenario->set_active(false);
    }
}

} // namespace tw
