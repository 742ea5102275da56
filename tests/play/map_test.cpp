/*
 * Opens the map of one game and acts on its locations by id, through the screen for taps and
 * battles and directly on the map's controller for flips.
 */
#include "play/map_test.h"

#include <algorithm>

namespace tw {

void MapTest::SetUp() {
    launch("conquest");
    press("main/map");
}

void MapTest::reopen() {
    relaunch();
    press("main/map");
}

std::string MapTest::menu() const {
    const DriverState now = state();
    std::string names;
    for (const std::string name : {"attack", "defend", "cancel", "notice"}) {
        if (now.find_control("map/" + name) != nullptr) {
            names.append(names.empty() ? "" : " ").append(name);
        }
    }
    return names;
}

void MapTest::tap(int id) const {
    // state() returns by value, so the list needs a local for the iterator below to point into.
    const std::vector<DriverState::Location> locations = state()._map.value();
    driver().tap(std::ranges::find(locations, id, &DriverState::Location::_id)->_at);
    driver().step(2);
}

void MapTest::begin_battle(int id) const {
    tap(id);
    press(location(id).is_players() ? "map/defend" : "map/attack");
    close_popups();
}

void MapTest::flip(int id, int new_strength) const {
    // From strength 5 to a new strength of 3 the change is -8: 5 down to zero and 3 beyond it.
    map().map_unit_strength_change(location(id), -strength(id) - new_strength);
}

} // namespace tw
