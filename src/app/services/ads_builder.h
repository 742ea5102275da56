#pragma once

namespace tw {

struct SceneContext;

/// The ad policy, its driver and the card that stands in for a video. It comes after every window, since the card
/// covers them all.
void build_ads(SceneContext& context);

} // namespace tw
