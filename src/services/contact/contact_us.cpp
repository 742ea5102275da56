/*
 * Serves a text with links for rating the game and writing to support. init() fills in the text
 * and prepares the mail link, and text_touched() finds the link under the pointer, records the
 * event and opens it.
 */
#include "services/contact/contact_us.h"

#include "core/components.h"
#include "core/input/touch_controller.h"
#include "engine/text/text.h"
#include "platform/application.h"
#include "services/analytics/analytics_manager.h"
#include "services/contact/mail_link.h"

#include <fmt/core.h>

namespace tw {

ContactUs::ContactUs(Components& components, Application& application, Text& text_component, ContactDetails details)
    : _components(components),
      _application(application),
      _text_component(text_component),
      _details(std::move(details)) {}

void ContactUs::init() {
    // The component's own text is the pattern, so it is known only at run time, and fmt throws if
    // it is malformed.
    _text_component.set_text(fmt::format(fmt::runtime(_text_component.text()), _details._store_name));
    _link_to_mail = make_mail_link(_details._support_address, _application.info());
}

void ContactUs::text_touched() const {
    const Vec2 pointer = _components._touch_controller->get_pointer_position();
    const std::optional<std::string> link = _text_component.link_at(Vec3{pointer, 0.0F});
    // A touch beside any link gives an empty optional, which equals neither name. Without a rating
    // link the touch is not recorded either.
    if (link == "rate" && !_details._link_to_rate.empty()) {
        _components._analytics_manager->event_configuration("rate_us", 0);
        rate_us();
    } else if (link == "mail") {
        _components._analytics_manager->event_configuration("contact_us", 0);
        launch_mail();
    }
}

void ContactUs::rate_us() const {
    open(_details._link_to_rate);
}

void ContactUs::launch_mail() const {
    open(_link_to_mail);
}

void ContactUs::open(const std::string& link) const {
    // Covers the mail link, which text_touched() does not test.
    if (!link.empty()) {
        _application.open_link(link);
    }
}

} // namespace tw
