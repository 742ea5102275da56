/*
 * Edits a line as code points, so that the caret index counts characters and not bytes. Typing,
 * keys and set_text() change _characters or _caret_index and end in show(), which derives the
 * UTF-8 _value, the displayed text, the caret and the sideways scroll from them. Callers that
 * notify copy _value first and compare it afterwards, so an edit without effect sends no signal.
 */
#include "engine/widgets/text_field.h"

#include "engine/text/text.h"
#include "engine/utf8.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"

#include <algorithm>

namespace tw {
namespace {

constexpr float caret_width = 4.0F;
constexpr float caret_height_in_ems = 1.1F;
constexpr Duration blink_interval = 530ms;

bool is_typeable(char32_t character) {
    const bool is_control = character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
    return !is_control && character != utf8::replacement;
}

} // namespace

TextField::TextField(const TextFieldDefinition& definition)
    : _definition(definition),
      _caret(create_image(definition._text->node(), "caret", {}, Shape{._radius = Shape::round})) {
    // The text and its parent node must exist. The caret is a child of the text, so it moves along
    // when show() shifts the line.
    Text& text = *definition._text;
    text.set_markup(false);
    text.set_wrapping(false);
    text.set_auto_size(false);
    text.set_alignment(TextAlign::left);
    text.node().parent()->add<ClipRect>();
    _caret.set_enabled(false);
    show();
}

void TextField::set_text(std::string_view text) {
    const std::string previous = _value;
    set_text_without_notify(text);
    notify_if_changed(previous);
}

void TextField::set_text_without_notify(std::string_view text) {
    _characters.clear();
    _caret_index = 0;
    insert(text);
}

void TextField::on_pointer_click(const PointerEvent& event) {
    if (is_usable()) {
        const Text& text = *_definition._text;
        // Gaining the focus puts the caret at the end and can shift the line, so the index is
        // found before select() and applied after it.
        const std::size_t index =
            text.caret_index_at(Vec2{text.node().inverse_transform_point({event._position, 0.0F})});
        select();
        move_caret(index);
    }
}

bool TextField::on_key(Key key) {
    const std::string previous = _value;
    // Stops at 0, where subtracting from the unsigned index would wrap round: 3 gives 2, and 0
    // gives 0.
    const std::size_t before_caret = std::max<std::size_t>(_caret_index, 1) - 1;
    switch (key) {
    case Key::backspace:
        if (_caret_index > 0) {
            erase(before_caret);
        }
        break;
    case Key::forward_delete:
        // At the end of the text the index equals the length, which std::u32string::erase accepts
        // and removes nothing.
        erase(_caret_index);
        break;
    case Key::left:
        move_caret(before_caret);
        break;
    case Key::right:
        move_caret(_caret_index + 1);
        break;
    case Key::home:
        move_caret(0);
        break;
    case Key::end:
        move_caret(_characters.size());
        break;
    case Key::enter:
    case Key::escape:
    case Key::back:
        scene().system<EventSystem>().set_selected(nullptr);
        return true;
    }
    notify_if_changed(previous);
    return true;
}

void TextField::on_text(const std::string& text) {
    const std::string previous = _value;
    insert(text);
    notify_if_changed(previous);
}

void TextField::on_focus_changed(bool has_focus) {
    Selectable::on_focus_changed(has_focus);
    scene().system<Input>().set_text_receiver(has_focus ? this : nullptr);
    _caret.set_enabled(has_focus);
    move_caret(has_focus ? _characters.size() : 0);
    if (!has_focus) {
        // Passes a copy, so a handler that changes the field does not alter the argument while it
        // is in use.
        _on_end_edit.emit(std::string{_value});
    }
}

void TextField::on_update() {
    Selectable::on_update();
    if (is_selected()) {
        // The whole number of intervals is even while lit: 400 ms gives 0, and 700 ms gives 1,
        // which is dark. Every show() restarts the count, so the caret stays visible while typing.
        const bool is_lit = (scene().time() - _blink_start) / blink_interval % 2 == 0;
        const Text& text = *_definition._text;
        _caret.set_color(is_lit ? text.color() * text.style()._face_color : colors::clear);
    }
}

void TextField::insert(std::string_view text) {
    const std::size_t limit = _definition._character_limit;
    for (const char32_t character : utf8::decode(text)) {
        // Characters past the limit are dropped one by one: with a limit of 5, adding "xyz" after
        // "abc" leaves "abcxy".
        if (is_typeable(character) && (limit == 0 || _characters.size() < limit)) {
            _characters.insert(_caret_index++, 1, character);
        }
    }
    show();
}

void TextField::erase(std::size_t index) {
    _characters.erase(index, 1);
    move_caret(index);
}

void TextField::move_caret(std::size_t index) {
    _caret_index = std::min(index, _characters.size());
    show();
}

void TextField::notify_if_changed(const std::string& previous) {
    if (_value != previous) {
        _on_value_changed.emit(std::string{_value});
    }
}

void TextField::show() {
    _value = utf8::encode(_characters);
    _blink_start = scene().time();
    Text& text = *_definition._text;
    text.set_text(_value);
    if (_definition._placeholder != nullptr) {
        _definition._placeholder->set_active(_value.empty());
    }

    const Vec2 caret = text.caret_position(_caret_index);
    const Vec2 caret_size{caret_width, text.font_size() * caret_height_in_ems};
    _caret.rect().occupy({caret - Vec2{0.0F, caret_size.y * 0.5F}, caret_size});
    RectTransform& line = rect_of(text.node());
    // A caret at x 310 with the right edge at 300 shifts the line left by 310 + 4 - 300 = 14.
    // Without the focus the line returns to its beginning.
    const float overflow = is_selected() ? std::max(caret.x + caret_width - line.rect().max().x, 0.0F) : 0.0F;
    line.set_anchored_position({-overflow, line.anchored_position().y});
}

} // namespace tw
