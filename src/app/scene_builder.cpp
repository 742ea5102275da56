/*
 * Runs the builders of the whole scene one after another on a shared context. They hand their
 * results on mainly through that context's components and nodes, so the order of the calls is part
 * of the design. A builder that reads a component or a window slot has to follow the one that
 * provides it.
 */
#include "app/scene_builder.h"

#include "app/animation/animation_builder.h"
#include "app/board/board_builder.h"
#include "app/core/core_builder.h"
#include "app/drawer/drawer_builder.h"
#include "app/effects/effects_builder.h"
#include "app/input/input_builder.h"
#include "app/looks/looks_builder.h"
#include "app/map/map_builder.h"
#include "app/progress/progress_builder.h"
#include "app/scene_context.h"
#include "app/scenery/scenery_builder.h"
#include "app/services/ads_builder.h"
#include "app/services/services_builder.h"
#include "app/sound/music_builder.h"
#include "app/sound/sound_builder.h"
#include "app/tilt/tilt_builder.h"
#include "app/windows/windows.h"

namespace tw {

void build_scene(SceneContext& context) {
    build_sound(context);
    // The song downloads are an argument, so they are built before the music that receives them.
    build_music(context, build_song_downloads(context));
    build_looks(context);
    build_scenery(context);
    build_decorations(context);
    build_effects(context);
    build_input(context);
    build_board(context);
    build_windows(context);
    build_animation(context);
    // The player's pop-up and the promotion board are placed in window slots, so progress and
    // services follow the windows.
    build_progress(context);
    build_drawer(context);
    build_tilt(context);
    build_map(context);
    build_services(context);
    build_frame_rate_overlay(context);
    build_ads(context);
    build_core(context);
}

} // namespace tw
