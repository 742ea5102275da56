/*
 * Makes the page that shows a story with the crossword: a dark panel, its text, a collider and the
 * BoardText that works with them, on one node. A link touched in the text goes to
 * highlight_word_by_link(), which connects the story to the words on the board.
 */
#include "app/story/story_builder.h"

#include "app/looks/sort_orders.h"
#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "board/feedback/word_highlight.h"
#include "board/story/board_text.h"
#include "core/features/features.h"
#include "engine/physics/box_collider.h"
#include "engine/render/shape_renderer.h"
#include "engine/text/text.h"
#include "ui/widgets/link_watcher_on_text.h"

namespace tw {

namespace {

constexpr const char* word_style = "story_word";
constexpr float page_opacity = 0.94F;
constexpr float word_dilate = 0.015F;

} // namespace

BoardText* build_story_text(SceneContext& context, Node& board) {
    Components& components = context._components;
    if (!components._features->is_support(Feature::feature_pellamy)) {
        return nullptr;
    }
    // BoardText refers to this style by name alone, so it is registered before the page is built.
    context._scene.system<TextStyles>().add(word_style, {._face_dilate = word_dilate});

    // The words wear the light colours of their tiles, so the page is dark.
    const Palette palette = Kit{context}.palette();
    // Starts inactive, so that no empty page covers the board before there is a story to show.
    Node& node = board.create_child("Story", false);
    auto& page =
        node.add<ShapeRenderer>(RoundedRect{._color = palette._ink.with_alpha(page_opacity)}, sort_orders::backdrop);
    auto& text = node.add<Text>("", TextFormat{}, palette._paper);
    // The board's control is looked up when a link is touched, not now, so it may be set after
    // this call.
    node.add<LinkWatcherOnText>(components, text)._on_link_touched.connect([&components](const std::string& link) {
        highlight_word_by_link(*components._board_objects_control, link);
    });
    // The collider is added while the definition is being filled, so the parts are on the node
    // before BoardText is constructed with them.
    return &node.add<BoardText>(components, BoardTextDefinition{._text_for_board = text,
                                                                ._text_box_collider = node.add<BoxCollider>(),
                                                                ._page = page,
                                                                ._font_to_use = std::string{fonts::quicksand_bold},
                                                                ._material = word_style});
}

} // namespace tw
