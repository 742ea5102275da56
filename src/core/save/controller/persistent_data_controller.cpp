/*
 * Holds the player's state in memory and keeps its file in step. load() fills the state from the
 * file or starts blank, and data that arrives by event goes through the same check, where the
 * longer play time wins. Saves go through a SaveWriter, one at a time: save_if_dirty() starts one,
 * and async_save_done() ends it, whether written, failed or never begun. _is_saving spans that
 * time, and a change made meanwhile marks the state dirty again for a later save.
 */
#include "core/save/controller/persistent_data_controller.h"

#include "core/events/save_events.h"
#include "core/save/controller/save_writer.h"
#include "core/save/format/save_migration.h"
#include "engine/scene/scene.h"
#include "platform/files.h"

namespace tw {

namespace {

void log_choice(std::string_view choice) {
    log::info("PersistentDataController, verify_and_load_if_longer_play_time, {}.", choice);
}

/// True also when there is no telling.
bool is_taken(const std::filesystem::path& path) {
    // Looks at the entry itself, so a link whose target is missing counts as taken. The error
    // overload does not throw, and a failure other than a missing file yields a type that is not
    // not_found.
    std::error_code ignored;
    return symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

} // namespace

PersistentDataController::PersistentDataController(SaveDefaults defaults)
    : _defaults(std::move(defaults)), _writer(std::make_unique<SaveWriter>()) {}

// Defined here, where SaveWriter is complete, since std::unique_ptr cannot delete an incomplete
// type.
PersistentDataController::~PersistentDataController() = default;

void PersistentDataController::init() {
    hub().subscribe<EventPersistantDataSaveIfDirty>(*this, [this](const auto&) { save_if_dirty(); });
    hub().subscribe<EventPersistantDataLoad>(*this, [this](const EventPersistantDataLoad& event) {
        verify_and_load_if_longer_play_time(event._persistent_data_as_stream);
    });
}

void PersistentDataController::load(std::filesystem::path persistent_data_path) {
    _persistent_data_path = std::move(persistent_data_path);
    if (!is_taken(_persistent_data_path)) {
        blank_initialization();
    } else if (load_file() == Verdict::refused) {
        // Comes before the save below, which would otherwise write over a file that could not be
        // read.
        set_file_aside();
    }
    save_if_dirty();
}

PersistentDataController::Verdict PersistentDataController::load_file() {
    try {
        const std::string bytes = read_whole_file(_persistent_data_path);
        log::info("PersistentDataController, load, _persistent_data_path: {}.", _persistent_data_path.string());
        return verify_and_load_if_longer_play_time(bytes);
    } catch (const std::exception&) {
        // Reached when reading fails; data that is read but does not verify is refused without an
        // exception.
        blank_initialization();
        return Verdict::refused;
    }
}

PersistentDataController::Verdict
PersistentDataController::verify_and_load_if_longer_play_time(std::string_view bytes) {
    std::optional<PersistentData> loaded = verify(bytes);
    // A state of the current version counts as live. Without one, loaded data is taken whatever
    // its play time, and refused data leads to a blank state.
    const bool has_live_state = _persistent_data._persistent_data_version == _persistent_data_current_version;
    if (!loaded) {
        log_choice(has_live_state ? "keep current because loaded blank" : "blank_initialization");
        if (!has_live_state) {
            blank_initialization();
        }
        return Verdict::refused;
    }

    if (!has_live_state) {
        log_choice("load_persistent_data assigned");
        _persistent_data = std::move(*loaded);
    } else if (loaded->get_total_play_time() > _persistent_data.get_total_play_time()) {
        log_choice("use loaded with longer play time");
        _persistent_data = std::move(*loaded);
        // The adopted state is not what this controller's file holds, so it has to be written.
        _persistent_data._is_dirty = true;
    } else {
        log_choice("use current with longer play time");
    }
    return Verdict::accepted;
}

// Turns an exception from the migration into an empty result, so callers need to test only that.
std::optional<PersistentData> PersistentDataController::verify(std::string_view bytes) const {
    try {
        return SaveMigration{_defaults, clock(), random()}.read(bytes);
    } catch (const std::exception& failure) {
        log::error("PersistentDataController, verify_and_load_if_longer_play_time, exception: {}", failure.what());
        return std::nullopt;
    }
}

void PersistentDataController::blank_initialization() {
    _persistent_data = SaveMigration{_defaults, clock(), random()}.blank_state();
}

void PersistentDataController::set_file_aside() {
    try {
        const std::filesystem::path aside = move_file_aside(_persistent_data_path, "unreadable");
        log::warning("PersistentDataController, the save file cannot be used, and was moved to {}.", aside.string());
        _is_file_in_the_way = false;
    } catch (const std::exception& failure) {
        log::warning("PersistentDataController, the save file can be neither used nor moved: {}.", failure.what());
        // Asks again instead of assuming, since the move may have failed because the file is gone,
        // and then nothing blocks a save.
        _is_file_in_the_way = is_taken(_persistent_data_path);
    }
}

void PersistentDataController::keep_copy_of_file(std::string_view label) {
    // A write under way must end first, so that the copy is not taken from a file that is being
    // replaced.
    wait_for_writer();
    try {
        const std::filesystem::path copy = copy_file_aside(_persistent_data_path, label);
        log::warning("PersistentDataController, a copy of the save file is kept as {}.", copy.string());
    } catch (const std::exception& failure) {
        log::warning("PersistentDataController, no copy of the save file could be kept: {}.", failure.what());
    }
}

void PersistentDataController::save_if_dirty() {
    if (!_persistent_data._is_dirty || _is_saving) {
        return;
    }
    _is_saving = true;
    // The new date must be in the state before it is turned into bytes. The old one is kept so
    // that a failed save can restore it.
    _save_date_before_write = std::exchange(_persistent_data._save_date, clock().utc_now());
    if (_is_file_in_the_way) {
        // Each save tries the move again, so saving resumes once the obstacle is gone. Until then
        // the save ends as a failure and the state stays dirty.
        set_file_aside();
    }
    if (_is_file_in_the_way) {
        async_save_done({._failure = "an earlier save file is in the way"});
        return;
    }

    // The outcome is handled on the main thread, through its queue. The handle is tested there, as
    // the component may have been destroyed before the posted call runs.
    const auto report_back = [queue = scene().main_thread(), self = Handle{this}] {
        queue->post([self] {
            if (self) {
                self->take_write_outcome();
            }
        });
    };
    try {
        std::string bytes = _persistent_data.convert_persistent_data_to_byte_array();
        _play_time_being_written = _persistent_data.get_total_play_time();
        // Cleared before the write starts, not after it ends: a change made during the write sets
        // it again, and clearing it later would lose that change.
        _persistent_data._is_dirty = false;
        _writer->start(_persistent_data_path, std::move(bytes), report_back);
    } catch (const std::exception& failure) {
        async_save_done({._failure = failure.what()});
    }
}

void PersistentDataController::take_write_outcome() {
    // Empty when wait_for_writer() took the outcome first; the call still in the queue then does
    // nothing.
    if (std::optional<WriteOutcome> outcome = _writer->take_outcome()) {
        async_save_done(std::move(*outcome));
    }
}

void PersistentDataController::async_save_done(WriteOutcome outcome) {
    if (outcome._failure) {
        _persistent_data._save_date = _save_date_before_write;
        _persistent_data._is_dirty = true;
        log::error("PersistentDataController, could not save_if_dirty file, ex: {}.", *outcome._failure);
    } else {
        // Reports the play time noted when the bytes were made, since the state may have moved on
        // during the write.
        hub().publish(EventPersistantDataSaving{_play_time_being_written, std::move(outcome._bytes)});
    }
    _is_saving = false;
}

void PersistentDataController::wait_for_writer() {
    if (_is_saving) {
        _writer->wait();
        // Takes the outcome at once instead of waiting for the main thread's queue, so _is_saving
        // is already false on return.
        take_write_outcome();
    }
}

// The first wait is needed because save_if_dirty() does nothing during a write, and changes made
// since that write began would be left out. The second sees the new write through. A write that
// fails here leaves the state dirty and is not tried again.
void PersistentDataController::flush() {
    wait_for_writer();
    save_if_dirty();
    wait_for_writer();
}

void PersistentDataController::on_application_quit() {
    flush();
}

} // namespace tw
