#pragma once

#include "engine/signal.h"

#include <map>
#include <typeindex>

namespace tw {

/// Carries records between controllers that do not know each other. Delivery is synchronous and goes by the
/// record's exact type; a subscription ends with its subscriber.
class Hub {
public:
    template <class Record, class Handler>
    void subscribe(const Object& subscriber, Handler handler) {
        _signals[typeid(Record)].connect(subscriber, [handler = std::move(handler)](const void* record) {
            handler(*static_cast<const Record*>(record));
        });
    }

    template <class Record>
    void publish(const Record& record) {
        _signals[typeid(Record)].emit(&record);
    }

private:
    std::map<std::type_index, Signal<const void*>> _signals;
};

} // namespace tw
