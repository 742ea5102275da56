/*
 * Builds GL programs from shader sources and feeds them their uniforms. Programs::get() puts a
 * header of defines before the shared sources and the shader's own, and stores the resulting
 * Program by shader and variant bits. A Program lists at its making the uniforms that a material
 * must supply. For drawing, use() comes first, as it makes the program current and sets the values
 * of the pass, and then apply() sets those of the material.
 */
#include "engine/render/gpu/program.h"

#include "engine/log.h"
#include "engine/render/frame.h"
#include "engine/render/gpu/gpu_textures.h"
#include "engine/render/material.h"
#include "engine/render/world_view.h"

#include <GLES3/gl3.h>

#include <array>

namespace tw {
namespace {

// Units 0 and 1 are Program::picture_unit and Program::field_unit.
constexpr int first_material_unit = 2;

using Message = std::array<char, 2048>;

bool attach(GLuint program, GLenum stage, const std::string& source, Message& message) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint is_compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &is_compiled);
    glGetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), nullptr, message.data());
    glAttachShader(program, shader);
    // The shader is attached by now, so GL only marks it for deletion and frees it once no program
    // holds it.
    glDeleteShader(shader);
    return is_compiled == GL_TRUE;
}

bool link(GLuint program, Message& message) {
    glLinkProgram(program);
    GLint is_linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &is_linked);
    glGetProgramInfoLog(program, static_cast<GLsizei>(message.size()), nullptr, message.data());
    return is_linked == GL_TRUE;
}

std::string header_of(unsigned bits) {
    constexpr std::array<std::pair<unsigned, std::string_view>, 5> names{{{fill::picture, "HAS_PICTURE"},
                                                                          {fill::field, "HAS_FIELD"},
                                                                          {fill::shape, "HAS_SHAPE"},
                                                                          {variant::mesh, "IS_MESH"},
                                                                          {variant::point_lights, "HAS_POINT_LIGHTS"}}};
    // GLSL wants the version before everything else, so this header has to lead the source. Bits
    // 24, for instance, add the defines IS_MESH and HAS_POINT_LIGHTS below it.
    std::string header = "#version 300 es\n";
    for (const auto& [bit, name] : names) {
        if ((bits & bit) != 0) {
            header.append("#define ").append(name).push_back('\n');
        }
    }
    return header;
}

} // namespace

Program::Program(const std::string& name, const std::string& vertex_source, const std::string& fragment_source) {
    Message message{};
    // The chain stops at the first failure, so `message` still holds the log of the step that
    // failed.
    _is_valid = attach(_name.get(), GL_VERTEX_SHADER, vertex_source, message) &&
                attach(_name.get(), GL_FRAGMENT_SHADER, fragment_source, message) && link(_name.get(), message);
    if (!_is_valid) {
        log::error("The shader {} does not compile: {}", name, message.data());
        return;
    }
    // glUniform1i() writes to the current program. The units are stored in the program itself, so
    // setting them once is enough.
    glUseProgram(_name.get());
    glUniform1i(location_of("u_picture"), picture_unit);
    glUniform1i(location_of("u_field"), field_unit);
    find_uniforms();
}

void Program::find_uniforms() {
    GLint count = 0;
    glGetProgramiv(_name.get(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name.get(), i, static_cast<GLsizei>(text.size()), nullptr, &size, &type, text.data());
        // use() sets _Time and the names with u_ itself. The rest are looked up in the material by
        // apply(), so a new pass uniform without that prefix would be taken for a material's.
        if (const std::string name = text.data(); !name.starts_with("u_") && name != "_Time") {
            _properties.push_back({name, location_of(name.c_str()), type});
        }
    }
}

int Program::location_of(const char* name) const {
    // GL gives -1 for a uniform that the shader lacks or does not use, and ignores values sent
    // there, so callers need not check.
    return glGetUniformLocation(_name.get(), name);
}

void Program::use(const PassUniforms& pass) const {
    glUseProgram(_name.get());
    glUniformMatrix4fv(location_of("u_to_clip"), 1, GL_FALSE, &pass._to_clip[0].x);
    // At 40 seconds this sends 2, 40, 80 and 120.
    glUniform4f(location_of("_Time"), pass._time / 20.0F, pass._time, pass._time * 2.0F, pass._time * 3.0F);
    glUniform4fv(location_of("u_eye"), 1, &pass._eye.x);
    glUniform3fv(location_of("u_ambient_color"), 1, &pass._ambient_color.x);
    glUniform3fv(location_of("u_light_direction"), 1, &pass._light_direction.x);
    glUniform3fv(location_of("u_light_color"), 1, &pass._light_color.x);
    // Both arrays are sent at full length; the count below tells how many entries matter.
    glUniform4fv(location_of("u_point_lights"), PassUniforms::max_point_lights, &pass._point_lights[0].x);
    glUniform3fv(location_of("u_point_light_colors"), PassUniforms::max_point_lights, &pass._point_light_colors[0].x);
    glUniform1i(location_of("u_point_light_count"), static_cast<GLint>(pass._point_light_count));
}

void Program::apply(const Material& material, GpuTextures& textures) const {
    int unit = first_material_unit;
    for (const Uniform& uniform : _properties) {
        const Vec4 value = material.get_vector(uniform._name);
        switch (uniform._type) {
        case GL_SAMPLER_2D:
            textures.bind(unit, material.get_texture(uniform._name).get(), GpuTextures::Sampling::repeating_picture);
            // The sampler gets the unit just bound, and the next one moves on: two textures take
            // units 2 and 3.
            glUniform1i(uniform._location, unit++);
            break;
        case GL_FLOAT_VEC2:
            glUniform2fv(uniform._location, 1, &value.x);
            break;
        case GL_FLOAT_VEC3:
            glUniform3fv(uniform._location, 1, &value.x);
            break;
        case GL_FLOAT_VEC4:
            glUniform4fv(uniform._location, 1, &value.x);
            break;
        case GL_INT:
            glUniform1i(uniform._location, round_to_int(value.x));
            break;
        default:
            glUniform1f(uniform._location, value.x);
            break;
        }
    }
}

void Programs::begin_frame() {
    _variants.forget_dead();
    _has_compiled_this_frame = false;
}

const Program& Programs::get(const Shader* shader, unsigned variant) {
    const Shader& source = shader != nullptr ? *shader : *_assets.shader("flat");
    std::map<unsigned, Program>& variants = _variants[source];
    if (const auto found = variants.find(variant); found != variants.end()) {
        return found->second;
    }
    const bool is_flat_variant = (variant & ~fill::any) == 0;
    if (shader == nullptr && is_flat_variant && variant != fill::any && _has_compiled_this_frame) {
        return get(nullptr, fill::any);
    }
    _has_compiled_this_frame = true;
    const std::string header = header_of(variant);
    const std::string vertex = header + _assets.shader("vertex")->source();
    // The line directive restarts the numbering, so that errors name lines of the shader's own
    // source and not of the joined text.
    const std::string fragment = header + _assets.shader("prelude")->source() + "#line 1\n" + source.source();
    // A program that failed to compile is stored too, which keeps it from being compiled and
    // logged again at each draw. Further insertions into the map do not move it, so the reference
    // stays good.
    return variants.try_emplace(variant, source.name(), vertex, fragment).first->second;
}

} // namespace tw
