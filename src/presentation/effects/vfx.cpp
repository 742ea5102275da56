/*
 * Listens for board events and spawns matching effects. init() sorts the configured effects by
 * kind and subscribes to each event type; an event then leads through generate_effect(), which
 * picks one effect and the number of copies, to spawn(), which sets up each copy before activating
 * it. Some emitters are finally fitted to the screen instead of the event's position.
 */
#include "presentation/effects/vfx.h"

#include "core/components.h"
#include "core/input/screen_info.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "presentation/camera/camera_control.h"
#include "presentation/sound/audio_effects.h"

namespace tw {

VFX::VFX(Components& components, std::vector<VFXExternalData> external_effects_data)
    : _components(components), _external_effects_data(std::move(external_effects_data)) {}

template <class Event>
void VFX::show_on(VFXExternal kind, std::optional<SoundEffectName> sound) {
    // The sound plays once an event, however many copies appear, and even if no effect is
    // configured for the kind.
    hub().subscribe<Event>(*this, [this, kind, sound](const Event& event) {
        generate_effect(kind, event);
        if (sound) {
            _components._audio_effects->audio_effect_play_in_default_channel(*sound, false);
        }
    });
}

// Meant to run once: a second call would list each effect twice and subscribe again.
void VFX::init() {
    for (const VFXExternalData& data : _external_effects_data) {
        _effects_map_by_name[data._vfx_external].push_back(data);
    }
    show_on<EventTileTouched>(VFXExternal::Explosion);
    show_on<EventTileEndMoving>(VFXExternal::Smoke);
    show_on<EventTileDestroy>(VFXExternal::Destroy);
    show_on<EventWin>(VFXExternal::Confetti);
    show_on<EventStop>(VFXExternal::Stop, SoundEffectName::CanNotTouch);
    show_on<EventRisingText>(VFXExternal::RisingText);
    show_on<EventRockets>(VFXExternal::Rockets, SoundEffectName::RocketFlying);
    show_on<EventBomb>(VFXExternal::Bomb, SoundEffectName::Explosion);
    show_on<EventHammer>(VFXExternal::Hammer, SoundEffectName::Thunder);
    show_on<EventAppear>(VFXExternal::Appear);
    show_on<EventMoving>(VFXExternal::Moving);
}

void VFX::generate_effect(VFXExternal kind, const AnyVFXEvent& event) {
    // Looking up a kind without effects adds an empty list for it, which the next check turns into
    // no effect at all.
    const std::vector<VFXExternalData>& choices = _effects_map_by_name[kind];
    if (choices.empty()) {
        return;
    }
    const VFXExternalData& data =
        choices[static_cast<std::size_t>(random().range(0, static_cast<int>(choices.size())))];
    const std::size_t positions = common_part(event)._positions.size();
    // Five positions give five copies, or one for a single event; no positions give none in either
    // case.
    const std::size_t copies = data._is_single_event ? std::min<std::size_t>(positions, 1) : positions;
    for (std::size_t index = 0; index < copies; ++index) {
        spawn(data, event, index);
    }
}

void VFX::spawn(const VFXExternalData& data, const AnyVFXEvent& event, std::size_t index) {
    const VFXEvent& common = common_part(event);
    // There has to be a colour for each copy, as at() throws when the list is shorter. The
    // position needs no such check, since `index` is below their count.
    const Color color = common._color.at(index);
    const Vec3 position = common._positions[index] + effects_position_offset;

    Node& copy = data._effect_template(common._parent_transform ? *common._parent_transform : node());
    copy.set_position(position);
    copy.set_euler(data._default_rotation);
    if (auto* control = copy.get<VFXParticleControl>()) {
        // This comes before set_active(), because components that awake with the copy, such as
        // TextRisingControl, read the event from the control.
        control->init(common._duration, color, data, event);
    }
    if (auto* emitter = copy.get<ParticleSystem>()) {
        // An event without a duration leaves the emitter with the times of its template.
        if (common._duration > 0s) {
            emitter->definition()._duration = common._duration;
            // Equal bounds make each particle live exactly as long as the event lasts.
            emitter->definition()._lifetime = {common._duration.count(), common._duration.count()};
        }
        if (data._match_to_screen_size || data._match_position_to_screen) {
            match_to_screen(*emitter, data, position.z);
        }
    }
    copy.set_active(true);
}

void VFX::match_to_screen(ParticleSystem& emitter, const VFXExternalData& data, float z) const {
    const ScreenInfo& screen = *_components._screen_info;
    // The board's distance from the screen turns the effect's z into a depth, so the point found
    // keeps to that depth while x and y come from the viewport.
    const float depth = z + screen.get_default_screen_distance_from_board_in_z_axis();
    const Vec3 point = screen.get_screen_view_in_world({data._match_position_to_screen_view, depth});
    if (data._match_to_screen_size) {
        const float distance = _components._camera_control->get_distance_from_camera(point);
        emitter.definition()._shape_scale = {screen.get_screen_size_in_world_units(distance) * 0.5F, 1.0F};
    }
    // These replace the position and default rotation that spawn() has set, and turn the emitter
    // the way the camera is turned.
    emitter.node().set_position(point);
    emitter.node().set_rotation(_components._main_camera->node().rotation());
}

} // namespace tw
