/*
 * Loads a library at run time and looks up one function in it by name; a failure of either step
 * throws the same error.
 */
#include "platform/catalog/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace tw {

void* find_in_library(const char* library, const char* function) {
    // The handle is never closed, which keeps the returned pointer valid.
    void* const handle = dlopen(library, RTLD_NOW);
    void* const found = handle != nullptr ? dlsym(handle, function) : nullptr;
    if (found == nullptr) {
        throw std::runtime_error(std::string{library} + " is missing, or has no " + function);
    }
    return found;
}

} // namespace tw
