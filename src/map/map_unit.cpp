/*
 * Shows one location of the map and keeps its visuals in step with a shared record. After
 * spawning, update_info_ui has to be called when strength or owner changes; selection and the
 * front marker have their own paths. The strength bar and the insignia serve both of these, so
 * they are shown if either asks for them. The marker's animation stops while the object is
 * disabled and is taken up again from a flag when it is enabled.
 */
#include "map/map_unit.h"

#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "map/map_looks.h"
#include "map/records/map_state.h"
#include "map/strength_rules.h"
#include "presentation/appearance/indication_frames.h"
#include "ui/widgets/strength_slider_control.h"
#include "ui/widgets/ui_position_by_world.h"

namespace tw {

namespace {

constexpr int small_insignia = 3;
// Ranks count in fours: rank 7 lights three small insignia and one large one, rank 8 none and two.
constexpr int ranks_per_large_insignia = 4;

constexpr Vec3 target_min_scale{0.01F};
constexpr Seconds target_scale_duration = 1s;
constexpr Seconds target_turn_duration = 3s;

constexpr Vec2 select_effect_size{1.5F};
constexpr Seconds select_effect_duration = 1.2s;
constexpr Seconds title_fade_duration = 0.8s;
constexpr Seconds strength_change_fade_duration = 1s;
constexpr Seconds blink_duration = 2s;

} // namespace

// The template's root must carry a MapUnit. The name is set before the record is moved away.
MapUnit& MapUnit::spawn(const ObjectTemplate& unit_template, Node& holder, std::shared_ptr<UnitData> unit_data,
                        TouchCallback on_touch, const MapLooks& looks) {
    Node& root = unit_template(holder);
    root.set_name(fmt::format("L:{:02}", unit_data->_id));
    MapUnit& unit = *root.get<MapUnit>();
    unit.init(std::move(unit_data), std::move(on_touch), looks);
    return unit;
}

// Keeps a pointer to the looks, which must outlive the location. The rest scales are recorded
// first, before an animation can alter them, as the marker and the pulse return to them later.
void MapUnit::init(std::shared_ptr<UnitData> unit_data, TouchCallback on_touch, const MapLooks& looks) {
    _unit_data = std::move(unit_data);
    _callback_on_mouse_down = std::move(on_touch);
    _looks = &looks;
    _target_default_scale = target().local_scale();
    _sprite_default_scale = _parts._sprite_renderer->node().local_scale();

    node().set_local_position(data()._position);
    _parts._indication_frames->init();
    for (Text* change : {_parts._ui_strength_plus, _parts._ui_strength_minus}) {
        change->set_color(change->color().with_alpha(0.0F));
    }
    update_visual_class();
    update_info_ui();
    selection_show(false);
}

bool MapUnit::is_players() const {
    return unit_owner_is_player(data());
}

const std::shared_ptr<const Sprite>& MapUnit::picture() const {
    return _parts._sprite_renderer->sprite();
}

// Returns the shared record itself, not a copy, after bringing the position and the title's colour
// up to date.
std::shared_ptr<UnitData> MapUnit::write_back() {
    data()._position = node().local_position();
    // The title may be in the middle of fading in.
    data()._title_color = _parts._ui_title->color().with_alpha(data()._title_color.a);
    return _unit_data;
}

void MapUnit::update_visual_class() const {
    const auto group = _looks->_unit_visual_collection.get_visual_group_for_class(data()._class.value_or(""));
    // An unknown class leaves the location without a picture, and MapController then refuses a
    // battle for it.
    _parts._sprite_renderer->set_sprite(group.empty() ? nullptr : group.front()._sprite);
}

void MapUnit::update_info_ui() const {
    const SideLooks& side = _looks->side(is_players());
    _parts._indication_frames->indication_enable(IndicationType::outer, true, side._selection_color);
    _parts._banner->set_active(is_players());
    _parts._ui_title->set_text(data()._name.value_or(""));
    _parts._ui_title->set_color(data()._title_color);
    // A location whose strength can't be touched has its bar left alone, here and in
    // selection_show.
    if (!data()._untouchable_strength) {
        StrengthSliderControl& bar = *_parts._strength_slider_control;
        bar._color_min = side._color_strength_min;
        bar._color_max = side._color_strength_max;
        bar.update(calculate_strength_for_ui(data()._strength_current, data()._strength_considered_max, 0));
    }
}

void MapUnit::strength_show(bool is_show) const {
    _parts._strength_slider_control->show(is_show);
}

// The list must hold the small insignia first. The first three follow the remainder of the rank,
// the rest its quotient; when hidden, the rank counts as 0 and none is lit.
void MapUnit::rank_show(bool is_show) const {
    const int rank = is_show ? data()._rank : 0;
    int index = 0;
    for (Node* insignia : _parts._rank_insignia) {
        insignia->set_active(index < small_insignia ? index < rank % ranks_per_large_insignia
                                                    : index - small_insignia < rank / ranks_per_large_insignia);
        ++index;
    }
}

void MapUnit::selection_show(bool is_select) {
    _parts._ui_title->node().set_active(is_select || is_title_always_shown());
    if (!data()._untouchable_strength) {
        strength_show(is_select || is_target_show());
    }
    // Finishes a pulse that is still running, so that two sequences don't drive the same scale.
    _select_sequence.complete();
    if (is_select) {
        title_fade_in();
        pulse();
    }
    _parts._indication_frames->indication_enable(IndicationType::inner, is_select,
                                                 _looks->side(is_players())._selection_color);
    rank_show(is_select || is_target_show());
}

bool MapUnit::is_title_always_shown() const {
    return data()._is_start || data()._is_end;
}

// Fades up to the alpha in the record, which needn't be 1. An earlier fade is killed first so that
// the two don't compete. A title that is always shown skips this, as it would blink out on
// selection.
void MapUnit::title_fade_in() const {
    if (is_title_always_shown()) {
        return;
    }
    Text& title = *_parts._ui_title;
    tween::kill(title);
    title.set_color(data()._title_color.with_alpha(0.0F));
    tween::fade(title, data()._title_color.a, title_fade_duration).ease(Ease::in_out_sine);
}

// Grows the picture to 1.5 times its rest size in 0.6 s and shrinks it back in another 0.6 s. The
// tweens set the depth scale to 1, so the end restores the recorded scale in full.
void MapUnit::pulse() {
    Node& picture = _parts._sprite_renderer->node();
    const Vec2 rest{_sprite_default_scale};
    const Seconds half = select_effect_duration / 2.0F;
    _select_sequence = tween::sequence(*this);
    _select_sequence.append(tween::scale(picture, {rest * select_effect_size, 1.0F}, half).ease(Ease::out_circ))
        .append(tween::scale(picture, {rest, 1.0F}, half).ease(Ease::out_expo))
        .on_complete([this, &picture] { picture.set_local_scale(_sprite_default_scale); });
}

void MapUnit::blink(Color color) const {
    _parts._indication_frames->indication_blink(IndicationType::inner, true, color, 1, blink_duration);
}

// The sign picks the text and is printed with it: 5 shows as "+5" and -3 as "-3". The callback is
// tied to the end of the fade, about 1 s later.
void MapUnit::visual_update_strength_with_delay(int contribute_strength, Callback callback) const {
    Text& text = contribute_strength < 0 ? *_parts._ui_strength_minus : *_parts._ui_strength_plus;
    text.set_text(fmt::format("{:+}", contribute_strength));
    text.set_color(text.color().with_alpha(1.0F));
    tween::fade(text, 0.0F, strength_change_fade_duration).ease(Ease::in_cubic).on_complete(std::move(callback));
}

void MapUnit::ui_position_by_world_update(UIPositionByWorld& menu_placer) const {
    menu_placer._place_top = _parts._ui_place_top->position();
    menu_placer._place_bottom = _parts._ui_place_bottom->position();
}

Node& MapUnit::target() const {
    return _parts._target_sprite_renderer->node();
}

// A marker already showing in this colour is left as it is, so repeated updates don't restart its
// animation. Another colour makes it grow anew.
void MapUnit::target_show(Color color, std::shared_ptr<Material> material) {
    SpriteRenderer& marker = *_parts._target_sprite_renderer;
    if (_target_is_showing && marker.color() == color) {
        return;
    }
    const auto& pictures = _looks->_targets_sprites_list._sprites_list;
    // Negative means not chosen yet. Once drawn, the picture stays the same through later hiding
    // and showing.
    if (_target_selected_index < 0) {
        _target_selected_index = random().range(0, static_cast<int>(pictures.size()));
    }
    marker.set_color(color);
    marker.set_material(std::move(material));
    marker.set_sprite(pictures.at(_target_selected_index));

    // The marker may still be shrinking from target_hide, whose ending would switch it off again.
    tween::kill(target());
    target().set_local_euler(Vec3{0.0F});
    target().set_local_scale(target_min_scale);
    target().set_active(true);
    _target_is_showing = true;
    rank_show(true);
    // On a disabled object the marker is just prepared, and on_enable starts the animation.
    if (is_active_and_enabled()) {
        target_animate();
    }
}

// The flag drops at once, while the marker stays active until it has shrunk. Further calls find
// the flag cleared and don't start the shrinking over.
void MapUnit::target_hide() {
    if (!std::exchange(_target_is_showing, false)) {
        return;
    }
    tween::kill(target());
    tween::scale(target(), target_min_scale, target_scale_duration).on_complete([this] {
        target().set_active(false);
        rank_show(false);
    });
}

/// Goes on from wherever the marker stood when the map was hidden.
void MapUnit::target_animate() {
    if (target().local_scale() == _target_default_scale) {
        target_spin();
    } else {
        tween::scale(target(), _target_default_scale, target_scale_duration).on_complete([this] { target_spin(); });
    }
}

// Each loop adds a full turn at constant speed, so its end matches its start and no jump shows
// between loops.
void MapUnit::target_spin() const {
    tween::rotate_local(target(), {0.0F, 0.0F, 360.0F}, target_turn_duration, Turn::beyond_360)
        .relative()
        .ease(Ease::linear)
        .loops(forever);
}

void MapUnit::on_enable() {
    if (_target_is_showing) {
        target_animate();
    }
}

// The flag is left set, which is how on_enable knows that there is an animation to resume.
void MapUnit::on_disable() {
    if (_target_is_showing) {
        tween::kill(target());
    }
}

void MapUnit::live_update_timer_reset() {
    _live_update_last_reset = clock().now();
}

Seconds MapUnit::live_update_seconds_since_last_reset() const {
    return clock().now() - _live_update_last_reset;
}

// Not an equality, because battles can raise the strength above the full value.
bool MapUnit::is_strength_maxed_out() const {
    return data()._strength_current >= data()._strength_considered_max;
}

void MapUnit::OnTouchDown() {
    if (_callback_on_mouse_down) {
        _callback_on_mouse_down(*this);
    }
}

} // namespace tw
