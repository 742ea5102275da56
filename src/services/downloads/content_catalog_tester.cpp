/*
 * Loads the catalog, downloads one song if that worked, then asks for the clip in either case,
 * which may leave contentClip null.
 */
#include "services/downloads/content_catalog_tester.h"

#include "services/downloads/content_catalog_tools.h"

namespace tw {

Routine ContentCatalogTester::load_clip() {
    bool is_success = false;
    co_await ContentCatalogTools::init(_catalog, is_success);
    if (is_success) {
        co_await ContentCatalogTools::pre_download(_catalog, assetReference, is_success);
    }
    contentClip = ContentCatalogTools::asset_load_song(_catalog, assetReference);
}

} // namespace tw
