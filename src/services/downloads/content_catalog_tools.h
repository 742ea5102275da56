#pragma once

#include "engine/scene/routine.h"
#include "platform/catalog/content_catalog.h"

#include <vector>

namespace tw {

class AudioClip;
struct Sprite;

/// A catalog's operations as routines and assets. What a routine takes by reference must outlive it, as the locals of
/// a routine that waits for it do.
namespace ContentCatalogTools {

/// Loads the list of keys.
Routine init(ContentCatalog& catalog, bool& is_success);
[[nodiscard]] bool is_valid_reference(const ContentCatalog& catalog, const std::string& reference);
/// False for an invalid reference.
[[nodiscard]] bool is_downloaded_from_google(const ContentCatalog& catalog, const std::string& reference);
Routine pre_download(ContentCatalog& catalog, std::string reference, bool& is_success);
/// One after another; a failure does not keep the rest from their turn.
Routine pre_download(ContentCatalog& catalog, std::vector<std::string> references, bool& is_success);

/// Null for what is not on the device, or is not of that kind.
[[nodiscard]] std::shared_ptr<const AudioClip> asset_load_song(const ContentCatalog& catalog, const std::string& key);
[[nodiscard]] std::shared_ptr<const Sprite> asset_load_picture(const ContentCatalog& catalog, const std::string& key);

} // namespace ContentCatalogTools

} // namespace tw
