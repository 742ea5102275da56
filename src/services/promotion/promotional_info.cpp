/*
 * Converts promotions from and to the JSON of the catalog. Both directions must use the same four
 * keys, because what BundledCatalog writes with to_json is read back by parse_promotions.
 */
#include "services/promotion/promotional_info.h"

#include "engine/data.h"

#include <nlohmann/json.hpp>

namespace tw {
namespace {

// A missing key gives an empty list, and empty entries are dropped: "" and "Try it!" leave one
// text.
std::vector<std::string> texts_of(const Data& promotion, std::string_view key) {
    std::vector<std::string> texts;
    if (promotion.has(key)) {
        texts = promotion[key].as_list<std::string>();
    }
    std::erase(texts, "");
    return texts;
}

} // namespace

PromotionalInfosCollection parse_promotions(std::string_view text) {
    PromotionalInfosCollection collection;
    for (const Data& promotion : Data::parse(text, "promotions")["promotional_infos"].items()) {
        collection.push_back({._image_keys = texts_of(promotion, "images"),
                              ._messages = texts_of(promotion, "messages"),
                              ._link = promotion.get<std::string>("link", ""),
                              ._appearance_weight = promotion.get("weight", 0.0F)});
    }
    return collection;
}

std::string to_json(const PromotionalInfosCollection& collection) {
    nlohmann::json list = nlohmann::json::array();
    for (const PromotionalInfo& promotion : collection) {
        // The loaded pictures are left out, as only their keys can be stored. Texts must be valid
        // UTF-8, or dump throws.
        list.push_back({{"images", promotion._image_keys},
                        {"messages", promotion._messages},
                        {"link", promotion._link},
                        {"weight", promotion._appearance_weight}});
    }
    return nlohmann::json{{"promotional_infos", list}}.dump();
}

} // namespace tw
