/*
 * Writes notifications as the text of a calendar. Each one becomes a repeating event with an alarm
 * at its start. Texts pass through escaped() before they join a line, and lines pass through
 * add_line(), which folds them and adds the line ends that the format demands. The whole document
 * is built in one string and returned.
 */
#include "platform/notifications/calendar_file.h"

#include "engine/utf8.h"

#include <fmt/core.h>

namespace tw {
namespace {

namespace chrono = std::chrono;

constexpr std::size_t longest_line = 75;
constexpr chrono::days week{7};

chrono::sys_seconds to_system(DateTime time) {
    // Rounded down to whole seconds, the finest unit that a stamp can hold.
    return chrono::sys_seconds{chrono::floor<chrono::seconds>(time - DateTime::unix_epoch())};
}

std::string stamp(DateTime time) {
    const auto day = chrono::floor<chrono::days>(to_system(time));
    const chrono::year_month_day date{day};
    // What is left after midnight is split into hours, minutes and seconds: 9:05:07 is written as
    // T090507.
    const chrono::hh_mm_ss clock{to_system(time) - day};
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::string escaped(std::string_view text) {
    std::string result;
    // Line breaks become a backslash and an n, and the format's own separators get a backslash.
    // Other control characters are dropped, so a text cannot end its line early.
    for (const char letter : text) {
        if (letter == '\n') {
            result += "\\n";
        } else if (letter == '\\' || letter == ';' || letter == ',') {
            result += {'\\', letter};
        } else if (static_cast<unsigned char>(letter) >= ' ') {
            result += letter;
        }
    }
    return result;
}

/// A long line goes on after a space in the next, and is never cut inside a character.
void add_line(std::string& document, std::string_view line) {
    while (line.size() >= longest_line) {
        // One byte less than the limit leaves room for the space that begins a continued line. A
        // line of 200 ASCII letters is split into 74, 74 and 52.
        std::size_t cut = longest_line - 1;
        // Steps back to the start of a character. Stopping at 1 means that each round removes
        // something, so malformed text cannot loop forever.
        while (cut > 1 && !utf8::starts_code_point(line[cut])) {
            --cut;
        }
        document.append(line.substr(0, cut)).append("\r\n ");
        line.remove_prefix(cut);
    }
    document.append(line).append("\r\n");
}

void add_lines(std::string& document, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) {
        add_line(document, line);
    }
}

std::string rule_of(chrono::days interval) {
    // 14 days become every 2 weeks, and 10 days stay every 10 days. The interval must be positive,
    // as the format has no rule that repeats every 0 weeks.
    return interval % week == chrono::days::zero() ? fmt::format("FREQ=WEEKLY;INTERVAL={}", interval / week)
                                                   : fmt::format("FREQ=DAILY;INTERVAL={}", interval.count());
}

/// It stays the same when the week is scheduled anew, so that a calendar moves the event and does not add another.
std::string identity_of(const Notification& notification) {
    // Built from the channel and the weekday, with Sunday as 0, so a new hour on the same weekday
    // keeps the identity. Notifications of one channel need different weekdays to count as
    // separate events.
    const chrono::weekday day{chrono::floor<chrono::days>(to_system(notification._fire_time))};
    return fmt::format("{}-{}@tilewright", escaped(notification._channel), day.c_encoding());
}

} // namespace

std::string to_calendar(const NotificationChannel& channel, std::span<const Notification> notifications,
                        DateTime utc_now) {
    std::string document;
    add_lines(document, {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Tilewright//Reminders//EN",
                         "X-WR-CALNAME:" + escaped(channel._name), "X-WR-CALDESC:" + escaped(channel._description)});
    for (const Notification& notification : notifications) {
        const std::string description = "DESCRIPTION:" + escaped(notification._text);
        // The Z marks the time of writing as UTC, so utc_now must be in UTC. The start goes
        // without it and is read as local time.
        add_lines(document, {"BEGIN:VEVENT", "UID:" + identity_of(notification), "DTSTAMP:" + stamp(utc_now) + "Z",
                             "DTSTART:" + stamp(notification._fire_time), "DURATION:PT15M", "TRANSP:TRANSPARENT",
                             "RRULE:" + rule_of(notification._repeat_interval),
                             "SUMMARY:" + escaped(notification._title), description});
        // The alarm goes off zero seconds from the start of the event. A displayed alarm needs a
        // description of its own, hence the same line again.
        add_lines(document, {"BEGIN:VALARM", "ACTION:DISPLAY", "TRIGGER:PT0S", description, "END:VALARM"});
        add_line(document, "END:VEVENT");
    }
    add_line(document, "END:VCALENDAR");
    return document;
}

} // namespace tw
