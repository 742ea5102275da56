/*
 * Builds a mailto link whose body is an HTML table about the game and the device. Text passes two
 * encodings in a fixed order: device_table escapes each value for HTML, then make_mail_link
 * percent-encodes the finished table. That way an ampersand from an HTML entity becomes %26 and
 * cannot split the link's query.
 */
#include "services/contact/mail_link.h"

#include "platform/application.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace tw {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

constexpr auto language_names = std::to_array<Pair>({
    {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},  {"he", "Hebrew"},
    {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
});

/// A language that is not listed goes by its code.
std::string_view name_of_language(std::string_view code) {
    // The table is searched by code, so "de" gives "German". An unlisted code comes back as the
    // caller's own view and lives no longer than the caller's text.
    const auto* found = std::ranges::find(language_names, code, &Pair::first);
    return found != language_names.end() ? found->second : code;
}

// An index into special is also the index of its entity, so both lists must keep the same order.
// The text is read once, so the ampersand of an inserted entity is not escaped again.
std::string html_escaped(std::string_view text) {
    constexpr std::string_view special = "&<>\"'";
    constexpr std::array<std::string_view, special.size()> entities{"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};
    std::string result;
    for (const char& letter : text) {
        const std::size_t index = special.find(letter);
        result += index != special.npos ? entities.at(index) : std::string_view{&letter, 1};
    }
    return result;
}

// Works byte by byte: a space becomes %20, and a letter of two UTF-8 bytes becomes two groups,
// such as %C3%A9.
std::string percent_encoded(std::string_view text, std::string_view also_plain = {}) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string result;
    for (const char letter : text) {
        if (plain.find(letter) != plain.npos || also_plain.find(letter) != also_plain.npos) {
            result += letter;
        } else {
            // Without the cast, a byte above 127 could be a negative char and print with a minus
            // sign.
            result += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return result;
}

std::string device_table(const ApplicationInfo& info) {
    std::string table = "<table><tr><th>Information for developer:</th></tr>";
    for (const auto& [label, value] :
         {Pair{"App:", info._product_name}, Pair{"Version:", info._version}, Pair{"Tilewright Version:", info._version},
          Pair{"System Language:", name_of_language(info._language)}, Pair{"OS:", info._operating_system},
          Pair{"Device Model:", info._device_model}}) {
        table += fmt::format("<tr><td>{}</td><td>{}</td></tr>", label, html_escaped(value));
    }
    return table + "</table>";
}

} // namespace

std::string make_mail_link(std::string_view address, const ApplicationInfo& info) {
    if (address.empty()) {
        return {};
    }
    const std::string subject = fmt::format("App {}, Version {}.", info._product_name, info._version);
    // The @ stays plain in the address only. A subject such as "App Foo, Version 1.2." becomes
    // App%20Foo%2C%20Version%201.2. in the link.
    return fmt::format("mailto:{}?subject={}&body={}", percent_encoded(address, "@"), percent_encoded(subject),
                       percent_encoded(device_table(info)));
}

} // namespace tw
