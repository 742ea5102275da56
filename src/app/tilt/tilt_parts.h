#pragma once

namespace tw {

class GameplayTiltwise;
class LevelControl;
class LevelResultManager;
class Node;
class TiltLooks;
struct LevelLayout;
struct SceneContext;

/// Inactive. It looks at the camera as that stands now.
Node& build_cube(const SceneContext& context, const TiltLooks& looks, Node& parent);
/// Inactive.
LevelControl& build_tilt_level(const TiltLooks& looks, const LevelLayout& layout, Node& parent);
LevelResultManager& build_tilt_results(SceneContext& context);
/// Inactive.
Node& build_tilt_tutorial(SceneContext& context, GameplayTiltwise& gameplay);

} // namespace tw
