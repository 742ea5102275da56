#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace tw {

/// Anything that a Handle can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { expire_handles(); }

protected:
    /// Lets go of every handle ahead of the destructor.
    void expire_handles() { *_is_alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> _is_alive = std::make_shared<bool>(true);
};

/// A weak reference: it reads as empty once its object is destroyed. Following an empty handle throws.
/// `T` may be incomplete where the handle is only stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object) {
        if (object != nullptr) {
            _is_alive = static_cast<const Object*>(object)->_is_alive;
        }
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    [[nodiscard]] T* get() const { return _is_alive && *_is_alive ? _object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (get() == nullptr) {
            throw std::logic_error("Handle, the object is absent or destroyed.");
        }
        return *_object;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* object) const { return get() == object; }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _is_alive;
};

} // namespace tw
