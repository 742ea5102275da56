#pragma once

#include "engine/render/assets.h"
#include "engine/render/gpu/gl_name.h"
#include "engine/render/gpu/gpu_cache.h"
#include "engine/render/shader.h"

#include <map>
#include <vector>

namespace tw {

class GpuTextures;
struct PassUniforms;

/// Bits beside those of `fill` that choose the variant of a shader.
namespace variant {
inline constexpr unsigned mesh = 8;
inline constexpr unsigned point_lights = 16;
} // namespace variant

/// One compiled variant of a shader. When it does not compile, that is logged once and it draws nothing.
class Program {
public:
    static constexpr int picture_unit = 0;
    static constexpr int field_unit = 1;

    Program(const std::string& name, const std::string& vertex_source, const std::string& fragment_source);

    [[nodiscard]] bool is_valid() const { return _is_valid; }
    /// Makes it the current program.
    void use(const PassUniforms& pass) const;
    /// Sets the uniforms that the shader declares itself. It must be current.
    void apply(const Material& material, GpuTextures& textures) const;

private:
    struct Uniform {
        std::string _name;
        int _location;
        unsigned _type;
    };

    void find_uniforms();
    [[nodiscard]] int location_of(const char* name) const;

    GlName _name{GlName::Kind::program};
    bool _is_valid = false;
    std::vector<Uniform> _properties;
};

/// Compiles the variants of shaders as they come to be needed.
///
/// A compile takes milliseconds, and many more where a processor stands in for the graphics card. So once a frame
/// has compiled a program, flat things that want a variant of the default shader not yet compiled are drawn with its
/// variant for any fill, which gives the same picture, and a later frame compiles the one they want. The first frame
/// comes sooner that way.
class Programs {
public:
    Programs() = default;

    /// Call it before each frame.
    void begin_frame();
    /// Without a shader, the one that draws sprites, glyphs and shapes.
    [[nodiscard]] const Program& get(const Shader* shader, unsigned variant);
    /// Where the renderer's own shaders come from.
    [[nodiscard]] Assets& assets() { return _assets; }

private:
    Assets _assets{ContentFolders::common()};
    GpuCache<Shader, std::map<unsigned, Program>> _variants;
    bool _has_compiled_this_frame = false;
};

} // namespace tw
