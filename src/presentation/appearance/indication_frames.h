#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"
#include "presentation/appearance/indication_type.h"

#include <memory>

namespace tw {

class Material;
class SpriteRenderer;

/// The inner and the outer frame of a tile, a background cell or a map location. A frame shows a selection, stays lit
/// or blinks: by tweens or, once init() has found a blinking material, by its shader alone.
class IndicationFrames final : public Component {
public:
    /// The frames lie on this node's children. `material_blinking` may be null.
    IndicationFrames(SpriteRenderer& inner_frame, SpriteRenderer& outer_frame,
                     std::shared_ptr<const Material> material_blinking);

    void init();
    /// Frames that are not allowed ignore every request, a selection too.
    void init(bool is_allow_indications);
    /// Puts both frames just in front of a face that lies `face_z` toward the camera.
    void position(float face_z);

    void indication_enable(IndicationType indication_type, bool is_enable, Color color);
    /// `blink_times` fades of `duration` each; -1 blinks without end. One without end fades to no less than the
    /// `faintest` share of its strength, where its shader can hold it there; one that ends fades out.
    void indication_blink(IndicationType indication_type, bool is_enable, Color color_to_blink, int blink_times,
                          Seconds duration, float faintest = 0.0F);
    void indication_blink_multiple(IndicationType indication_type, Color color_to_blink);
    void selection_enable(bool is_enable);
    /// One slow blink of the outer frame.
    void blink_color(Color color_to_blink);
    void tween_kill_any(bool is_complete);

    [[nodiscard]] SpriteRenderer& get_indication_sprite_renderer(IndicationType indication_type) const;

private:
    struct Blinking {
        bool _is_on = false;
        Seconds _seconds{};
        int _counter = 0;
        bool _is_lit_afterwards = false;
        float _faintest = 0.0F;
    };

    void blinking_material_set(SpriteRenderer& frame, const Blinking& blinking);

    SpriteRenderer& _inner_frame;
    SpriteRenderer& _outer_frame;
    std::shared_ptr<const Material> _material_blinking;
    bool _use_blinking_material = false;
    bool _is_allow_indications = true;
};

} // namespace tw
