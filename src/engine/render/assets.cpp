/*
 * Turns names into shared textures, sprites, shaders and materials, and keeps what it made in one
 * map per kind, so that a repeated name yields the same object. Requests nest: a sprite asks for
 * its texture, and a material for its shader and pictures, through the same caches. The root
 * element of an SVG can also set a sprite's border, pivot and scale, and a shader's includes are
 * pasted into its source before the Shader is made.
 */
#include "engine/render/assets.h"

#include "engine/data.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/svg_header.h"
#include "engine/scene/scene.h"

#include <sstream>

namespace tw {
namespace {

// The entry is added only after `make` returns, so a load that throws leaves nothing behind and
// the next request tries again.
template <class Cache, class Make>
auto cached(Cache& cache, std::string_view name, const Make& make) {
    const auto found = cache.find(name);
    return found != cache.end() ? found->second : cache.emplace(name, make()).first->second;
}

void read_placement(Sprite& sprite, const std::filesystem::path& file) {
    const std::string document = read_content_file(file);
    const auto read = [&](std::string_view attribute, float* values, std::size_t count) {
        const std::vector<float> numbers = svg_root_numbers(document, attribute);
        // The count is checked before the copy, which writes through a bare pointer. An empty
        // result passes and leaves the sprite's own value as it was.
        if (!numbers.empty() && numbers.size() != count) {
            throw ContentError(file.string() + ": " + std::string{attribute} + ": expected " + std::to_string(count) +
                               " numbers");
        }
        std::copy(numbers.begin(), numbers.end(), values);
    };
    read("data-border", &sprite._border.x, 4);
    read("data-pivot", &sprite._pivot.x, 2);
    read("data-pixels-per-unit", &sprite._pixels_per_unit, 1);
}

std::string read_shader_source(const ContentFolders& content, const std::string& file_name, int depth) {
    constexpr int max_depth = 8;
    constexpr std::string_view directive = "#include \"";
    const std::filesystem::path file = content.require("shaders/" + file_name);
    // The first file has depth 0, so includes may nest eight deep, and a file at depth 9 throws.
    // Without this a circle would recurse without end.
    if (depth > max_depth) {
        throw ContentError(file.string() + ": expected includes that do not go round in a circle");
    }
    std::istringstream lines{read_content_file(file)};
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        // Only a directive at the very start of a line counts; an indented one stays in the source
        // as it is.
        if (line.starts_with(directive)) {
            // From `#include "a.glsl" // x` this keeps `a.glsl" // x`, and the cut at the quote
            // below leaves `a.glsl`.
            const std::string rest = line.substr(directive.size());
            line = read_shader_source(content, rest.substr(0, rest.find('"')), depth + 1);
        }
        source.append(line).push_back('\n');
    }
    return source;
}

/// A material's number or vector: one to four numbers, and zeros for the rest.
Vec4 read_property(const Data& data) {
    // A lone number is treated as a list of one, so 0.6 becomes (0.6, 0, 0, 0) and [1, 0] becomes
    // (1, 0, 0, 0).
    const std::vector<float> numbers = data.is_list() ? data.as_list<float>() : std::vector{data.as<float>()};
    if (numbers.size() > 4) {
        data.fail("at most four numbers");
    }
    Vec4 vector{0.0F};
    std::copy(numbers.begin(), numbers.end(), &vector.x);
    return vector;
}

} // namespace

std::shared_ptr<Texture> Assets::texture(std::string_view name) {
    return cached(_textures, name, [&] { return Texture::load(_content.require(name)); });
}

std::shared_ptr<const Sprite> Assets::sprite(std::string_view name) {
    return cached(_sprites, name, [&] {
        // Going through texture() lets the sprite share its picture with whoever asks for the
        // texture by name.
        auto sprite = std::make_shared<Sprite>(Sprite{texture(name)});
        if (name.ends_with(".svg")) {
            read_placement(*sprite, _content.require(name));
        }
        return sprite;
    });
}

std::shared_ptr<const Shader> Assets::shader(std::string_view name) {
    return cached(_shaders, name, [&] {
        const std::string file_name = std::string{name} + ".glsl";
        return std::make_shared<Shader>(file_name, read_shader_source(_content, file_name, 0));
    });
}

std::shared_ptr<Material> Assets::material(std::string_view name) {
    return cached(_materials, name, [&] {
        return make_material(Data::load(_content.require("materials/" + std::string{name} + ".json")));
    });
}

std::shared_ptr<Material> Assets::make_material(const Data& data) {
    auto material = std::make_shared<Material>(data.has("shader") ? shader(data["shader"].as<std::string>()) : nullptr);
    if (data.has("blend")) {
        material->set_blend(data["blend"].as_one_of<Blend>(
            {{"opaque", Blend::opaque}, {"alpha", Blend::alpha}, {"additive", Blend::additive}}));
    }
    if (data.has("animated")) {
        material->set_animated(data["animated"].as_one_of<PictureChange>(
            {{"ambient", PictureChange::ambient}, {"foreground", PictureChange::foreground}}));
    }
    // These four are set even when their keys are absent, whereas a missing blend or animation
    // keeps what the Material starts with.
    material->set_glow(data.get("glow", 0.0F));
    material->set_two_sided(data.get("two_sided", false));
    material->set_depth_tested(data.get("depth_tested", true));
    material->set_as_opaque_as_picture(data.get("as_opaque_as_picture", false));
    if (!data.has("properties")) {
        return material;
    }
    for (const auto& [name, value] : data["properties"].members()) {
        if (!value.is_string()) {
            // What is not a string must be numbers. A string is a colour if it starts with '#',
            // and otherwise the name of a picture.
            material->set_vector(name, read_property(value));
        } else if (const auto text = value.as<std::string>(); text.starts_with('#')) {
            material->set_color(name, value.as<Color>());
        } else {
            material->set_texture(name, texture(text));
        }
    }
    return material;
}

} // namespace tw
