#pragma once

namespace tw {

class Node;
struct SceneContext;

/// Fills the game window's band for it with the bar of the player's level.
void build_progress_bar(SceneContext& context);
/// Makes the rectangle the player's portrait, which opens the pop-up for the avatar and the nickname.
void build_user_info(SceneContext& context, Node& portrait);

} // namespace tw
