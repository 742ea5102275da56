#pragma once

#include "core/save/format/save_defaults.h"
#include "engine/scene/component.h"

#include <filesystem>
#include <string_view>

namespace tw {

class SaveWriter;
struct WriteOutcome;

/// The save file's name, the same in every game's own folder.
inline constexpr std::string_view save_file_name = "b50ab2be3875eee6";

/// Owns the live saved state and its file. The `get_` operations hand out the live values and records; the
/// `record_` operations take changes back and mark the state as changed. Those with `force_save` write at once only
/// when it is set, and otherwise leave the change to the next save. Files are written on a background thread.
class PersistentDataController final : public Component {
public:
    explicit PersistentDataController(SaveDefaults defaults);
    ~PersistentDataController() override;

    /// Listens on the hub for requests to save and to load.
    void init();
    /// Takes the file's state, or a blank one when there is none that can be used. A file that cannot be used is
    /// moved aside, never overwritten. Nothing may be read or recorded before this call.
    void load(std::filesystem::path persistent_data_path);

    [[nodiscard]] float get_music_volume() const { return settings()._music_volume; }
    [[nodiscard]] bool get_music_pause() const { return settings()._music_pause; }
    [[nodiscard]] float get_audio_effects_volume() const { return settings()._audio_effects_volume; }
    [[nodiscard]] bool get_audio_effects_pause() const { return settings()._audio_effects_pause; }
    [[nodiscard]] float get_difficulty() const { return settings()._difficulty; }
    [[nodiscard]] bool get_time_on_screen_is_show() const { return settings()._time_on_screen_is_show; }
    [[nodiscard]] int get_help_show_counter() const { return settings()._help_shown_counter; }
    [[nodiscard]] bool get_rating_is_rated() const { return settings()._rating_is_rated; }
    [[nodiscard]] int get_rating_later_times() const { return settings()._rating_later_times; }

    [[nodiscard]] std::uint32_t get_theme_tiles_shape() const { return theme()._tiles_shape; }
    [[nodiscard]] std::uint32_t get_theme_tiles_color() const { return theme()._tiles_color; }
    [[nodiscard]] std::uint32_t get_theme_dice_shape() const { return theme()._dice_shape; }
    [[nodiscard]] std::uint32_t get_theme_dice_dots_colors() const { return theme()._dice_dots_color; }
    [[nodiscard]] std::uint32_t get_theme_text_color() const { return theme()._text_color; }
    [[nodiscard]] std::uint32_t get_theme_font() const { return theme()._font; }
    [[nodiscard]] std::uint32_t get_theme_group_style() const { return theme()._group_style; }
    [[nodiscard]] std::uint32_t get_theme_surface() const { return theme()._surface; }
    [[nodiscard]] std::uint32_t get_theme_ui() const { return theme()._ui; }
    [[nodiscard]] std::uint32_t get_theme_immovable_texture() const { return theme()._immovable_texture; }

    [[nodiscard]] std::shared_ptr<NotificationWeek> get_notifications() const { return settings()._notifications; }
    [[nodiscard]] const GameStateSave& get_game_state_save() const { return _persistent_data._game_state_save.value(); }
    [[nodiscard]] const GameStateByGameModeSave& get_game_mode_save(GameMode game_mode) const;
    [[nodiscard]] std::shared_ptr<PlayerData> get_player_data() const { return get_game_state_save()._player_data; }
    /// Null until the map game first records one.
    [[nodiscard]] std::shared_ptr<MapState> get_map_state() const { return get_game_state_save()._map_state; }

    void record_music_volume(float value, bool force_save);
    void record_music_pause(bool value, bool force_save);
    void record_audio_effects_volume(float value, bool force_save);
    void record_audio_effects_pause(bool value, bool force_save);
    void record_difficulty(float value, bool force_save);
    void record_time_on_screen_is_show(bool value, bool force_save);
    void record_help_show_counter(int value, bool force_save);
    void record_rating_is_rated(bool value, bool force_save);
    void record_rating_later_times(int value, bool force_save);

    void record_theme_tiles_shape(std::uint32_t index, bool force_save);
    void record_theme_tiles_color(std::uint32_t index, bool force_save);
    void record_theme_dice_shape(std::uint32_t index, bool force_save);
    void record_theme_dice_dots_colors(std::uint32_t index, bool force_save);
    void record_theme_text_color(std::uint32_t index, bool force_save);
    void record_theme_font(std::uint32_t index, bool force_save);
    void record_theme_group_style(std::uint32_t index, bool force_save);
    void record_theme_surface(std::uint32_t index, bool force_save);
    void record_theme_ui(std::uint32_t index, bool force_save);
    void record_theme_immovable_texture(std::uint32_t index, bool force_save);

    void record_notifications(std::shared_ptr<NotificationWeek> notifications, bool force_save);
    /// Ignores null.
    void record_map_state(std::shared_ptr<MapState> map_state, bool force_save);
    /// Reports that the live player data was changed in place. This and the next two write at once.
    void record_player_data();
    void record_game_started(GameMode game_mode, std::uint32_t level_id);
    void record_game_ended(GameMode game_mode, std::uint32_t level_id, bool is_won, const LevelMetrics& level_metrics);

    /// Starts a write if the state is marked as changed. While another write is under way the request is dropped,
    /// and the mark stays for the next one.
    void save_if_dirty();
    /// Blocks until the write under way, if any, has ended, and takes its outcome at once. Calling this after every
    /// frame makes a run independent of the disk's speed.
    void wait_for_writer();
    /// Blocks until all that is marked has been written, or has failed to be.
    void flush();
    /// Copies the file to "<name>.<label>-<number>", before something in it is given up as unusable.
    void keep_copy_of_file(std::string_view label);

protected:
    void on_application_quit() override;

private:
    enum class Verdict { accepted, refused };

    [[nodiscard]] const SettingsData& settings() const { return _persistent_data._settings.value(); }
    [[nodiscard]] const ThemeData& theme() const { return _persistent_data._theme.value(); }
    [[nodiscard]] GameStateByGameModeSave& progress_in(GameMode game_mode);

    template <class Value>
    void record(Value SettingsData::*field, Value value, bool force_save);
    void record(std::uint32_t ThemeData::*field, std::uint32_t index, bool force_save);
    void make_dirty_and_save_if_forced(bool force_save);

    Verdict load_file();
    Verdict verify_and_load_if_longer_play_time(std::string_view bytes);
    [[nodiscard]] std::optional<PersistentData> verify(std::string_view bytes) const;
    void blank_initialization();
    void set_file_aside();

    void take_write_outcome();
    void async_save_done(WriteOutcome outcome);

    SaveDefaults _defaults;
    PersistentData _persistent_data;
    std::filesystem::path _persistent_data_path;
    std::unique_ptr<SaveWriter> _writer;
    bool _is_saving = false;
    /// The path holds a file that could be neither used nor moved, and must not be written over. Each save tries to
    /// move it again.
    bool _is_file_in_the_way = false;
    DateTime _save_date_before_write;
    Duration _play_time_being_written{};
};

} // namespace tw
