#pragma once

#include "engine/handle.h"

#include <unordered_map>

namespace tw {

/// Keeps a `Value` on the graphics card for each living `Source`. Sources know nothing of it, so they can be made
/// and destroyed without a GL context.
template <class Source, class Value>
class GpuCache {
public:
    /// Starts as a default `Value`.
    Value& operator[](const Source& source) {
        Entry& entry = _entries[&source];
        entry._source = &source;
        return entry._value;
    }

    /// Call it before each frame: a new source may have the address of a dead one.
    void forget_dead() {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second._source; });
    }

private:
    struct Entry {
        Handle<const Source> _source;
        Value _value;
    };

    std::unordered_map<const Source*, Entry> _entries;
};

} // namespace tw
