#pragma once

#include "engine/math.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class GameSession;
class Scene;

/// What a player can see of a running game. Positions are pixels from the top left, as in a screenshot.
struct DriverState {
    struct Control {
        std::string _id;
        std::string _text;
        Rect _rect;
        bool _is_enabled = true;
    };
    struct Label {
        std::string _text;
        Rect _rect;
    };
    struct Level {
        int _mode = 0;
        int _id = 0;
        bool _is_won = false;
        bool _is_preview = false;
        int _touches = 0;
        int _points = 0;
        int _result = 0;
    };
    struct Cell {
        std::string _text;
        Vec2 _at{0.0F};
    };
    struct Board {
        /// Rows of cells, frame included.
        std::vector<std::vector<Cell>> _cells;
        /// The outside row, or the drawer.
        std::vector<Cell> _outside;
    };
    struct Location {
        int _id = 0;
        std::string _owner;
        float _strength = 0.0F;
        Vec2 _at{0.0F};
    };
    /// In world units.
    struct Cube {
        Vec3 _position{0.0F};
        Vec3 _bottom_right{0.0F};
        std::vector<Vec3> _platforms;
        std::vector<Vec3> _loot;
        Vec3 _target{0.0F};
    };
    struct Live {
        std::size_t _objects = 0;
        std::size_t _tweens = 0;
        std::size_t _routines = 0;
    };

    std::string _window;
    std::vector<std::string> _popups;
    std::vector<Control> _controls;
    std::vector<Label> _texts;
    std::optional<Level> _level;
    std::optional<Board> _board;
    std::optional<std::vector<Location>> _map;
    std::optional<Cube> _cube;
    std::vector<std::string> _opened;
    Live _live;
    int _errors = 0;

    /// Null when no such control is on screen.
    [[nodiscard]] const Control* find_control(std::string_view id) const;
    /// Whether some text on screen contains `part`.
    [[nodiscard]] bool shows_text(std::string_view part) const;
};

/// Everything but `_opened` and `_errors`, which the scene does not know.
[[nodiscard]] DriverState observe(GameSession& session);

/// The scene counts screen pixels from the bottom left, and a screenshot from the top left. This turns either into
/// the other.
[[nodiscard]] Vec2 flip_vertically(const Scene& scene, Vec2 position);

} // namespace tw
