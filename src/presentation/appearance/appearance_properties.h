#pragma once

#include "engine/color.h"
#include "engine/math.h"
#include "presentation/appearance/mesh_types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace tw {

class Material;
class Mesh;
struct Sprite;
enum class BoosterType;

/// The cross-section of the frame, in cells.
struct RailShape {
    /// A border cell has room for 0.5.
    float _width = 0.0F;
    float _bevel = 0.0F;
};

struct AppearanceTileMeshes {
    std::shared_ptr<const Mesh> _tile_full;
    std::shared_ptr<const Mesh> _tile_half;
    std::shared_ptr<const Mesh> _tile_quarter;
    RailShape _rail;

    [[nodiscard]] const std::shared_ptr<const Mesh>& get_current_tile_mesh_by_type(TileMeshType mesh_type) const;
};

/// The "tile colour": that of the border. The other tiles take theirs from the palettes.
struct AppearanceTileMaterial {
    std::shared_ptr<Material> _border;
};

struct AppearanceDiceMeshes {
    std::shared_ptr<const Mesh> _dice_blank;
    std::shared_ptr<const Mesh> _dice_regular;
    std::shared_ptr<const Mesh> _dice_sevens;
    std::shared_ptr<const Mesh> _dice_special;

    [[nodiscard]] const std::shared_ptr<const Mesh>& get_current_dice_mesh_by_type(DiceMeshType mesh_type) const;
};

struct AppearanceDiceDots {
    std::shared_ptr<Material> _material;
    float _bloom = 0.0F;
};

struct AppearanceTextColor {
    Color _color;
};

struct AppearanceTextFont {
    /// One of `fonts`.
    std::string _text_font;
};

struct AppearanceFace {
    std::shared_ptr<const Sprite> _face;
};

struct AppearanceText {
    std::string _text;
};

/// A group style: the member at a tile's look identifier gives the tile its face picture or its text.
struct AppearanceGroup {
    using Member = std::variant<AppearanceFace, AppearanceText>;

    std::vector<Member> _members;

    /// Null when the member at that index is of the other kind, or there is none.
    [[nodiscard]] const AppearanceFace* face_at(int index) const;
    [[nodiscard]] const AppearanceText* text_at(int index) const;
};

/// A surface: an atlas of equal cells, of which each tile material shows one.
struct AppearanceTexture {
    std::shared_ptr<const Sprite> _texture;
    /// Cells across and down.
    IVec2 _element_parts{0};
    Color _blend_color;
};

/// The overlay that marks immovable tiles. The spawn pair is for dice that stand on a spawn cell.
struct AppearanceImmovableTexture {
    std::shared_ptr<const Sprite> _sprite;
    std::shared_ptr<const Sprite> _sprite_spawn;
    Color _regular_color;
    Color _spawn_color;
    Vec2 _speed_direction{0.0F};
    Vec2 _tiling{1.0F};
};

/// How one booster tile looks. The vectors are local to the tile.
struct BoosterPhysicalData {
    BoosterType _booster_type{};
    std::shared_ptr<const Mesh> _mesh;
    std::vector<std::shared_ptr<Material>> _materials;
    Vec3 _position{0.0F};
    /// Euler angles.
    Vec3 _rotation{0.0F};
    Vec3 _scale{1.0F};
    Vec3 _collider_center{0.0F};
    Vec3 _collider_size{1.0F};
};

struct AppearanceBoostersMeshes {
    std::vector<BoosterPhysicalData> _booster_physical_data_list;

    /// Null when the booster has no look of its own.
    [[nodiscard]] const BoosterPhysicalData* get_booster_physical_data_by_type(BoosterType booster_type) const;
};

/// A theme: at most one record of each kind.
class AppearancePropertiesForTile {
public:
    /// Replaces the record of the same kind.
    template <class Record>
    void add(Record record) {
        std::get<std::optional<Record>>(_records) = std::move(record);
    }

    /// Null when the theme has none of that kind.
    template <class Record>
    [[nodiscard]] const Record* find_if_can() const {
        const auto& record = std::get<std::optional<Record>>(_records);
        return record ? &*record : nullptr;
    }

private:
    template <class... Records>
    using Slots = std::tuple<std::optional<Records>...>;

    Slots<AppearanceTileMeshes, AppearanceTileMaterial, AppearanceDiceMeshes, AppearanceDiceDots, AppearanceTextColor,
          AppearanceTextFont, AppearanceGroup, AppearanceTexture, AppearanceImmovableTexture, AppearanceBoostersMeshes,
          AppearanceFace, AppearanceText>
        _records;
};

/// One entry of a settings dropdown. Its meshes are made only when it is chosen.
struct AppearanceOption {
    std::string _name;
    /// Puts the option's record into a theme.
    std::function<void(AppearancePropertiesForTile&)> _add_to;
    /// A small square picture of the option; null where the name says all.
    std::shared_ptr<const Sprite> _picture;
    Color _picture_color = colors::white;
};

} // namespace tw
