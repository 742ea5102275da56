#pragma once

namespace tw {

class BoardText;
class Node;
struct SceneContext;

/// The page above a crossword, as a child of the board's node. Null in a game that tells no story.
[[nodiscard]] BoardText* build_story_text(SceneContext& context, Node& board);

} // namespace tw
