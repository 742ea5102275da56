/*
 * Hands each libFuzzer input to the one target that TILEWRIGHT_FUZZ_TARGET names at build time,
 * with log output discarded.
 */
#include "engine/log.h"
#include "fuzz/targets/targets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    tw::log::set_sink([](tw::log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes have no closing zero; only size bounds them.
    tw::fuzz::TILEWRIGHT_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
