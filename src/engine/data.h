#pragma once

#include "engine/clock.h"
#include "engine/color.h"
#include "engine/content.h"
#include "engine/math.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

/// One value of a JSON data file, which knows where it stands. Every reading either gives what was asked for or
/// throws a ContentError with the file, the place and what was expected. Cheap to copy. Files may have comments.
class Data {
public:
    [[nodiscard]] static Data load(const std::filesystem::path& file);
    /// `source` stands for the file's name in errors.
    [[nodiscard]] static Data parse(std::string_view text, std::string source);

    [[nodiscard]] bool has(std::string_view key) const;
    [[nodiscard]] Data operator[](std::string_view key) const;
    /// The entries of a list.
    [[nodiscard]] std::vector<Data> items() const;
    /// The keys and values of an object, in the file's order.
    [[nodiscard]] std::vector<std::pair<std::string, Data>> members() const;

    [[nodiscard]] bool is_null() const;
    [[nodiscard]] bool is_number() const;
    [[nodiscard]] bool is_string() const;
    [[nodiscard]] bool is_list() const;
    [[nodiscard]] bool is_object() const;

    /// For bool, int, std::int64_t, float, double, Seconds, std::string, Color ("#RRGGBB" or "#RRGGBBAA"), and
    /// IVec2, Vec2, Vec3 and Vec4 (lists of numbers).
    template <class T>
    [[nodiscard]] T as() const;

    template <class T>
    [[nodiscard]] std::vector<T> as_list() const {
        std::vector<T> values;
        for (const Data& item : items()) {
            values.push_back(item.as<T>());
        }
        return values;
    }

    /// A member that may be left out.
    template <class T>
    [[nodiscard]] T get(std::string_view key, T fallback) const {
        return has(key) ? (*this)[key].as<T>() : std::move(fallback);
    }

    /// The value that this text names.
    template <class T>
    [[nodiscard]] T as_one_of(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (is_text(name)) {
                return value;
            }
            names.append(names.empty() ? "one of " : ", ").append(name);
        }
        fail(names);
    }

    /// Refuses this value: "<file>: <place>: expected <expected>".
    [[noreturn]] void fail(std::string_view expected) const;
    /// The value as compact JSON.
    [[nodiscard]] std::string to_json() const;

private:
    struct Document;

    Data(std::shared_ptr<const Document> document, const void* value, std::string place);
    [[nodiscard]] bool is_text(std::string_view text) const;

    std::shared_ptr<const Document> _document;
    /// Untyped so that the slow JSON header stays out of this one.
    const void* _value;
    std::string _place;
};

} // namespace tw
