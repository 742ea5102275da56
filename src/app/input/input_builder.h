#pragma once

namespace tw {

struct SceneContext;

/// The touch dispatcher, the back key and the screen metrics. Needs the main camera.
void build_input(SceneContext& context);
/// Lies on top of whatever the canvas holds by then.
void build_frame_rate_overlay(SceneContext& context);

} // namespace tw
