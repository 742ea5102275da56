#pragma once

#include "engine/scene/component.h"

#include <string>

namespace tw {

class Application;
class Text;
struct Components;

/// Where the player can reach the maker. Whatever is empty leads nowhere, and is not opened.
struct ContactDetails {
    std::string _support_address;
    std::string _link_to_rate;
    std::string _store_name = "Google Play Store";
};

/// Opens the mail to the maker and the store's rating page, also from the links of the settings' contact text.
class ContactUs final : public Component {
public:
    /// The text has {0} for the store's name, and links with the ids "rate" and "mail".
    ContactUs(Components& components, Application& application, Text& text_component, ContactDetails details);

    void init();
    void text_touched() const;
    void rate_us() const;
    void launch_mail() const;

private:
    void open(const std::string& link) const;

    Components& _components;
    Application& _application;
    Text& _text_component;
    ContactDetails _details;
    std::string _link_to_mail;
};

} // namespace tw
