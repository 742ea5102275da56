/*
 * Keeps vertex data in OpenGL buffers and issues the draw calls for a frame's pieces. Flat
 * triangles and mesh instances are replaced by each upload(), which must come before draw(), since
 * pieces hold offsets into them. A mesh is stored when it is first drawn and then reused. Vertex
 * arrays remember the attribute layouts, so a flat or full-screen draw binds just one of them.
 */
#include "engine/render/gpu/geometry_buffers.h"

#include "engine/render/frame.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace tw {
namespace {

/// As shaders/vertex.glsl has them. The transform takes four.
enum Attribute : GLuint { position, uv, color, normal, border_color, outline, style, tint, transform };

/// GL takes offsets into buffers as pointers.
const void* as_pointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

// The attribute remembers the buffer that is bound to GL_ARRAY_BUFFER at this call, so the right
// one must be bound before. Types other than float are normalized: a byte of 255 reaches the
// shader as 1.0.
template <class Vertex>
void describe(GLuint attribute, GLint count, std::size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), as_pointer(offset));
}

template <class Values>
void store(GLenum target, const Values& values, GLenum usage) {
    // sizeof does not evaluate values[0], so an empty container is fine and leaves a store of no
    // bytes.
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(values[0])), values.data(), usage);
}

void describe_flat_vertex() {
    describe<FlatVertex>(position, 3, offsetof(FlatVertex, _position));
    describe<FlatVertex>(uv, 2, offsetof(FlatVertex, _uv));
    describe<FlatVertex>(color, 4, offsetof(FlatVertex, _color), GL_UNSIGNED_BYTE);
    describe<FlatVertex>(border_color, 4, offsetof(FlatVertex, _border_color), GL_UNSIGNED_BYTE);
    describe<FlatVertex>(outline, 4, offsetof(FlatVertex, _outline));
    describe<FlatVertex>(style, 2, offsetof(FlatVertex, _style));
}

} // namespace

void GeometryBuffers::Buffers::bind() const {
    // Comes first because the index buffer's binding is kept in the bound vertex array; otherwise
    // it would land in the one bound before.
    glBindVertexArray(_layout.get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.get());
}

GeometryBuffers::GeometryBuffers() {
    _flat.bind();
    describe_flat_vertex();

    const auto corner = [](float u, float v) { return FlatVertex{{u * 2.0F - 1.0F, v * 2.0F - 1.0F, 0.0F}, {u, v}}; };
    _screen.bind();
    describe_flat_vertex();
    // One triangle with corners (-1, -1), (-1, 3) and (3, -1) covers the whole clip square. Its uv
    // runs to 2 at the far corners, and so to 1 at the edge of the screen.
    store(GL_ARRAY_BUFFER, std::array{corner(0.0F, 0.0F), corner(0.0F, 2.0F), corner(2.0F, 0.0F)}, GL_STATIC_DRAW);
}

void GeometryBuffers::upload(const Frame& frame) {
    _flat.bind();
    store(GL_ARRAY_BUFFER, frame._vertices, GL_STREAM_DRAW);
    store(GL_ELEMENT_ARRAY_BUFFER, frame._indices, GL_STREAM_DRAW);
    // The flat layout is still bound but unharmed: its attributes keep the vertex buffer they were
    // described with.
    glBindBuffer(GL_ARRAY_BUFFER, _instances.get());
    store(GL_ARRAY_BUFFER, frame._instances, GL_STREAM_DRAW);
}

void GeometryBuffers::draw(const Piece& piece) {
    if (piece.is_mesh()) {
        draw_mesh(piece);
        return;
    }
    glBindVertexArray(_flat._layout.get());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(piece._count), GL_UNSIGNED_INT,
                   as_pointer(piece._first * sizeof(std::uint32_t)));
}

void GeometryBuffers::draw_screen() const {
    glBindVertexArray(_screen._layout.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Writes to whatever is bound, so the caller binds `buffers` first. Submeshes are laid end to end
// in one index buffer, which lets draw_mesh() draw neighbouring ones as a single range.
void GeometryBuffers::fill(Buffers& buffers, const Mesh& mesh) {
    Mesh::Indices indices;
    for (const Mesh::Indices& submesh : mesh.submeshes()) {
        indices.insert(indices.end(), submesh.begin(), submesh.end());
    }
    store(GL_ARRAY_BUFFER, mesh.vertices(), GL_STATIC_DRAW);
    store(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
    describe<MeshVertex>(position, 3, offsetof(MeshVertex, _position));
    describe<MeshVertex>(normal, 3, offsetof(MeshVertex, _normal));
    describe<MeshVertex>(uv, 2, offsetof(MeshVertex, _uv));
    describe<MeshVertex>(color, 4, offsetof(MeshVertex, _color));
    // The tint at 7 and the transform's columns at 8 to 11 advance once for each instance, not for
    // each vertex. The vertex array keeps this, so once is enough.
    for (GLuint attribute = tint; attribute < transform + 4; ++attribute) {
        glVertexAttribDivisor(attribute, 1);
    }
    buffers._is_filled = true;
}

void GeometryBuffers::draw_mesh(const Piece& piece) {
    const MeshPart& part = piece._part;
    Buffers& buffers = _meshes[*part._mesh];
    buffers.bind();
    if (!buffers._is_filled) {
        fill(buffers, *part._mesh);
    }

    // OpenGL ES 3.0 cannot start at an instance, so the attributes are moved there.
    glBindBuffer(GL_ARRAY_BUFFER, _instances.get());
    const std::size_t start = piece._first * sizeof(MeshInstance);
    describe<MeshInstance>(tint, 4, start + offsetof(MeshInstance, _tint));
    for (GLuint column = 0; column < 4; ++column) {
        describe<MeshInstance>(transform + column, 4,
                               start + offsetof(MeshInstance, _transform) + column * sizeof(Vec4));
    }

    // Indices before the part are skipped and those within it counted: with submeshes of 6, 9 and
    // 12 indices, a part of two from the second on gives first = 6 and count = 21.
    std::size_t first = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < part._first_submesh + part._submesh_count; ++i) {
        (i < part._first_submesh ? first : count) += part._mesh->submeshes()[i].size();
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            as_pointer(first * sizeof(std::uint32_t)), static_cast<GLsizei>(piece._count));
}

} // namespace tw
