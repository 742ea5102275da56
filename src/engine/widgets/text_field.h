#pragma once

#include "engine/widgets/selectable.h"

#include <string_view>

namespace tw {

class Text;

struct TextFieldDefinition {
    /// Shows what was typed. Its rectangle must fill a parent node, which the field clips and scrolls it in.
    Text* _text = nullptr;
    /// Shown while the field is empty. May be absent.
    Node* _placeholder = nullptr;
    /// In code points; 0 for no limit.
    std::size_t _character_limit = 0;
};

/// One line of UTF-8 that the player edits, with a caret. Markup is off, and control characters and invalid bytes are
/// dropped.
class TextField final : public Selectable {
public:
    explicit TextField(const TextFieldDefinition& definition);

    [[nodiscard]] const std::string& text() const { return _value; }
    void set_text(std::string_view text);
    void set_text_without_notify(std::string_view text);
    [[nodiscard]] std::string caption() const override { return _value; }

    void on_pointer_click(const PointerEvent& event) override;
    bool on_key(Key key) override;
    void on_text(const std::string& text) override;
    void on_focus_changed(bool has_focus) override;

    Signal<const std::string&> _on_value_changed;
    /// On enter, and whenever else the field loses the focus.
    Signal<const std::string&> _on_end_edit;

private:
    void on_update() override;
    void insert(std::string_view text);
    void erase(std::size_t index);
    void move_caret(std::size_t index);
    void notify_if_changed(const std::string& previous);
    void show();

    TextFieldDefinition _definition;
    Image& _caret;
    std::u32string _characters;
    std::string _value;
    std::size_t _caret_index = 0;
    Duration _blink_start{};
};

} // namespace tw
