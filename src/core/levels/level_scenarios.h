#pragma once

#include "engine/handle.h"

#include <map>
#include <string>
#include <vector>

namespace tw {

class Node;

/// A node that is active only while a level that lists its name is being played.
struct ScenarioType {
    std::string _name;
    Handle<Node> _scenario_object;
};

/// The registered scenarios, and those of them that the running level has activated.
class LevelScenarios {
public:
    /// A name that is registered already gets the new node.
    void scenarios_add(const std::vector<ScenarioType>& scenarios);
    /// Throws at the first name that is not registered.
    void init_level_scenarios(const std::vector<std::string>& names);
    void scenarios_stop();

private:
    void scenario_load_to_event_loop(const std::string& scenario);

    std::map<std::string, Handle<Node>> _scenarios_map_name_to_game_objects;
    std::vector<Handle<Node>> _scenarios_active_list;
};

} // namespace tw
