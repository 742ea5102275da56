/*
 * Turns a `PersistentData` into MessagePack bytes. Each type has its own `put`, and records, lists
 * and optional values call `put` again for their contents. The packer sends its output back
 * through `write`, while floats, texts and timestamp bodies are appended directly; both end in the
 * same string, so a header must be packed before its contents. Records become arrays in the order
 * of `fields`, which the decoder relies on.
 */
#include "core/save/format/save_layout.h"

#include <msgpack/pack.hpp>

#include <bit>

namespace tw {

namespace {

using namespace save_layout;

/// Writes every value in the shortest form that its type allows.
class Encoder {
public:
    [[nodiscard]] std::string take_bytes() { return std::move(_bytes); }

    /// What the packer writes through.
    void write(const char* data, std::size_t size) { _bytes.append(data, size); }

    void put(bool value) { value ? _packer.pack_true() : _packer.pack_false(); }
    void put(std::uint32_t value) { _packer.pack_uint32(value); }
    void put(int value) { _packer.pack_int32(value); }
    void put(BoosterType type) { put(static_cast<int>(type)); }

    // The packer would write a whole-valued float as an integer, which the file does not allow.
    void put(float value) {
        // 0xCA marks a 32-bit float, with its bits following from the highest byte down: 1.0
        // becomes CA 3F 80 00 00.
        _bytes.push_back('\xca');
        put_big_endian(std::bit_cast<std::uint32_t>(value));
    }
    void put(double value) {
        _bytes.push_back('\xcb');
        put_big_endian(std::bit_cast<std::uint64_t>(value));
    }

    void put(const std::string& text) {
        // The length counts bytes, not characters.
        _packer.pack_str(static_cast<std::uint32_t>(text.size()));
        _bytes += text;
    }

    void put(Vec3 vector) { put(std::vector{vector.x, vector.y, vector.z}); }
    void put(Color color) { put(std::vector{color.r, color.g, color.b, color.a}); }

    void put(DateTime date) {
        const Duration since_epoch = date - DateTime::unix_epoch();
        // Rounds down also before 1970, so the remainder is never negative: 1.25 seconds before
        // the epoch becomes -2 seconds and 750000000 nanoseconds.
        const auto whole_seconds = std::chrono::floor<std::chrono::seconds>(since_epoch);
        // A negative count turns into a huge one with its top bits set, which leads to the 12-byte
        // form below; read back as signed, it is negative again.
        const auto seconds = static_cast<std::uint64_t>(whole_seconds.count());
        const auto nanoseconds =
            static_cast<std::uint64_t>(std::chrono::nanoseconds{since_epoch - whole_seconds}.count());

        // Picks the shortest form that fits. One second after the epoch packs to 1 and takes 4
        // bytes; with half a second more, the nanoseconds fill the upper bits and it takes 8.
        if (seconds >> timestamp_seconds_bits != 0) {
            // The widths of the arguments set the size of the body, here 4 + 8 = 12 bytes, so the
            // cast matters.
            put_timestamp(static_cast<std::uint32_t>(nanoseconds), seconds);
        } else if (const std::uint64_t packed = nanoseconds << timestamp_seconds_bits | seconds; packed >> 32U != 0) {
            put_timestamp(packed);
        } else {
            put_timestamp(static_cast<std::uint32_t>(packed));
        }
    }

    template <class Value>
    void put(const std::optional<Value>& value) {
        put_or_nil(value);
    }

    template <class Record>
    void put(const std::shared_ptr<Record>& record) {
        put_or_nil(record);
    }

    template <class Value>
    void put(const std::vector<Value>& list) {
        // An empty list is written as an array of length 0, not as nil.
        _packer.pack_array(static_cast<std::uint32_t>(list.size()));
        for (const Value& element : list) {
            put(element);
        }
    }

    template <class Value>
    void put(const std::vector<std::pair<int, Value>>& map) {
        _packer.pack_map(static_cast<std::uint32_t>(map.size()));
        for (const auto& [key, value] : map) {
            put(key);
            put(value);
        }
    }

    template <Stored Record>
    void put(const Record& record) {
        _packer.pack_array(std::tuple_size_v<decltype(fields<Record>)>);
        std::apply([&](auto... field) { (put_field(record, field), ...); }, fields<Record>);
    }

private:
    template <class Record, class Field>
    void put_field(const Record& record, Field field) {
        if constexpr (std::is_same_v<Field, Reserved>) {
            // Holds the place, so that the fields after it keep their positions.
            _packer.pack_nil();
        } else {
            put(record.*field);
        }
    }

    template <class Nullable>
    void put_or_nil(const Nullable& value) {
        if (value) {
            put(*value);
        } else {
            _packer.pack_nil();
        }
    }

    template <class... Numbers>
    void put_timestamp(Numbers... numbers) {
        _packer.pack_ext((sizeof(numbers) + ...), timestamp_extension);
        (put_big_endian(numbers), ...);
    }

    template <class Number>
    void put_big_endian(Number number) {
        // `shift` is signed so that it can drop below zero and end the loop. Four bytes use the
        // shifts 24, 16, 8 and 0.
        for (int shift = 8 * (sizeof(Number) - 1); shift >= 0; shift -= 8) {
            _bytes.push_back(static_cast<char>(number >> shift));
        }
    }

    std::string _bytes;
    // Refers to this encoder, so a copied or moved encoder would have a packer that still writes
    // into the old one.
    msgpack::packer<Encoder> _packer{*this};
};

} // namespace

std::string PersistentData::convert_persistent_data_to_byte_array() const {
    Encoder encoder;
    encoder.put(*this);
    return encoder.take_bytes();
}

} // namespace tw
