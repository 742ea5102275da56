// Part of every program that is built with the address sanitizer, so that its leak checker reports only our leaks.

/// Keeps the graphics driver loaded. What its globals hold would count as leaks once they were unmapped.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL never shuts the message bus's library down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

/// The checker guesses where a loaded library keeps its thread-local data, and now and then crashes on a bad guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:print_suppressions=0";
}
