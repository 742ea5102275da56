/*
 * Finds single entries in a theme's records: mesh lookups fall back to the full tile or the
 * regular die, while group and booster lookups give null when nothing fits. The results point into
 * the records themselves, so they must not be kept after a record is replaced or destroyed.
 */
#include "presentation/appearance/appearance_properties.h"

#include <algorithm>
#include <utility>

namespace tw {
namespace {

template <class Kind>
const Kind* member_at(const std::vector<AppearanceGroup::Member>& members, int index) {
    // The index is signed and the size is not, so cmp_less compares them by value. With three
    // members, both -1 and 3 give null.
    const bool is_listed = index >= 0 && std::cmp_less(index, members.size());
    return is_listed ? std::get_if<Kind>(&members[static_cast<std::size_t>(index)]) : nullptr;
}

} // namespace

const std::shared_ptr<const Mesh>& AppearanceTileMeshes::get_current_tile_mesh_by_type(TileMeshType mesh_type) const {
    switch (mesh_type) {
    case TileMeshType::Quarter:
        return _tile_quarter;
    case TileMeshType::Half:
        return _tile_half;
    // Takes in the full tile and any value without a case above.
    default:
        return _tile_full;
    }
}

const std::shared_ptr<const Mesh>& AppearanceDiceMeshes::get_current_dice_mesh_by_type(DiceMeshType mesh_type) const {
    switch (mesh_type) {
    case DiceMeshType::Blank:
        return _dice_blank;
    case DiceMeshType::Sevens:
        return _dice_sevens;
    case DiceMeshType::Special:
        return _dice_special;
    default:
        return _dice_regular;
    }
}

const AppearanceFace* AppearanceGroup::face_at(int index) const {
    return member_at<AppearanceFace>(_members, index);
}

const AppearanceText* AppearanceGroup::text_at(int index) const {
    return member_at<AppearanceText>(_members, index);
}

// When a type is listed twice, the first entry wins.
const BoosterPhysicalData* AppearanceBoostersMeshes::get_booster_physical_data_by_type(BoosterType booster_type) const {
    const auto found =
        std::ranges::find(_booster_physical_data_list, booster_type, &BoosterPhysicalData::_booster_type);
    return found == _booster_physical_data_list.end() ? nullptr : &*found;
}

} // namespace tw
