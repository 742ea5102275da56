#pragma once

#include <utility>

namespace tw {

/// Owns one object of the current GL context.
class GlName {
public:
    enum class Kind { buffer, vertex_array, texture, sampler, framebuffer, renderbuffer, program };

    explicit GlName(Kind kind);
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    GlName(GlName&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    /// Frees the object held before.
    GlName& operator=(GlName&& other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_name, other._name);
        return *this;
    }
    ~GlName();

    [[nodiscard]] unsigned get() const { return _name; }

private:
    Kind _kind;
    unsigned _name = 0;
};

} // namespace tw
