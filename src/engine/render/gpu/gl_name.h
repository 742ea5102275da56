#pragma once

namespace tw {

/// Owns one object of the current GL context.
class GlName {
public:
    enum class Kind { buffer, vertex_array, texture, sampler, framebuffer, renderbuffer, program };

    explicit GlName(Kind kind);
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName();

    [[nodiscard]] unsigned get() const { return _name; }

private:
    Kind _kind;
    unsigned _name = 0;
};

} // namespace tw
