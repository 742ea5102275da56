/*
 * Makes disk writes fail on demand, through a file size limit or through folder permissions, and
 * undoes this on destruction.
 */
#include "support/disk_faults.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t room_in_bytes = 100;

/// Switches the superuser's right to write anywhere. Other users never have it.
void set_overriding_permissions(bool is_on) {
    __user_cap_header_struct this_thread{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    syscall(SYS_capget, &this_thread, rights.data());
    constexpr unsigned right = 1U << CAP_DAC_OVERRIDE;
    // The right can be raised again only if it is still in the permitted set, which is left as it
    // was.
    rights[0].effective = (rights[0].effective & ~right) | (is_on ? rights[0].permitted & right : 0U);
    syscall(SYS_capset, &this_thread, rights.data());
}

} // namespace

// The signal would end the process in place of failing the write.
FullDisk::FullDisk() : _handler_before(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit_before);
    // Only the soft limit drops; with the hard one kept, the destructor can raise it again without
    // privileges.
    const rlimit limit{room_in_bytes, _limit_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    // The limit goes first, since a write past it would raise the signal under the old handler.
    setrlimit(RLIMIT_FSIZE, &_limit_before);
    std::signal(SIGXFSZ, _handler_before);
}

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
    fs::permissions(_folder, fs::perms::owner_write, fs::perm_options::remove);
    set_overriding_permissions(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    set_overriding_permissions(true);
    // A throw from a destructor would end the process, so an error is dropped here.
    std::error_code ignored;
    fs::permissions(_folder, fs::perms::owner_write, fs::perm_options::add, ignored);
}

} // namespace tw
