/*
 * Turns the bytes of a save into a `PersistentData` in two passes. The first parses them without
 * building anything and checks their shape; the second unpacks them into a tree of MessagePack
 * values, which `Decoder` walks, with the type of each destination field choosing the `get` that
 * checks and copies the value. Records are arrays matched to fields by position alone, in the
 * order that `fields` gives. A failed check throws and abandons the local state, so a caller never
 * sees a half-read one.
 */
#include "core/save/format/save_decoder.h"

#include "core/save/format/save_layout.h"

#include <msgpack.hpp>

#include <span>
#include <utility>

namespace tw {

namespace {

using namespace save_layout;
using Value = msgpack::object;

/// The deepest record lies 8 levels down; the rest is room for what later versions append.
constexpr int deepest_nesting = 32;

/// Walks the bytes without building anything. The unpacker reserves room for as many elements as a header claims,
/// so it may see only bytes in which every claim has proved true.
class ShapeCheck : public msgpack::null_visitor {
public:
    // Returning false stops the parse. The 32nd level of nesting is still accepted and the 33rd is
    // not.
    bool start_array(std::uint32_t /*count*/) { return ++_depth <= deepest_nesting; }
    bool end_array() { return _depth-- > 0; }
    bool start_map(std::uint32_t count) { return start_array(count); }
    bool end_map() { return end_array(); }

private:
    int _depth = 0;
};

void require(bool is_met, std::string_view expected) {
    if (!is_met) {
        throw SaveFormatError("expected " + std::string{expected});
    }
}

std::span<const Value> elements_of(const Value& value, std::string_view expected) {
    require(value.type == msgpack::type::ARRAY, expected);
    return {value.via.array.ptr, value.via.array.size};
}

std::uint64_t from_big_endian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (const char byte : bytes) {
        // `char` may be signed, and a byte such as 0xFF would then spread ones over the upper bits
        // without the cast. The bytes 01 02 give 1 * 256 + 2 = 258. The result holds 8 bytes at
        // most, which is the most that the callers pass.
        number = number << 8U | static_cast<unsigned char>(byte);
    }
    return number;
}

DateTime date_from(std::int64_t seconds, std::uint64_t nanoseconds) {
    constexpr std::int64_t earliest = (DateTime{} - DateTime::unix_epoch()) / 1s;
    constexpr std::int64_t latest = (DateTime::latest() - DateTime::unix_epoch()) / 1s;
    constexpr std::string_view expected = "a date in the years 1 to 9999";
    // Checked before the sum below, which could overflow on an arbitrary 64-bit count of seconds.
    require(seconds >= earliest && seconds <= latest, expected);

    const Duration fraction = std::chrono::floor<Duration>(std::chrono::nanoseconds{nanoseconds});
    const DateTime date = DateTime::unix_epoch() + std::chrono::seconds{seconds} + fraction;
    // The fraction is never negative but can carry a date in the last permitted second beyond the
    // end, so the upper limit is checked again.
    require(date <= DateTime::latest(), expected);
    return date;
}

/// Has a `get` for every stored type. They are members only so that they can call each other in any order.
struct Decoder {
    static void get(const Value& value, bool& flag) {
        require(value.type == msgpack::type::BOOLEAN, "true or false");
        flag = value.via.boolean;
    }

    template <std::integral Integer>
    static void get(const Value& value, Integer& number) {
        // MessagePack keeps non-negative numbers in `u64` and negative ones in `i64`, so the type
        // decides which member may be read. For a 32-bit unsigned field, 4294967295 fits, while -1
        // and 4294967296 are refused.
        const bool fits = value.type == msgpack::type::POSITIVE_INTEGER
                              ? std::in_range<Integer>(value.via.u64)
                              : value.type == msgpack::type::NEGATIVE_INTEGER && std::in_range<Integer>(value.via.i64);
        require(fits, "an integer that fits its field");
        number = value.as<Integer>();
    }

    template <std::floating_point Real>
    static void get(const Value& value, Real& number) {
        // Whole numbers are converted as well. Anything that is not a number throws
        // `msgpack::type_error`, which `decode_persistent_data` translates.
        number = value.as<Real>();
    }

    static void get(const Value& value, BoosterType& type) {
        int number = 0;
        get(value, number);
        type = static_cast<BoosterType>(number);
    }

    static void get(const Value& value, std::string& text) {
        require(value.type == msgpack::type::STR, "a text");
        // The text in the tree has no terminating zero, so its length must be passed along.
        text.assign(value.via.str.ptr, value.via.str.size);
    }

    static void get(const Value& value, Vec3& vector) { get_components(value, vector.x, vector.y, vector.z); }
    static void get(const Value& value, Color& color) { get_components(value, color.r, color.g, color.b, color.a); }

    static void get(const Value& value, DateTime& date) {
        require(value.type == msgpack::type::EXT && value.via.ext.type() == timestamp_extension, "a timestamp");
        const std::string_view bytes{value.via.ext.data(), value.via.ext.size};
        // The long form has 4 bytes of nanoseconds and then 8 bytes of signed seconds. If the
        // seconds are all FF bytes they read as -1, one second before the start of 1970.
        if (bytes.size() == 12) {
            const auto seconds = static_cast<std::int64_t>(from_big_endian(bytes.substr(4)));
            date = date_from(seconds, from_big_endian(bytes.substr(0, 4)));
            return;
        }
        require(bytes.size() == 4 || bytes.size() == 8, "a timestamp of 4, 8 or 12 bytes");
        const std::uint64_t packed = from_big_endian(bytes);
        // The short forms keep the seconds in the low bits and the nanoseconds above them. Four
        // bytes do not reach those upper bits, so their fraction is zero.
        const std::uint64_t seconds = packed & ((std::uint64_t{1} << timestamp_seconds_bits) - 1);
        date = date_from(static_cast<std::int64_t>(seconds), packed >> timestamp_seconds_bits);
    }

    template <class Content>
    static void get(const Value& value, std::optional<Content>& content) {
        // Clears what was there, so that nil does not leave a default value standing.
        content.reset();
        if (!value.is_nil()) {
            get(value, content.emplace());
        }
    }

    template <class Record>
    static void get(const Value& value, std::shared_ptr<Record>& record) {
        record = value.is_nil() ? nullptr : std::make_shared<Record>();
        if (record) {
            get(value, *record);
        }
    }

    template <class Entry>
    static void get(const Value& value, std::vector<Entry>& list) {
        if (value.is_nil()) {
            return;
        }
        for (const Value& element : elements_of(value, "a list")) {
            // Otherwise a nil would become a null entry in a list of shared records, and code that
            // goes through the list would have to expect it.
            require(!element.is_nil(), "no absent entry in a list");
            Entry entry{};
            get(element, entry);
            list.push_back(std::move(entry));
        }
    }

    template <class Entry>
    static void get(const Value& value, std::vector<std::pair<int, Entry>>& map) {
        if (value.is_nil()) {
            return;
        }
        require(value.type == msgpack::type::MAP, "a map");
        for (const msgpack::object_kv& pair : std::span{value.via.map.ptr, value.via.map.size}) {
            // Pairs stay in file order and repeated keys are all kept. The references hold only
            // until the next `emplace_back`, so both parts are read within this round.
            auto& [key, entry] = map.emplace_back();
            get(pair.key, key);
            get(pair.val, entry);
        }
    }

    template <Stored Record>
    static void get(const Value& value, Record& record) {
        if constexpr (std::is_same_v<Record, BoosterData>) {
            // On file a missing type stands for the type 0.
            record._type = BoosterType::remove_one;
        }
        std::span<const Value> rest = elements_of(value, "a record");
        // The fold runs from left to right, so the fields take the elements in order. With 3
        // elements for 5 fields the last two keep their defaults; with 7 elements the last two
        // stay unread in `rest`.
        std::apply([&](auto... field) { (get_field(rest, record, field), ...); }, fields<Record>);
    }

    /// Takes the first of the elements that are left, if there is one.
    template <class Record, class Field>
    static void get_field(std::span<const Value>& rest, Record& record, Field field) {
        if (rest.empty()) {
            return;
        }
        // A reserved place uses up its element without looking at it, which keeps the later fields
        // aligned.
        if constexpr (!std::is_same_v<Field, Reserved>) {
            get(rest.front(), record.*field);
        }
        rest = rest.subspan(1);
    }

    template <class... Floats>
    static void get_components(const Value& value, Floats&... components) {
        const std::span<const Value> elements = elements_of(value, "a vector or a colour");
        std::size_t index = 0;
        // Missing components become zero and surplus ones are ignored, so a colour of three
        // numbers gets an alpha of 0.
        for (float* component : {&components...}) {
            *component = index < elements.size() ? elements[index].as<float>() : 0.0F;
            ++index;
        }
    }
};

} // namespace

PersistentData decode_persistent_data(std::string_view bytes) {
    ShapeCheck shape_check;
    // Must come before `unpack`, which would otherwise reserve memory for whatever sizes the
    // headers claim.
    require(msgpack::parse(bytes.data(), bytes.size(), shape_check), "one whole value of moderate depth");

    PersistentData state;
    try {
        // Owns the unpacked tree and frees it at the end of this block, so the decoder has to copy
        // everything it keeps.
        msgpack::zone memory;
        Decoder::get(msgpack::unpack(memory, bytes.data(), bytes.size()), state);
    } catch (const msgpack::type_error&) {
        throw SaveFormatError("expected a number");
    }
    return state;
}

} // namespace tw
