/*
 * Creates the controllers for what surrounds the game itself. build_services() reads the settings
 * once and passes them to the steps that need them. build_song_downloads() stands apart and reads
 * the settings for itself, because its result is an argument for the music player.
 */
#include "app/services/services_builder.h"

#include "app/scene_context.h"
#include "app/services/service_settings.h"
#include "core/catalogue/game_definition.h"
#include "platform/catalog/content_catalog.h"
#include "platform/platform_services.h"
#include "services/downloads/catalog_songs.h"
#include "services/reminders/notifications_manager.h"

#include <algorithm>

namespace tw {
namespace {

void build_reminders(SceneContext& context) {
    const GameDefinition& game = context._game;
    NotificationsDefinition definition{._app_name_lowercase_underscores = game._name,
                                       ._app_name_uppercase_spaces = game._title,
                                       ._small_icon_color = game._accent};
    // A name such as "my-game" becomes "my_game" in the definition's own copy; the game's name
    // stays as it was.
    std::ranges::replace(definition._app_name_lowercase_underscores, '-', '_');
    // Each member of the file becomes one collection of texts, in the order the loop meets them;
    // the member's name is not passed on.
    for (const auto& [name, texts] : Data::load(context._content.require("services/reminders.json")).members()) {
        definition._notifications_collections_list.push_back({texts.as_list<std::string>()});
    }
    context._components._notifications_manager = &context.add_controller<NotificationsManager>(
        "reminders", context._platform._notifications, std::move(definition));
}

} // namespace

void build_services(SceneContext& context) {
    const ServiceSettings settings = read_service_settings(context._content);
    build_reminders(context);
    build_rating_prompt(context, settings);
    build_promotion_board(context, settings);
    build_sharing(context);
}

std::shared_ptr<SongDownloads> build_song_downloads(SceneContext& context) {
    const std::string address = read_service_settings(context._content)._songs_catalog_address;
    // Tested before the controller is made, so a game without an address opens no catalogue and
    // gets no idle node.
    if (address.empty()) {
        return nullptr;
    }
    auto& songs = context.add_controller<CatalogSongs>("song downloads", context._platform._open_catalog(address));
    // The scene owns it, as it does the music player, so this pointer shares nothing.
    return {std::shared_ptr<void>{}, &songs};
}

} // namespace tw
