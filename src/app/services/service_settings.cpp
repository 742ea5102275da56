/*
 * Loads services/settings.json and copies its values into a ServiceSettings, with defaults for the
 * texts and none for the two promotion numbers.
 */
#include "app/services/service_settings.h"

#include "engine/data.h"

namespace tw {

ServiceSettings read_service_settings(const ContentFolders& content) {
    const Data data = Data::load(content.require("services/settings.json"));
    // An empty address means that the service is absent: build_rating_prompt() then leaves out its
    // report button and build_song_downloads() returns null.
    return {._contact = {._support_address = data.get<std::string>("contact_address", ""),
                         ._link_to_rate = data.get<std::string>("store_link", ""),
                         ._store_name = data.get("store_name", ContactDetails{}._store_name)},
            ._songs_catalog_address = data.get<std::string>("songs_catalog_address", ""),
            ._promotions_catalog_address = data.get<std::string>("promotions_catalog_address", ""),
            ._promotion_attempts = data["promotion_attempts"].as<int>(),
            ._delay_between_promotion_attempts = data["seconds_between_promotion_attempts"].as<Seconds>()};
}

} // namespace tw
