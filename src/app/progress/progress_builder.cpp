/*
 * Loads the progress definition and adds from it the level controller, the bar and the stock of
 * boosters. The level controller comes first, because its own switch decides whether the bar is
 * built. The booster list then decides whether boosters and prizes are added.
 */
#include "app/progress/progress_builder.h"

#include "app/progress/progress_bar.h"
#include "app/scene_context.h"
#include "board/drawer/boosters.h"
#include "core/progress/user_levels_progress.h"

namespace tw {

void build_progress(SceneContext& context) {
    ProgressDefinition progress = load_progress_definition(context._content);
    Components& components = context._components;
    components._user_levels_progress =
        &context.add_controller<UserLevelsProgress>("user_levels_progress", components, progress._calculation_type);
    if (components._user_levels_progress->is_on()) {
        build_progress_bar(context);
    }
    // A game without boosters gets no prizes either: the early return leaves both component
    // pointers as they were.
    if (progress._boosters_bank._boosters_list.empty()) {
        return;
    }
    components._booster = &context.add_controller<Boosters>("boosters", components, std::move(progress._boosters_bank));
    components._user_prizes = &context.add_controller<UserPrizes>("user_prizes", std::move(progress._prizes_bank),
                                                                  progress._prizes_max_per_level);
}

} // namespace tw
