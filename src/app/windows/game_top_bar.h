#pragma once

namespace tw {

class Node;
class UIControllerGame;
struct SceneContext;

/// The game window's buttons and, between them, its metrics: on a solid bar, or floating in a game that asks for
/// minimal top buttons. All of it lies in the band that the board leaves free.
void build_game_top_bar(SceneContext& context, UIControllerGame& game);
void build_game_metrics(SceneContext& context, UIControllerGame& game, Node& parent, bool is_floating);

} // namespace tw
