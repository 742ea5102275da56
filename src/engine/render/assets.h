#pragma once

#include "engine/content.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

class Data;
class Material;
class Shader;
class Texture;
struct Sprite;

/// The pictures, shaders and materials of the content folders, each read once and shared. Asking is cheap and
/// needs no GL context: decoding and compiling wait for the first drawing. Missing or bad files throw ContentError.
class Assets {
public:
    explicit Assets(ContentFolders content) : _content(std::move(content)) {}

    [[nodiscard]] const ContentFolders& content() const { return _content; }

    /// By its name in the content folders: "art/logo.svg". An SVG must state its width and height or a viewBox; it
    /// may hold shapes, paths, strokes, opacity and gradients, but no text, filters, masks, clips or `use`.
    [[nodiscard]] std::shared_ptr<Texture> texture(std::string_view name);
    /// The texture of that name as a sprite. The root element of an SVG may give the sprite's other fields:
    /// data-border="left bottom right top", data-pixels-per-unit="256", data-pivot="0.5 0".
    [[nodiscard]] std::shared_ptr<const Sprite> sprite(std::string_view name);
    /// shaders/<name>.glsl. Lines of the form `#include "other.glsl"` take in other files of that folder.
    [[nodiscard]] std::shared_ptr<const Shader> shader(std::string_view name);
    /// materials/<name>.json, as make_material() reads it. Clone it before changing it.
    [[nodiscard]] std::shared_ptr<Material> material(std::string_view name);

    /// A new material. Every key may be left out:
    ///
    ///     {"shader": "lit", "blend": "opaque" | "alpha" | "additive", "glow": 0.5, "two_sided": false,
    ///      "depth_tested": true, "as_opaque_as_picture": false, "animated": "ambient" | "foreground",
    ///      "properties": {"Smoothness": 0.6, "ColorBase": "#RRGGBB", "Speed": [1, 0], "Texture01": "art/a.svg"}}
    [[nodiscard]] std::shared_ptr<Material> make_material(const Data& data);

private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    ContentFolders _content;
    Cache<Texture> _textures;
    Cache<const Sprite> _sprites;
    Cache<const Shader> _shaders;
    Cache<Material> _materials;
};

} // namespace tw
