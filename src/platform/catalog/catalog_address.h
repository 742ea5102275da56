#pragma once

#include <string_view>

namespace tw {

/// Whether a catalog, or an entry beside it, may be fetched from this address. A catalog vouches for its entries with
/// their digests, so it must come over https; plain http is taken only from this machine (127.0.0.0/8, localhost and
/// [::1]), where nobody stands between. The address needs a path, from which its entries' addresses are made.
[[nodiscard]] bool is_trusted_catalog_address(std::string_view address);

} // namespace tw
