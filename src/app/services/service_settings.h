#pragma once

#include "services/contact/contact_us.h"

namespace tw {

class ContentFolders;

/// A game's services/settings.json: all that leads outside the installation.
struct ServiceSettings {
    ContactDetails _contact;
    std::string _songs_catalog_address;
    std::string _promotions_catalog_address;
    int _promotion_attempts = 0;
    Seconds _delay_between_promotion_attempts{};
};

[[nodiscard]] ServiceSettings read_service_settings(const ContentFolders& content);

} // namespace tw
