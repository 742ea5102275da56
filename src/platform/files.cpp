/*
 * Reads, replaces and sets aside whole files. OpenFile wraps a POSIX descriptor and turns failed
 * calls into exceptions. A replacement is written to a temporary file beside the target, flushed,
 * and only then renamed over it, so a reader finds the old bytes or the new ones. Temporary names
 * carry the process number, which lets a later call recognise and remove those of processes that
 * have ended.
 */
#include "platform/files.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <system_error>
#include <utility>

namespace tw {

namespace {

namespace fs = std::filesystem;

/// An open file, whose every failure throws with the file's name.
class OpenFile {
public:
    OpenFile(fs::path path, int flags) : _path(std::move(path)) {
        constexpr mode_t readable_by_all = 0644;
        // O_CLOEXEC keeps the descriptor out of programs that the game starts. The mode matters
        // only when the file is created.
        _descriptor = retry([&] { return ::open(_path.c_str(), flags | O_CLOEXEC, readable_by_all); });
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
    }

    [[nodiscard]] std::string read_all() const {
        std::string bytes;
        std::array<char, 16384> chunk{};
        // A read of zero bytes is the end of the file and ends the loop; a short read merely goes
        // round again.
        while (const ssize_t size = retry([&] { return ::read(_descriptor, chunk.data(), chunk.size()); })) {
            bytes.append(chunk.data(), size);
        }
        return bytes;
    }

    void write_all(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One write may take only part of the bytes, so the loop goes on with the rest.
            bytes.remove_prefix(retry([&] { return ::write(_descriptor, bytes.data(), bytes.size()); }));
        }
    }

    /// Some file systems report a failed write only here.
    void flush_and_close() {
        retry([&] { return ::fsync(_descriptor); });
        // The descriptor is forgotten before the result is looked at, so the destructor cannot
        // close the same number again. A close is not retried either: Linux has released the
        // number even when it reports an interruption.
        if (::close(std::exchange(_descriptor, -1)) != 0) {
            fail();
        }
    }

private:
    template <class Call>
    std::invoke_result_t<Call> retry(Call call) const {
        auto result = call();
        while (result < 0 && errno == EINTR) {
            result = call();
        }
        if (result < 0) {
            fail();
        }
        return result;
    }

    [[noreturn]] void fail() const {
        // Saved first, because making the string below may change errno.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), _path.string());
    }

    fs::path _path;
    int _descriptor = -1;
};

fs::path free_path_beside(const fs::path& file, std::string_view label) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.{}-{}", file.string(), label, number);
        // symlink_status() does not follow links, so even a link that leads nowhere counts as
        // taken.
        if (!fs::exists(fs::symlink_status(aside))) {
            return aside;
        }
    }
}

/// Two runs of one game must not write into the same temporary file.
fs::path temporary_beside(const fs::path& file, pid_t process) {
    return fmt::format("{}.{}.tmp", file.string(), process);
}

/// A process that is killed while it writes leaves its temporary file behind.
void remove_abandoned_temporaries(const fs::path& file) {
    std::error_code ignored;
    for (const fs::path& neighbor : fs::directory_iterator{file.parent_path(), ignored}) {
        // For "save.dat.123.tmp" the stem is "save.dat.123" and its extension ".123"; the parsing
        // below skips the dot. Without a number, process stays 0.
        const std::string dot_and_number = neighbor.stem().extension().string();
        pid_t process = 0;
        if (!dot_and_number.empty()) {
            std::from_chars(dot_and_number.data() + 1, dot_and_number.data() + dot_and_number.size(), process);
        }
        // Rebuilding the name rules out temporaries of other files. Signal 0 sends nothing and
        // only asks whether the process exists: ESRCH means it is gone, while a lack of permission
        // means it still runs and its file must stay.
        if (process > 0 && neighbor == temporary_beside(file, process) && ::kill(process, 0) != 0 && errno == ESRCH) {
            fs::remove(neighbor, ignored);
        }
    }
}

} // namespace

std::string read_whole_file(const fs::path& file) {
    return OpenFile{file, O_RDONLY}.read_all();
}

void replace_file(const fs::path& file, std::string_view bytes) {
    // Made absolute because a bare file name has no parent folder to create.
    fs::create_directories(fs::absolute(file).parent_path());
    remove_abandoned_temporaries(fs::absolute(file));
    const fs::path temporary = temporary_beside(file, ::getpid());
    try {
        OpenFile output{temporary, O_WRONLY | O_CREAT | O_TRUNC};
        output.write_all(bytes);
        output.flush_and_close();
        // The flush has to come before the rename, or a power cut could leave the new name on
        // incomplete bytes. Being in the same folder lets the rename replace the target in one
        // step.
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

fs::path move_file_aside(const fs::path& file, std::string_view label) {
    fs::path aside = free_path_beside(file, label);
    fs::rename(file, aside);
    return aside;
}

fs::path copy_file_aside(const fs::path& file, std::string_view label) {
    fs::path aside = free_path_beside(file, label);
    // Throws if the target already exists, and does not overwrite it.
    fs::copy_file(file, aside);
    return aside;
}

} // namespace tw
