/*
 * Creates and deletes OpenGL objects, looking up the pair of GL functions by kind both times, so
 * that the destructor always matches the constructor.
 */
#include "engine/render/gpu/gl_name.h"

#include <GLES3/gl3.h>

namespace tw {
namespace {

struct Lifecycle {
    void (*_create)(GLsizei, GLuint*);
    void (*_destroy)(GLsizei, const GLuint*);
};

Lifecycle lifecycle_of(GlName::Kind kind) {
    switch (kind) {
    case GlName::Kind::buffer:
        return {glGenBuffers, glDeleteBuffers};
    case GlName::Kind::vertex_array:
        return {glGenVertexArrays, glDeleteVertexArrays};
    case GlName::Kind::texture:
        return {glGenTextures, glDeleteTextures};
    case GlName::Kind::sampler:
        return {glGenSamplers, glDeleteSamplers};
    case GlName::Kind::framebuffer:
        return {glGenFramebuffers, glDeleteFramebuffers};
    case GlName::Kind::renderbuffer:
        return {glGenRenderbuffers, glDeleteRenderbuffers};
    case GlName::Kind::program:
        break;
    }
    // Programs are made singly and returned by value, so these give them the shape of the other
    // pairs. They ignore the count, which is always 1 here.
    return {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
            [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }};
}

} // namespace

GlName::GlName(Kind kind) : _kind(kind) {
    lifecycle_of(_kind)._create(1, &_name);
}

GlName::~GlName() {
    // A name that was moved from holds 0 and owns nothing.
    if (_name != 0) {
        lifecycle_of(_kind)._destroy(1, &_name);
    }
}

} // namespace tw
