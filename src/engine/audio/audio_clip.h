#pragma once

#include "engine/clock.h"

#include <filesystem>
#include <memory>

namespace tw {

/// An Ogg Vorbis file. Making one reads only its length; the device decodes it when it is first played.
class AudioClip {
public:
    /// Songs are streamed, and only one can sound at a time. Effects are decoded once and kept.
    enum class Kind { effect, song };

    /// Throws ContentError when the file is not Ogg Vorbis.
    [[nodiscard]] static std::shared_ptr<const AudioClip> load(const std::filesystem::path& file,
                                                               Kind kind = Kind::effect);

    AudioClip(std::filesystem::path file, Kind kind, Duration length)
        : _file(std::move(file)), _kind(kind), _length(length) {}

    [[nodiscard]] const std::filesystem::path& file() const { return _file; }
    [[nodiscard]] Kind kind() const { return _kind; }
    [[nodiscard]] Duration length() const { return _length; }

private:
    std::filesystem::path _file;
    Kind _kind;
    Duration _length;
};

} // namespace tw
