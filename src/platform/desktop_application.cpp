/*
 * Collects facts about the user and the machine once, at construction, with fallbacks for the
 * language and the model. Links are first compared with the installed games: a match starts this
 * same executable again with the game's name as its argument, and any other link goes to SDL.
 * Failures to open or start something are logged and not thrown.
 */
#include "platform/desktop_application.h"

#include "engine/log.h"
#include "platform/game_link.h"
#include "platform/user_folders.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>

namespace tw {
namespace {

std::string user_language() {
    // SDL hands over the list in one allocation, freed with SDL_free. Only the first locale, the
    // most preferred, is looked at.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string language = locales && locales->language != nullptr ? locales->language : "";
    // No locale, or a language code of three letters, gives "en".
    return language.size() == 2 ? language : "en";
}

std::string operating_system() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string device_model() {
    std::string model;
    // If the file cannot be read, the model stays empty and becomes "PC".
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

/// In a process and a session of its own, so that it outlives this game.
void start_game(std::string name) {
    std::error_code ignored;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", ignored).string();
    // The arguments must be writable and end with a null pointer, so they point into the local
    // strings, which live until the spawn returns.
    const std::array<char*, 3> arguments{program.data(), name.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    // The error comes back as the result and not in errno.
    const int error = posix_spawn(&child, program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        log::warning("DesktopApplication, could not start {}: {}", name, std::strerror(error));
        return;
    }
    // Someone must wait for the child, or it would stay a zombie after it ends. A detached thread
    // does so without holding up this game.
    std::thread{[child] { waitpid(child, nullptr, 0); }}.detach();
}

} // namespace

DesktopApplication::DesktopApplication(std::string_view game_name, std::string product_name)
    : _info{._product_name = std::move(product_name),
            ._version = std::string{application_version()},
            ._language = user_language(),
            ._operating_system = operating_system(),
            ._device_model = device_model(),
            ._data_folder = xdg_folder("XDG_DATA_HOME", ".local/share") / "tilewright" / game_name,
            ._cache_folder = xdg_folder("XDG_CACHE_HOME", ".cache") / "tilewright" / game_name} {}

void DesktopApplication::open_link(const std::string& link) {
    // An empty link that matches no game is ignored without a warning.
    if (const std::optional<std::string> game = installed_game_of(link)) {
        start_game(*game);
    } else if (!link.empty() && SDL_OpenURL(link.c_str()) != 0) {
        log::warning("DesktopApplication, could not open a link: {}", SDL_GetError());
    }
}

std::string_view application_version() {
    return TILEWRIGHT_VERSION;
}

} // namespace tw
