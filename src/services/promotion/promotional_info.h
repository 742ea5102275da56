#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct Sprite;

/// One game that the menu may promote.
struct PromotionalInfo {
    std::vector<std::string> _image_keys;
    /// Those of the keys that could be loaded.
    std::vector<std::shared_ptr<const Sprite>> _images;
    std::vector<std::string> _messages;
    std::string _link;
    /// Its chance of being shown, against the others' weights.
    float _appearance_weight = 0.0F;
};

using PromotionalInfosCollection = std::vector<PromotionalInfo>;

/// Throws ContentError. The images are keys of the same catalog:
///
///     {"promotional_infos": [{"images": ["a.png"], "messages": ["Try it!"], "link": "https://...", "weight": 1}]}
[[nodiscard]] PromotionalInfosCollection parse_promotions(std::string_view text);
[[nodiscard]] std::string to_json(const PromotionalInfosCollection& collection);

} // namespace tw
