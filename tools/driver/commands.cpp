/*
 * Turns lines of text into calls on a Driver and answers each with one line of JSON. execute()
 * answers "state" with the whole DriverState and gives other commands to act(), where problems are
 * thrown and come back as an answer with "ok" false. The json_of() overloads build the state from
 * its parts, those for vectors and optionals relying on the one for their element. Quitting is
 * left to the caller, who can ask is_quit_command().
 */
#include "driver/commands.h"

#include "driver/driver.h"
#include "engine/render/bitmap.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace tw {
namespace {

using Json = nlohmann::ordered_json;

constexpr float longest_wait = 1e6F;

/// One command line, taken apart word by word.
class Words {
public:
    explicit Words(std::string_view line) : _stream(std::string{line}) {}

    // Gives an empty word at the end of the line instead of failing, so a blank line ends up in
    // act() as an unknown command.
    std::string word() {
        std::string word;
        _stream >> word;
        return word;
    }

    float number() {
        float number = 0.0F;
        if (!(_stream >> number)) {
            throw std::runtime_error("expected a number");
        }
        return number;
    }

    // Reads x, then y. With "tap 10" the second number fails, and the exception leaves before the
    // driver is touched.
    Vec2 position() {
        const float x = number();
        return {x, number()};
    }

    // Skips the blanks before the argument but keeps those inside it, so a text or file name may
    // contain spaces. If nothing is left, the read fails and the message names what was expected.
    std::string rest(std::string_view expected) {
        std::string rest;
        if (!std::getline(_stream >> std::ws, rest)) {
            throw std::runtime_error(fmt::format("expected {}", expected));
        }
        return rest;
    }

private:
    std::istringstream _stream;
};

void wait(Driver& driver, float seconds) {
    // Both bounds are allowed, so a wait of 0 seconds is valid.
    if (seconds < 0.0F || seconds > longest_wait) {
        throw std::runtime_error(fmt::format("expected 0 to {} seconds", longest_wait));
    }
    driver.wait(Seconds{seconds});
}

void act(Driver& driver, const std::string& command, Words& words) {
    if (command == "down") {
        driver.down(words.position());
    } else if (command == "move") {
        driver.move(words.position());
    } else if (command == "up") {
        driver.up(words.position());
    } else if (command == "tap") {
        driver.tap(words.position());
    } else if (command == "press") {
        driver.press(words.rest("a control's id"));
    } else if (command == "back") {
        driver.back();
    } else if (command == "type") {
        driver.type(words.rest("a text"));
    } else if (command == "wait") {
        wait(driver, words.number());
    } else if (command == "pause" || command == "resume") {
        driver.set_paused(command == "pause");
    } else if (command == "shot") {
        // Read before the shot, so that a missing name fails without taking a picture.
        const std::string file = words.rest("a file name");
        driver.shot().save_png(file);
    } else if (command != "quit") {
        // "quit" is let through without doing anything, and execute() then answers it with "ok"
        // true.
        throw std::runtime_error(fmt::format("unknown command \"{}\"", command));
    }
}

std::string dump(const Json& json) {
    // An indent of -1 keeps the answer on one line, with line breaks inside texts escaped. Invalid
    // UTF-8 is replaced instead of throwing, which matters because execute() also calls this from
    // its catch block, where a new exception would escape.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json json_of(const Rect& rect) {
    // Order is left, top, width, height. Position and size are rounded separately, so their sum
    // can differ by one from the rounded far edge: 0.4 and 0.4 give 0 and 0, though the edge lies
    // at 0.8.
    return {round_to_int(rect._min.x), round_to_int(rect._min.y), round_to_int(rect._size.x),
            round_to_int(rect._size.y)};
}

Json json_of(Vec2 pixel) {
    return {round_to_int(pixel.x), round_to_int(pixel.y)};
}

// Rounds to three decimals, so 1.23456 becomes 1.235. Working in double keeps the output short:
// the float 0.1 would otherwise be printed with the digits of its inexact value.
Json json_of(Vec3 point) {
    // Adding zero turns -0 into 0.
    const auto thousandths = [](double value) { return std::round(value * 1000.0) / 1000.0 + 0.0; };
    return {thousandths(point.x), thousandths(point.y), thousandths(point.z)};
}

Json json_of(const DriverState::Control& control) {
    // A braced list whose items are all pairs starting with a string becomes a JSON object; the
    // lists of plain numbers above become arrays.
    return {{"id", control._id},
            {"text", control._text},
            {"rect", json_of(control._rect)},
            {"enabled", control._is_enabled}};
}

Json json_of(const DriverState::Label& label) {
    return {{"text", label._text}, {"rect", json_of(label._rect)}};
}

Json json_of(const DriverState::Level& level) {
    return {{"mode", level._mode},          {"id", level._id},           {"won", level._is_won},
            {"preview", level._is_preview}, {"touches", level._touches}, {"points", level._points},
            {"result", level._result}};
}

Json json_of(const DriverState::Cell& cell) {
    return {{"text", cell._text}, {"at", json_of(cell._at)}};
}

Json json_of(const DriverState::Location& location) {
    return {{"id", location._id},
            {"owner", location._owner},
            {"strength", location._strength},
            {"at", json_of(location._at)}};
}

// The overload for T has to be declared above this template. Argument-dependent lookup does not
// search the unnamed namespace, so one added further down would not be found.
template <class T>
Json json_of(const std::vector<T>& values) {
    // Starting from an explicit array makes an empty vector come out as [] and not as null.
    Json list = Json::array();
    for (const T& value : values) {
        list.push_back(json_of(value));
    }
    return list;
}

Json json_of(const DriverState::Board& board) {
    return {{"cells", json_of(board._cells)}, {"outside", json_of(board._outside)}};
}

Json json_of(const DriverState::Cube& cube) {
    return {{"position", json_of(cube._position)},
            {"bottom_right", json_of(cube._bottom_right)},
            {"platforms", json_of(cube._platforms)},
            {"loot", json_of(cube._loot)},
            {"target", json_of(cube._target)}};
}

template <class T>
Json json_of(const std::optional<T>& value) {
    // An empty optional becomes null, so its key stays in the state and readers can tell that the
    // part is absent.
    return value ? json_of(*value) : Json{};
}

} // namespace

std::string execute(Driver& driver, std::string_view line) {
    try {
        Words words(line);
        const std::string command = words.word();
        if (command == "state") {
            // A state is returned as it is, without an "ok" key; only a failure to produce it has
            // one.
            return to_json(driver.state());
        }
        act(driver, command, words);
        return dump({{"ok", true}});
    } catch (const std::exception& error) {
        return dump({{"ok", false}, {"error", error.what()}});
    }
}

bool is_quit_command(std::string_view line) {
    // Only the first word counts, so leading blanks or further words make no difference.
    return Words(line).word() == "quit";
}

std::string to_json(const DriverState& state) {
    const DriverState::Live& live = state._live;
    // ordered_json keeps keys in the order they are written here.
    return dump({{"window", state._window},
                 {"popups", state._popups},
                 {"controls", json_of(state._controls)},
                 {"texts", json_of(state._texts)},
                 {"level", json_of(state._level)},
                 {"board", json_of(state._board)},
                 {"map", json_of(state._map)},
                 {"cube", json_of(state._cube)},
                 {"opened", state._opened},
                 {"live", {{"objects", live._objects}, {"tweens", live._tweens}, {"routines", live._routines}}},
                 {"errors", state._errors}});
}

} // namespace tw
