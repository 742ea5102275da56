#pragma once

namespace tw {

/// Finds a function in a system library, which is loaded now and stays. Throws std::runtime_error.
[[nodiscard]] void* find_in_library(const char* library, const char* function);

} // namespace tw

/// A function that the library's header declares, typed as it is there. The network libraries are reached this way
/// because linking them would load some thirty others at every start, for games that mostly never go online.
#define TW_LIBRARY_FUNCTION(library, function)                                                                         \
    reinterpret_cast<decltype(&(function))>(::tw::find_in_library(library, #function))
