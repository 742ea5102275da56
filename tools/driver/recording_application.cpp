/*
 * Fills in the details that info() hands out: fixed names for the system and the device, and a
 * cache folder inside the data folder.
 */
#include "driver/recording_application.h"

#include "platform/desktop_application.h"

namespace tw {

RecordingApplication::RecordingApplication(std::string product_name, const std::filesystem::path& data_folder)
    : _info{._product_name = std::move(product_name),
            ._version = std::string{application_version()},
            ._operating_system = "Linux",
            ._device_model = "Driver",
            ._data_folder = data_folder,
            ._cache_folder = data_folder / "cache"} {}

} // namespace tw
