/*
 * Fills the contact card on a settings page with text whose links let the player rate the game or
 * write to support. The text is composed from the contact details that are set, and a card with
 * nothing to say is hidden. ContactUs is given the text and receives the clicks on it, while the
 * separate button goes through the settings controller.
 */
#include "app/scene_context.h"
#include "app/services/service_settings.h"
#include "app/services/services_builder.h"
#include "app/windows/kit.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/settings/ui_controller_configurations.h"

namespace tw {
namespace {

std::string link(std::string_view id, std::string_view words, Color color) {
    // Turns a channel from 0 to 1 into a byte: 0.2 becomes 51, written as 33 in the tag. Alpha is
    // not written.
    const auto byte = [](float channel) { return round_to_int(channel * 255.0F); };
    return fmt::format("<link=\"{}\"><color=#{:02X}{:02X}{:02X}>{} {}</color></link>", id, byte(color.r), byte(color.g),
                       byte(color.b), words, icon("open_in_new"));
}

/// It speaks only of the ways that are open.
std::string contact_text(const ContactDetails& contact, Color link_color) {
    std::string text;
    if (!contact._link_to_rate.empty()) {
        // The "{0}" reaches fmt as an argument, not as part of the format string, so it stays in
        // the text as it is.
        text = "Enjoying the game?\n" + link("rate", "Rate it on {0}", link_color);
    }
    if (!contact._support_address.empty()) {
        // The blank line is added only if the rating part stands before it.
        text += text.empty() ? "" : "\n\n";
        text += "Found a fault, or have an idea?\n" + link("mail", "Write to us", link_color);
    }
    return text;
}

} // namespace

void build_contact_card(SceneContext& context, Node& page) {
    const Kit kit{context};
    Components& components = context._components;
    const ContactDetails contact = read_service_settings(context._content)._contact;

    Node& card = kit.card(page);
    Text& text = kit.paragraph(card, contact_text(contact, kit.palette()._accent));
    card.set_active(!text.text().empty());
    // ContactUs must exist before the click below is bound, since the binding copies this pointer.
    components._contact_us =
        &context.add_controller<ContactUs>("contact", components, context._application, text, contact);

    auto& links = text.node().add<Button>();
    links.set_id("settings/contact_text");
    links._on_click.connect(std::bind_front(&ContactUs::text_touched, components._contact_us));
    if (!contact._support_address.empty()) {
        // The binding copies the settings controller's pointer now, so that controller has to be
        // in the components before this card is built.
        kit.button(card, {._id = "settings/contact",
                          ._text = "Contact us",
                          ._icon = "mail",
                          ._action = std::bind_front(&UIControllerConfigurations::button_configurations_contact_us,
                                                     components._ui_controller_configurations)});
    }
}

} // namespace tw
