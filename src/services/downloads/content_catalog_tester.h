#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace tw {

class AudioClip;
class ContentCatalog;

/// For trying a catalog out: put it in a scene, and it fetches one song when the scene starts.
class ContentCatalogTester final : public Component {
public:
    ContentCatalogTester(ContentCatalog& catalog, std::string asset_reference)
        : _catalog(catalog), assetReference(std::move(asset_reference)) {}

    /// Null until the song has arrived.
    std::shared_ptr<const AudioClip> contentClip;

private:
    void on_start() override { start_routine(load_clip()); }
    Routine load_clip();

    ContentCatalog& _catalog;
    std::string assetReference;
};

} // namespace tw
