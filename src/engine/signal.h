#pragma once

#include "engine/handle.h"
#include "engine/log.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tw {

using Callback = std::function<void()>;

/// Names one listener of a Signal. 0 names none.
using ListenerId = std::uint64_t;

/// A list of listeners, called in the order in which they came. It may be changed, even destroyed, during
/// delivery: a listener added meanwhile hears the next emission, and one removed meanwhile is not called.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    ListenerId connect(Handler handler) { return add({._handler = std::move(handler)}); }

    /// Listens only for as long as `owner` lives, so the handler may capture it.
    ListenerId connect(const Object& owner, Handler handler) {
        return add({._handler = std::move(handler), ._owner = &owner, ._is_owned = true});
    }

    void disconnect(ListenerId id) {
        remove_if([id](const Listener& listener) { return listener._id == id; });
    }
    void disconnect(const Object& owner) {
        remove_if([&owner](const Listener& listener) { return listener._owner == &owner; });
    }
    void disconnect_all() {
        remove_if([](const Listener&) { return true; });
    }

    void emit(Args... args) {
        remove_if([](const Listener& listener) { return !listener.is_listening(); });
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (listener->is_listening()) {
                log::guarded("A listener", [&] { listener->_handler(args...); });
            }
        }
    }

    [[nodiscard]] bool is_empty() const { return _listeners.empty(); }

private:
    struct Listener {
        Handler _handler;
        Handle<const Object> _owner;
        bool _is_owned = false;
        bool _is_removed = false;
        ListenerId _id = 0;

        [[nodiscard]] bool is_listening() const { return !_is_removed && (!_is_owned || _owner); }
    };

    ListenerId add(Listener listener) {
        listener._id = ++_last_id;
        _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
        return _last_id;
    }

    template <class Predicate>
    void remove_if(Predicate is_unwanted) {
        std::erase_if(_listeners, [&](const auto& listener) {
            listener->_is_removed = is_unwanted(*listener);
            return listener->_is_removed;
        });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
    ListenerId _last_id = 0;
};

} // namespace tw
