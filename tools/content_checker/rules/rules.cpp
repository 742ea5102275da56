/*
 * Runs the topics in order over one shared GameCheck and collects the faults. A ContentError ends
 * only the topic that threw it, and the messages of such errors come before the faults noted in
 * the check.
 */
#include "content_checker/rules/rules.h"

#include "engine/content.h"

namespace tw {

namespace {

constexpr std::array topics{
    check_switches, check_boards,   check_controls, check_tiles, check_dice,
    check_story,    check_progress, check_map,      check_looks, check_tilt,
};

} // namespace

std::vector<std::string> check_game(const GameDefinition& game) {
    GameCheck check{game};
    std::vector<std::string> faults;
    for (const auto topic : topics) {
        try {
            topic(check);
        } catch (const ContentError& unreadable) {
            faults.emplace_back(unreadable.what());
        }
    }
    faults.insert(faults.end(), check.faults().begin(), check.faults().end());
    return faults;
}

} // namespace tw
