#pragma once

#include "engine/scene/node.h"

#include <vector>

namespace tw {

class ButtonsBar;
struct Components;

enum class TopButtonsType { _classic, _minimalistic_on_two_sides };

/// One of a window's alternative sets of top buttons.
struct TopButtonsData {
    TopButtonsType _type = TopButtonsType::_classic;
    /// May be null.
    Node* _top_buttons_game_object = nullptr;
    /// Whatever else shows only with this set.
    std::vector<Node*> _supported_game_objects_list;
};

/// What all window controllers share: the registry and the buttons along the top.
class UIWindow : public Component {
public:
    explicit UIWindow(Components& components) : _components(components) {}

    /// Shows the sets of that type and hides the others.
    void top_buttons_change(TopButtonsType type);
    /// These three look at the first set of that type, and answer null without one.
    [[nodiscard]] const TopButtonsData* top_buttons_data_get(TopButtonsType type) const;
    [[nodiscard]] Node* top_buttons_get(TopButtonsType type) const;
    [[nodiscard]] const std::vector<Node*>* supported_game_objects_list_get(TopButtonsType type) const;

    /// The set's first supported object that carries a `Supported`.
    template <class Supported>
    [[nodiscard]] Node* supported_game_object_get_by_type(TopButtonsType type) const {
        if (const std::vector<Node*>* objects = supported_game_objects_list_get(type)) {
            for (Node* object : *objects) {
                if (object->get<Supported>() != nullptr) {
                    return object;
                }
            }
        }
        return nullptr;
    }

    std::vector<TopButtonsData> _top_buttons_data_list;
    /// Null in a window without a top bar.
    ButtonsBar* _buttons_bar = nullptr;

protected:
    /// What every button's handler does first.
    void play_click() const;

    Components& _components;
};

} // namespace tw
