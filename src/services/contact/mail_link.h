#pragma once

#include <string>
#include <string_view>

namespace tw {

struct ApplicationInfo;

/// A mail to that address whose subject and body describe the game and the device. Empty without an address.
[[nodiscard]] std::string make_mail_link(std::string_view address, const ApplicationInfo& info);

} // namespace tw
