#pragma once

#include "engine/render/gpu/gl_name.h"
#include "engine/render/gpu/gpu_cache.h"
#include "engine/render/gpu/picture_cache.h"
#include "engine/render/texture.h"

#include <future>

namespace tw {

/// Decodes and uploads textures when they are first needed.
class GpuTextures {
public:
    enum class Sampling { picture, repeating_picture, without_mipmaps };

    /// Drawn SVG pictures are kept in `picture_cache` for the next run, unless it is empty.
    explicit GpuTextures(std::filesystem::path picture_cache = {});

    void forget_dead() { _uploads.forget_dead(); }
    /// Starts decoding on another thread what bind() will need, so that a frame's new pictures are made side by side.
    void prepare(const Texture* texture, float scale);
    /// Null binds plain white. An SVG is drawn anew when `scale`, the screen pixels for each of its own, outgrows it.
    void bind(int unit, Texture* texture, Sampling sampling, float scale = 1.0F);
    /// For a texture that is drawn into.
    void bind_name(int unit, unsigned name) const;

private:
    struct Upload {
        GlName _name{GlName::Kind::texture};
        /// The greatest scale that it serves; below 0 before the first upload.
        float _scale = -1.0F;
        std::size_t _writes_seen = 0;
        /// Valid from prepare() until the upload.
        std::future<std::vector<Bitmap>> _levels;
    };

    static void upload_picture(Texture& texture, Upload& upload);
    static void upload_field(const Texture& texture, Upload& upload);

    /// Shared with the threads that draw pictures, which may outlive this.
    std::shared_ptr<const PictureCache> _picture_cache;
    GpuCache<Texture, Upload> _uploads;
    std::shared_ptr<Texture> _white;
    GlName _picture_sampler{GlName::Kind::sampler};
    GlName _repeating_sampler{GlName::Kind::sampler};
    GlName _plain_sampler{GlName::Kind::sampler};
};

} // namespace tw
