#pragma once

#include <sys/resource.h>

#include <filesystem>

namespace tw {

/// While it lives, every write of this process fails after the first few bytes of a file.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit _limit_before{};
    void (*_handler_before)(int);
};

/// While it lives, nothing in the folder can be made, renamed or removed. The superuser is held to that as well, on
/// this thread and on those that it starts meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

private:
    std::filesystem::path _folder;
};

} // namespace tw
