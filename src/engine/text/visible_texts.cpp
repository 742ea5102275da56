/*
 * Lists the words that can be seen on screen, each with its rectangle in pixels. Texts in the
 * world are projected through the active camera, while those of the canvas come from list_texts()
 * with their rectangles ready. Both go through one filter, which strips icons and drops whatever
 * is then empty or wholly off screen.
 */
#include "engine/text/visible_texts.h"

#include "engine/render/camera.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/utf8.h"
#include "engine/widgets/control_list.h"

#include <glm/common.hpp>

namespace tw {
namespace {

std::string without_icons(std::string_view text) {
    std::u32string code_points = utf8::decode(text);
    std::erase_if(code_points, is_icon);
    const std::size_t first = code_points.find_first_not_of(U' ');
    if (first == std::u32string::npos) {
        return {};
    }
    // Trims the spaces that an icon leaves at the ends, but keeps those between words. For "  Play
    // " the first is 2 and the last 5, which makes a length of 4.
    return utf8::encode(code_points.substr(first, code_points.find_last_not_of(U' ') + 1 - first));
}

/// Empty for a text behind the camera.
Rect screen_rect_of(const Text& text, const Camera& camera) {
    const Rect world = text.world_bounds();
    const float depth = text.node().position().z;
    const Vec3 first = camera.world_to_screen({world._min, depth});
    const Vec3 second = camera.world_to_screen({world.max(), depth});
    if (first.z <= 0.0F || second.z <= 0.0F) {
        return {};
    }
    // The projection may swap the corners, so they are sorted into a minimum and a positive size.
    return {Vec2{glm::min(first, second)}, Vec2{glm::abs(second - first)}};
}

const Camera* active_camera(const Scene& scene) {
    for (const Camera* camera : scene.root().get_all_in_children<Camera>()) {
        if (camera->is_active_and_enabled()) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace

std::vector<VisibleText> list_visible_texts(Scene& scene) {
    std::vector<VisibleText> texts;
    const Rect screen{._size = Vec2{scene.screen()._size}};
    const auto add = [&](std::string_view text, const Rect& rect) {
        // A text that is partly on screen keeps its whole rectangle, unclipped.
        if (std::string words = without_icons(text); !words.empty() && !rect.intersection(screen).is_empty()) {
            texts.push_back({std::move(words), rect});
        }
    };

    // Without an active camera no text of the world is listed.
    if (const Camera* camera = active_camera(scene)) {
        for (const Text* text : scene.root().get_all_in_children<Text>()) {
            const bool is_in_world = text->node().get_in_parents<Overlay>() == nullptr;
            if (is_in_world && text->is_active_and_enabled() && text->color().a > 0.0F) {
                add(text->plain_text(), screen_rect_of(*text, *camera));
            }
        }
    }
    for (const ListedText& text : list_texts(scene)) {
        add(text._text, text._rect);
    }
    return texts;
}

} // namespace tw
