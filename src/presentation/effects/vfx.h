#pragma once

#include "presentation/effects/vfx_external_data.h"
#include "presentation/effects/vfx_particle_control.h"

#include <map>
#include <optional>
#include <vector>

namespace tw {

class ParticleSystem;
enum class SoundEffectName;
struct Components;

/// Turns the hub's records of what happens on the board into short effects. Each removes itself when it is over.
class VFX final : public Component {
public:
    /// Brings effects in front of the board.
    static constexpr Vec3 effects_position_offset{0.0F, 0.0F, -0.9F};

    VFX(Components& components, std::vector<VFXExternalData> external_effects_data);

    void init();
    /// Spawns one of that kind's effects, drawn at random, at each of the event's positions.
    void generate_effect(VFXExternal kind, const AnyVFXEvent& event);

private:
    template <class Event>
    void show_on(VFXExternal kind, std::optional<SoundEffectName> sound = std::nullopt);
    void spawn(const VFXExternalData& data, const AnyVFXEvent& event, std::size_t index);
    void match_to_screen(ParticleSystem& emitter, const VFXExternalData& data, float z) const;

    Components& _components;
    std::vector<VFXExternalData> _external_effects_data;
    std::map<VFXExternal, std::vector<VFXExternalData>> _effects_map_by_name;
};

} // namespace tw
