/*
 * Parses JSON into a shared document and hands out views of its values. Each view holds shared
 * ownership of the document, a pointer to one value in it and the path that led there, so `fail`
 * can name both source and place. `load` or `parse` gives the root view; lookups and lists make
 * further views on the same document. The `as` specialisations check what a value is before they
 * convert it.
 */
#include "engine/data.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace tw {
namespace {

using Json = nlohmann::ordered_json;

// Undoes the type erasure of `_value`, which is set only from the addresses of Json values.
const Json& json(const void* value) {
    return *static_cast<const Json*>(value);
}

template <class Vector>
Vector read_vector(const Data& data) {
    constexpr auto length = static_cast<std::size_t>(Vector::length());
    if (!data.is_list() || data.items().size() != length) {
        data.fail(fmt::format("a list of {} numbers", length));
    }
    Vector vector;
    int axis = 0;
    for (const Data& item : data.items()) {
        // The item does its own reading, so a wrong entry is reported at its own place, as in
        // `size[1]`.
        vector[axis++] = item.as<typename Vector::value_type>();
    }
    return vector;
}

} // namespace

struct Data::Document {
    std::string _source;
    Json _root;
};

Data::Data(std::shared_ptr<const Document> document, const void* value, std::string place)
    : _document(std::move(document)), _value(value), _place(std::move(place)) {}

Data Data::load(const std::filesystem::path& file) {
    return parse(read_content_file(file), file.string());
}

Data Data::parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->_source = std::move(source);
    try {
        // The arguments after the text mean no parser callback, exceptions on errors, and comments
        // skipped.
        document->_root = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& error) {
        // The library's message starts with an identifier in brackets that tells a reader nothing.
        const std::string_view message = error.what();
        // A message without a space is kept whole, since npos + 1 wraps round to 0.
        throw ContentError(
            fmt::format("{}: expected JSON: {}", document->_source, message.substr(message.find(' ') + 1)));
    }
    // The address stays valid: the document is const from here on, and every view made from this
    // one shares its ownership.
    return {document, &document->_root, ""};
}

// Fails on anything but an object, so `get` uses its fallback only for an absent key. A key whose
// value is null counts as present.
bool Data::has(std::string_view key) const {
    if (!is_object()) {
        fail("an object");
    }
    return json(_value).contains(key);
}

Data Data::operator[](std::string_view key) const {
    if (!has(key)) {
        fail(fmt::format("the key \"{}\"", key));
    }
    // Under the place `window` the key `size` becomes `window.size`; at the top level it has no
    // dot in front.
    return {_document, &json(_value).at(key), fmt::format("{}{}{}", _place, _place.empty() ? "" : ".", key)};
}

std::vector<Data> Data::items() const {
    if (!is_list()) {
        fail("a list");
    }
    std::vector<Data> items;
    for (const Json& item : json(_value)) {
        // The size is read before the push, so it is the index of the entry being added, from 0.
        items.push_back({_document, &item, fmt::format("{}[{}]", _place, items.size())});
    }
    return items;
}

std::vector<std::pair<std::string, Data>> Data::members() const {
    if (!is_object()) {
        fail("an object");
    }
    std::vector<std::pair<std::string, Data>> members;
    for (const auto& member : json(_value).items()) {
        // Going through operator[] gives each value the same place as a direct lookup.
        members.emplace_back(member.key(), (*this)[member.key()]);
    }
    return members;
}

bool Data::is_null() const {
    return json(_value).is_null();
}

bool Data::is_number() const {
    return json(_value).is_number();
}

bool Data::is_string() const {
    return json(_value).is_string();
}

bool Data::is_list() const {
    return json(_value).is_array();
}

bool Data::is_object() const {
    return json(_value).is_object();
}

// Answers false for a value that is no text, which lets `as_one_of` end in its list of accepted
// names.
bool Data::is_text(std::string_view text) const {
    return is_string() && json(_value).get_ref<const std::string&>() == text;
}

template <>
bool Data::as<bool>() const {
    if (!json(_value).is_boolean()) {
        fail("true or false");
    }
    return json(_value).get<bool>();
}

template <>
std::int64_t Data::as<std::int64_t>() const {
    const Json& value = json(_value);
    // 9223372036854775808 is held as unsigned, and reading it as signed would make it negative.
    const bool is_too_large = value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
    if (!value.is_number_integer() || is_too_large) {
        fail("a whole number");
    }
    return value.get<std::int64_t>();
}

template <>
int Data::as<int>() const {
    const auto number = as<std::int64_t>();
    // 3000000000 passes the 64-bit reading and is refused here.
    if (!std::in_range<int>(number)) {
        fail("a whole number of 32 bits");
    }
    return static_cast<int>(number);
}

template <>
double Data::as<double>() const {
    if (!is_number()) {
        fail("a number");
    }
    return json(_value).get<double>();
}

template <>
float Data::as<float>() const {
    const auto number = as<double>();
    // Checked ahead of the cast, which is undefined for a double beyond the float range, such as
    // 1e39.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        fail("a number that fits a float");
    }
    return static_cast<float>(number);
}

template <>
Seconds Data::as<Seconds>() const {
    return Seconds{as<float>()};
}

template <>
std::string Data::as<std::string>() const {
    if (!is_string()) {
        fail("a text");
    }
    return json(_value).get<std::string>();
}

template <>
Color Data::as<Color>() const {
    const auto color = is_string() ? Color::parse(as<std::string>()) : std::nullopt;
    if (!color) {
        fail(R"(a colour, "#RRGGBB" or "#RRGGBBAA")");
    }
    return *color;
}

template <>
IVec2 Data::as<IVec2>() const {
    return read_vector<IVec2>(*this);
}

template <>
Vec2 Data::as<Vec2>() const {
    return read_vector<Vec2>(*this);
}

template <>
Vec3 Data::as<Vec3>() const {
    return read_vector<Vec3>(*this);
}

template <>
Vec4 Data::as<Vec4>() const {
    return read_vector<Vec4>(*this);
}

void Data::fail(std::string_view expected) const {
    throw ContentError(
        fmt::format("{}: {}: expected {}", _document->_source, _place.empty() ? "top level" : _place, expected));
}

std::string Data::to_json() const {
    return json(_value).dump();
}

} // namespace tw
