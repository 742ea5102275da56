/*
 * Decides whether an address may be fetched from by taking it apart from the left: scheme, then
 * authority, then the start of the path. An https address passes with any non-empty authority,
 * while an http one must also name this machine, which is_loopback checks after splitting off a
 * port. Nothing is resolved; the text alone decides.
 */
#include "platform/catalog/catalog_address.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace tw {
namespace {

// `start` must be in lower case, since only the letters of `text` are lowered. The cast is needed
// because tolower is undefined for negative values.
bool starts_without_case(std::string_view text, std::string_view start) {
    const auto same = [](char lower, char letter) { return std::tolower(static_cast<unsigned char>(letter)) == lower; };
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), same);
}

bool is_number_below(std::string_view text, int limit) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone: the reader would take a sign too, and "127.0.0.-1" is a name for a resolver to look up.
    return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string_view::npos &&
           error == std::errc{} && end == text.data() + text.size() && value < limit;
}

/// Only the plain dotted form: whatever else a resolver makes of a name is not looked into.
bool is_loopback_ipv4(std::string_view host) {
    constexpr int parts = 4;
    for (int part = 0; part < parts; ++part) {
        // The last part takes all that is left, so in "127.0.0.1.5" it is "1.5", which fails as a
        // number.
        const std::size_t dot = part + 1 < parts ? host.find('.') : host.size();
        const std::string_view number = host.substr(0, dot);
        constexpr int byte_limit = 256;
        if (dot == host.npos || number.size() > 3 || !is_number_below(number, byte_limit) ||
            (part == 0 && number != "127")) {
            return false;
        }
        // After the last part dot + 1 lies one past the end, and removing more than the size is
        // undefined.
        host.remove_prefix(std::min(dot + 1, host.size()));
    }
    return true;
}

bool is_loopback(std::string_view authority) {
    std::string_view host = authority;
    // A bare "[::1]" ends in a bracket, so its last colon belongs to the host; in "[::1]:8080" the
    // last colon starts the port.
    if (const std::size_t colon = authority.rfind(':'); colon != authority.npos && !authority.ends_with(']')) {
        constexpr int port_limit = 65536;
        if (!is_number_below(authority.substr(colon + 1), port_limit)) {
            return false;
        }
        host = authority.substr(0, colon);
    }
    std::string lower{host};
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower == "localhost" || lower == "[::1]" || is_loopback_ipv4(host);
}

} // namespace

bool is_trusted_catalog_address(std::string_view address) {
    constexpr std::string_view secure = "https://";
    constexpr std::string_view plain = "http://";
    const bool is_secure = starts_without_case(address, secure);
    if (!is_secure && !starts_without_case(address, plain)) {
        return false;
    }
    address.remove_prefix(is_secure ? secure.size() : plain.size());
    const std::size_t path = address.find_first_of("/?#");
    if (path == 0 || path == address.npos || address[path] != '/') {
        return false;
    }
    return is_secure || is_loopback(address.substr(0, path));
}

} // namespace tw
