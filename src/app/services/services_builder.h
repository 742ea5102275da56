#pragma once

#include <memory>

namespace tw {

class Node;
class SongDownloads;
struct SceneContext;
struct ServiceSettings;

/// The reminders, the rating prompt, sharing and the promotion board. Comes after build_windows().
void build_services(SceneContext& context);
/// For the music player. Null in a game that has no address to get songs from.
[[nodiscard]] std::shared_ptr<SongDownloads> build_song_downloads(SceneContext& context);
/// The contact service, with its card on the settings' page. The card hides when it would lead nowhere.
void build_contact_card(SceneContext& context, Node& page);

// The steps of build_services().
void build_rating_prompt(SceneContext& context, const ServiceSettings& settings);
void build_promotion_board(SceneContext& context, const ServiceSettings& settings);
void build_sharing(SceneContext& context);

} // namespace tw
