/*
 * Feeds the same bytes to the download list parser and to the promotions parser, and checks what
 * they accept. Refusing input with a ContentError is a valid outcome; another exception escapes
 * and counts as a failure.
 */
#include "engine/content.h"
#include "fuzz/targets/targets.h"
#include "platform/catalog/catalog_list.h"
#include "services/promotion/promotional_info.h"

#include <cmath>

namespace tw::fuzz {
namespace {

void read_as_content_list(std::string_view bytes) {
    const std::filesystem::path folder = "/cache/downloads";
    for (const auto& [key, entry] : parse_catalog_list(bytes, folder)) {
        expect(entry._file.lexically_normal().parent_path() == folder && entry._file.filename() != catalog_list_name,
               "content to have a file of its own in the folder");
        // A key like "../x" normalises to /cache/x, which differs from the plain joined text.
        expect((folder / key).lexically_normal().string() == folder.string() + "/" + key &&
                   key.find_first_of("?#%:\\ ") == std::string::npos,
               "a key that leads to no other address");
        expect(entry._size > 0 && !entry._is_on_device, "content that is yet to be downloaded");
    }
}

void read_as_promotions(std::string_view bytes) {
    const PromotionalInfosCollection promotions = parse_promotions(bytes);
    for (const PromotionalInfo& promotion : promotions) {
        expect(std::isfinite(promotion._appearance_weight), "a finite weight");
    }
    const std::string written = to_json(promotions);
    // Compares two written texts, not the input, which may be spaced or ordered differently.
    expect(to_json(parse_promotions(written)) == written, "promotions to read back as they were written");
}

} // namespace

void catalog(std::string_view bytes) {
    // The try is inside the loop, so that a refusal by one reader does not skip the other.
    for (const auto read : {read_as_content_list, read_as_promotions}) {
        try {
            read(bytes);
        } catch (const ContentError&) {
            // Refused.
        }
    }
}

} // namespace tw::fuzz
