#pragma once

#include "engine/clock.h"

#include <string>

namespace tw {

/// Asks for the saved state to be written, if it has changed.
struct EventPersistantDataSaveIfDirty {};

/// Offers the bytes of a save file from elsewhere. They replace the live state if they hold more play time.
struct EventPersistantDataLoad {
    std::string _persistent_data_as_stream;
};

/// Tells that the save file has been written, and with what.
struct EventPersistantDataSaving {
    Duration _total_play_time{};
    std::string _persistent_data_as_byte_array;
};

} // namespace tw
