#pragma once

#include "engine/random.h"
#include "engine/render/drawable.h"
#include "engine/render/particle_definition.h"

#include <optional>

namespace tw {

/// Emits and moves particles, which face the camera. It plays from the start whenever it is enabled, and draws
/// from a generator of its own, so effects never change what the game draws.
class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(ParticleDefinition definition);

    /// Changes hold for the particles that are yet to be born.
    [[nodiscard]] ParticleDefinition& definition() { return _definition; }
    [[nodiscard]] const ParticleDefinition& definition() const { return _definition; }
    void set_start_color(Color color) { _definition._colors = {color}; }

    /// Starts emitting anew; living particles stay.
    void play();
    /// Ends the emission; living particles run their course.
    void stop() { _is_emitting = false; }
    void clear();
    /// Whether it still emits or has particles.
    [[nodiscard]] bool is_alive() const { return _is_emitting || !_particles.empty(); }
    [[nodiscard]] std::size_t particle_count() const { return _particles.size(); }

    void draw(DrawList& list) override;

private:
    struct Particle {
        Vec3 _position;
        Vec3 _velocity;
        Color _color;
        float _age;
        float _lifetime;
        float _size;
        float _rotation;
        float _spin;
        float _tumble;
        float _phase;
    };

    void on_enable() override;
    void on_disable() override;
    void on_update() override;

    void advance(float seconds);
    void emit_due(float seconds);
    void emit(Vec3 origin_shift);
    void place(Particle& particle);
    [[nodiscard]] Color draw_color();
    [[nodiscard]] float draw_in(ParticleRange range) { return _random.range(range._min, range._max); }
    [[nodiscard]] Mat4 particle_transform(const Particle& particle, Quat facing) const;

    ParticleDefinition _definition;
    Random _random;
    std::vector<Particle> _particles;
    bool _is_emitting = false;
    bool _is_burst_due = false;
    /// Since the start of this run; negative during the delay.
    float _time = 0.0F;
    /// The fraction of a particle that is left over from earlier frames.
    float _owed = 0.0F;
    std::optional<Vec3> _last_position;
};

} // namespace tw
