#pragma once

#include "core/input/touchable_object.h"
#include "engine/color.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace tw {

class IndicationFrames;
class Material;
class SpriteRenderer;
class StrengthSliderControl;
class Text;
class UIPositionByWorld;
struct MapLooks;
struct Sprite;
struct UnitData;

/// The parts of a location's object, all below its node.
struct MapUnitParts {
    SpriteRenderer* _sprite_renderer = nullptr;
    /// The inner frame shows the selection and the outer one the owner.
    IndicationFrames* _indication_frames = nullptr;
    /// Flies over the player's locations, so that colour is not all that tells the sides apart.
    Node* _banner = nullptr;
    Text* _ui_title = nullptr;
    Text* _ui_strength_plus = nullptr;
    Text* _ui_strength_minus = nullptr;
    /// Starts inactive.
    SpriteRenderer* _target_sprite_renderer = nullptr;
    StrengthSliderControl* _strength_slider_control = nullptr;
    /// Three marks that count one rank each, then two that count four.
    std::vector<Node*> _rank_insignia;
    /// Where the action menu may stand.
    Node* _ui_place_top = nullptr;
    Node* _ui_place_bottom = nullptr;
};

/// One location on the map: its picture, title, strength bar, insignia, marker and frames. It shows a record that
/// it shares with the saved state.
class MapUnit final : public Component, public TouchableObject {
public:
    using TouchCallback = std::function<void(MapUnit&)>;

    explicit MapUnit(MapUnitParts parts) : _parts(std::move(parts)) {}

    /// The looks must outlive the location.
    static MapUnit& spawn(const ObjectTemplate& unit_template, Node& holder, std::shared_ptr<UnitData> unit_data,
                          TouchCallback on_touch, const MapLooks& looks);
    void despawn() const { node().destroy(); }

    [[nodiscard]] UnitData& data() const { return *_unit_data; }
    [[nodiscard]] bool is_players() const;
    [[nodiscard]] const MapUnitParts& parts() const { return _parts; }
    /// Null when its class has none.
    [[nodiscard]] const std::shared_ptr<const Sprite>& picture() const;
    /// Puts the object's position and title colour into its record, and answers that.
    std::shared_ptr<UnitData> write_back();

    void update_visual_class() const;
    /// Shows the owner, the title and the strength as the record has them.
    void update_info_ui() const;
    void strength_show(bool is_show) const;
    void rank_show(bool is_show) const;
    void selection_show(bool is_select);
    /// One slow blink of the selection's frame.
    void blink(Color color) const;
    /// Shows the change as a fading number, then calls back.
    void visual_update_strength_with_delay(int contribute_strength, Callback callback) const;
    void ui_position_by_world_update(UIPositionByWorld& menu_placer) const;

    void target_show(Color color, std::shared_ptr<Material> material);
    void target_hide();
    /// A marker that is still shrinking away counts as hidden.
    [[nodiscard]] bool is_target_show() const { return _target_is_showing; }

    void live_update_timer_reset();
    /// Negative after the clock was set back.
    [[nodiscard]] Seconds live_update_seconds_since_last_reset() const;
    [[nodiscard]] bool is_strength_maxed_out() const;

    void OnTouchDown() override;
    void OnTouchUp() override {}
    [[nodiscard]] bool is_blocking_input() const override { return true; }

private:
    void on_enable() override;
    void on_disable() override;

    void init(std::shared_ptr<UnitData> unit_data, TouchCallback on_touch, const MapLooks& looks);
    [[nodiscard]] bool is_title_always_shown() const;
    void title_fade_in() const;
    void pulse();
    [[nodiscard]] Node& target() const;
    void target_animate();
    void target_spin() const;

    MapUnitParts _parts;
    std::shared_ptr<UnitData> _unit_data;
    TouchCallback _callback_on_mouse_down;
    const MapLooks* _looks = nullptr;
    Vec3 _sprite_default_scale{1.0F};
    Vec3 _target_default_scale{1.0F};
    Sequence _select_sequence;
    DateTime _live_update_last_reset;
    int _target_selected_index = -1;
    bool _target_is_showing = false;
};

} // namespace tw
