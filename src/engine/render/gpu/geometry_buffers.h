#pragma once

#include "engine/render/gpu/gl_name.h"
#include "engine/render/gpu/gpu_cache.h"
#include "engine/render/mesh.h"

namespace tw {

struct Frame;
struct Piece;

/// The triangles on the graphics card: meshes for as long as they live, and the present frame's flat ones.
class GeometryBuffers {
public:
    GeometryBuffers();

    void forget_dead() { _meshes.forget_dead(); }
    void upload(const Frame& frame);
    /// One draw call for a piece of the frame that was uploaded last.
    void draw(const Piece& piece);
    /// One draw call that covers clip space, with `v_uv` running from 0 to 1.
    void draw_screen() const;

private:
    struct Buffers {
        GlName _layout{GlName::Kind::vertex_array};
        GlName _vertices{GlName::Kind::buffer};
        GlName _indices{GlName::Kind::buffer};
        bool _is_filled = false;

        void bind() const;
    };

    static void fill(Buffers& buffers, const Mesh& mesh);
    void draw_mesh(const Piece& piece);

    GpuCache<Mesh, Buffers> _meshes;
    Buffers _flat;
    Buffers _screen;
    GlName _instances{GlName::Kind::buffer};
};

} // namespace tw
