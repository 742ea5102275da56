/*
 * Hashes bytes with OpenSSL's SHA256, looked up in the shared library, and writes each byte as two
 * digits, 64 in all.
 */
#include "platform/catalog/digest.h"

#include "platform/catalog/shared_library.h"

#include <fmt/core.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace tw {

std::string sha256_of(std::string_view bytes) {
    // Static, so the lookup is done once and later calls reuse the function.
    static const auto sha256 = TW_LIBRARY_FUNCTION("libcrypto.so.3", SHA256);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (sha256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data()) == nullptr) {
        throw std::runtime_error("no digest could be made");
    }
    std::string text;
    for (const unsigned char byte : digest) {
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

} // namespace tw
