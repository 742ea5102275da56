/*
 * Builds the settings window as a column of cards and hands its widgets to a controller that sits
 * on the window's own node. The constructor makes the window and that controller; build then
 * registers both with the shared components, adds the header and fills a scrolling page from top
 * to bottom. Sliders, reminder controls and labels are stored in the controller's fields, and
 * clicks come back to it through bound callbacks. Dropdowns for looks go to the theme manager and
 * the tiles' appearance instead. The builder is a temporary, so nothing it creates may hold on to
 * it.
 */
#include "app/scene_context.h"
#include "app/services/services_builder.h"
#include "app/windows/kit.h"
#include "app/windows/windows.h"
#include "core/features/features.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "platform/application.h"
#include "presentation/appearance/tiles_appearance.h"
#include "ui/settings/ui_controller_configurations.h"
#include "ui/theming/ui_customization_manager.h"
#include "ui/windows/ui_controller.h"

namespace tw {

namespace {

using Settings = UIControllerConfigurations;

// Widths of the controls that follow a row's label. The label gets what is left, so a wider
// control leaves less room for its title.
constexpr float choice_width = 500.0F;
constexpr float volume_width = 540.0F;
constexpr float time_width = 176.0F;
// White at 35% opacity, handed to the controller as the colour of a day that is switched off.
constexpr Color resting_day_color = colors::white.with_alpha(0.35F);

struct ChoiceRow {
    ThemeChoice _choice;
    // Goes into the dropdown's id through id_of, as in settings/tile_shape; the player reads
    // _title instead.
    std::string_view _name;
    std::string_view _title;
};

// The order here is the order of the rows on the card. The size is fixed by theme_choices_amount:
// a surplus row fails to compile, but a missing one would leave a zeroed row with an empty name
// and title.
constexpr std::array<ChoiceRow, theme_choices_amount> choice_rows{{
    {ThemeChoice::tiles_shapes, "tile_shape", "Tile shape"},
    {ThemeChoice::dice_shape, "dice_shape", "Dice shape"},
    {ThemeChoice::dice_dots_color, "dots_color", "Dot colour"},
    {ThemeChoice::borders_colors, "frame_color", "Frame colour"},
    {ThemeChoice::surface, "surface", "Surface"},
    {ThemeChoice::group_style, "group_style", "Pictures"},
    {ThemeChoice::text_color, "text_color", "Text colour"},
    {ThemeChoice::font, "font", "Font"},
    {ThemeChoice::immovable_texture, "fixed_tiles", "Fixed tiles"},
}};

// Sunday comes first, and the position in this list is the day's number in the rest of the card.
constexpr std::array<std::string_view, days_in_week> day_names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                               "Thursday", "Friday", "Saturday"};

// Keeps the ids of this window apart from those of others: "sound" becomes settings/sound.
std::string id_of(std::string_view name) {
    return fmt::format("settings/{}", name);
}

// The label at each index comes from value_at, the same conversion that turns a chosen index into
// a value, so the two cannot drift apart. Values are padded to two digits: 5 reads as 05.
std::vector<DropdownOption> two_digit_options(int count, int (*value_at)(int)) {
    std::vector<DropdownOption> options;
    options.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        options.push_back({fmt::format("{:02}", value_at(index))});
    }
    return options;
}

/// A scrolling page of cards: sound, look, reminders, and the version at the foot.
class SettingsWindow {
public:
    explicit SettingsWindow(SceneContext& context)
        : _context(context),
          _kit(context),
          _components(context._components),
          _window(_kit.window("settings")),
          _settings(_window.add<Settings>(_components, context._application.info())) {}

    // The cards appear on the page in the order of these calls.
    void build() {
        _components._ui_controller_configurations = &_settings;
        // The window manager must exist by now, since its field is set here; build_windows creates
        // it before any window.
        _components._ui_controller->_window_configurations = &_window;
        _kit.header(_window, "SETTINGS", id_of("back"), action(&Settings::button_configurations_back));
        Node& page = add_scrolling_page();
        add_sound_card(page);
        add_look_card(page);
        add_reminders_card(page);
        build_contact_card(_context, page);
        add_version(page);
    }

private:
    // Binds the controller's address, not this builder's. The builder is gone by the time a button
    // is clicked, while the controller stays with the window.
    [[nodiscard]] Callback action(void (Settings::*operation)()) const {
        return std::bind_front(operation, &_settings);
    }

    [[nodiscard]] Node& add_scrolling_page() const {
        // The page begins space::small above the header's lower edge, and the content's top
        // padding gives the same amount back. At rest the first card therefore starts level with
        // that edge.
        const Placement under_header = Placement::fill({._top = extent::header - space::small});
        auto& view = create_rect(_window, "page", under_header).node().add<ScrollView>();
        view.content().node().add<LayoutGroup>(
            LayoutGroupDefinition{._spacing = space::medium,
                                  ._padding = {._bottom = space::large, ._top = space::small},
                                  ._fits_length = true});
        view.show_scroll_bar(_kit.palette()._ink.with_alpha(0.35F));
        return view.content().node();
    }

    // The kit's card must come with a LayoutGroup, whose spacing is replaced here so that rows
    // stand space::small apart.
    [[nodiscard]] Node& add_card(Node& page) const {
        Node& card = _kit.card(page);
        card.get<LayoutGroup>()->_definition._spacing = space::small;
        return card;
    }

    /// Starts a row. The label takes the room that the controls after it leave.
    Text& add_row_label(Node& card, std::string_view title) const {
        Node& row = _kit.row(card, extent::touch, space::small);
        // The label starts at the size of a touch target; fill_spare below is what widens it.
        Text& label = _kit.label(row, std::string{title}, font_size::body, Placement::centered(Vec2{extent::touch}));
        label.set_alignment(TextAlign::left);
        Kit::fill_spare(label.node());
        return label;
    }

    // Gives the row instead of its label, for callers that add controls to it. It relies on the
    // label being a direct child of the row.
    [[nodiscard]] Node& add_labelled_row(Node& card, std::string_view title) const {
        return *add_row_label(card, title).node().parent();
    }

    // The heading takes the spare width, so a control added to the returned row lands at its far
    // end, as the reminders switch does.
    Node& add_heading_row(Node& card, std::string_view icon_name, std::string title) const {
        Node& row = _kit.row(card, extent::touch, space::medium);
        _kit.badge(row, icon_name, extent::touch - space::small);
        Text& heading = _kit.heading(row, std::move(title), font_size::button);
        heading.set_alignment(TextAlign::left);
        Kit::fill_spare(heading.node());
        return row;
    }

    // Returns the theming element on the button's node, not the Button: the click is already wired
    // through toggle, and the controller's on-off record keeps this element.
    [[nodiscard]] UICustomizedElement* add_on_off_button(Node& row, std::string_view name, Callback toggle) const {
        const Button& button = _kit.button(row, {._id = id_of(name),
                                                 ._action = std::move(toggle),
                                                 ._kind = UICustomizationElementType::button_short,
                                                 ._placement = Placement::centered({extent::button, extent::touch}),
                                                 ._font_size = 56.0F});
        return button.node().get<UICustomizedElement>();
    }

    // The button record arrives with only its icons; its element is filled in once the button
    // exists. For the name "sound" the slider gets the id settings/sound_volume and the button
    // settings/sound.
    [[nodiscard]] UIConfigurationVolumeSlider add_volume_row(Node& card, std::string_view title, std::string_view name,
                                                             Callback toggle, UIConfigurationOnOffButton button) const {
        Node& row = add_labelled_row(card, title);
        // Made before the button, so that it stands between the label and the button.
        Slider& slider = _kit.slider(row, id_of(name) + "_volume", volume_width);
        button._element = add_on_off_button(row, name, std::move(toggle));
        return {&slider, slider.node().get<UICustomizedElement>(), std::move(button)};
    }

    void add_sound_card(Node& page) const {
        Node& card = add_card(page);
        add_heading_row(card, "headset", "Sound");
        _settings._configuration_sound_volume_slider =
            add_volume_row(card, "Effects", "sound", action(&Settings::button_configurations_sound_toggle),
                           {._icon_on = "volume_up", ._icon_off = "volume_off"});
        _settings._configuration_music_volume_slider =
            add_volume_row(card, "Music", "music", action(&Settings::button_configurations_music_toggle),
                           {._icon_on = "music_note", ._icon_off = "music_off"});

        Text& song = add_row_label(card, "♫ Nothing playing");
        song.set_color(_kit.palette()._muted);
        song.set_font_size(font_size::caption);
        // Text set here later is shown as it stands, so a song title with tag-like characters is
        // not taken for formatting.
        song.set_markup(false);
        _settings._settings_music_indication_text = &song;
        // The button joins the row that holds the song's label, reached through the label's
        // parent.
        _settings._configuration_music_skip_next_button = &add_skip_button(*song.node().parent());
    }

    /// Not themed, since the window itself sets its colour.
    [[nodiscard]] Button& add_skip_button(Node& row) const {
        Node& node = create_image(row, "next song", Placement::centered({extent::button, extent::touch}),
                                  Shape{._radius = Shape::round}, _kit.palette()._tint)
                         .node();
        _kit.icon(node, "skip_next", font_size::heading);
        auto& button = node.add<Button>();
        button.set_id(id_of("next_song"));
        button._on_click.connect(action(&Settings::button_configurations_music_skip_next));
        return button;
    }

    // Adds the row at once, so callers first check that the choice is to be shown.
    [[nodiscard]] Dropdown& add_choice_row(Node& card, std::string_view title, std::string_view name) const {
        return _kit.dropdown(add_labelled_row(card, title), id_of(name), choice_width);
    }

    void add_look_card(Node& page) const {
        Node& card = add_card(page);
        add_heading_row(card, "palette", "Look");
        const Features& features = *_components._features;
        if (features.is_support(Feature::settings_visible_ui_theme)) {
            // The dropdown is passed on without options; filling it is left to the manager it is
            // bound to.
            _components._ui_customization_manager->bind_dropdown(add_choice_row(card, "Interface", "theme"));
        }
        // May be null. The rows for tile choices are then left out and the rest of the card is
        // built as usual.
        TilesAppearance* tiles = _components._tiles_appearance;
        for (const ChoiceRow& row : choice_rows) {
            if (tiles != nullptr && tiles->is_offered(row._choice)) {
                tiles->bind_dropdown(row._choice, add_choice_row(card, row._title, row._name));
            }
        }
        if (features.is_support(Feature::settings_game_visible_time)) {
            _settings._configuration_option_show_time =
                &_kit.toggle(add_labelled_row(card, "Show the time"), id_of("show_time"));
        }
        // The heading row is the first child, so a count of 1 means that no setting was offered
        // and the card is hidden. With the theme and time rows alone the count is 3 and it stays.
        const bool has_rows = card.child_count() > 1;
        card.set_active(has_rows);
    }

    void add_reminders_card(Node& page) const {
        Node& card = add_card(page);
        // The row is kept because the switch for all reminders goes into it, beside the title.
        Node& heading = add_heading_row(card, "event", "Reminders");
        _settings._configuration_reminders_button = {
            add_on_off_button(heading, "reminders", action(&Settings::button_configurations_reminders_toggle)),
            "notifications_active", "notifications_off"};
        _settings._configurations_reminders_color_day_disabled = resting_day_color;
        for (std::size_t day = 0; day < day_names.size(); ++day) {
            // One number ties the parts of a day together: day 1 is Monday, has the ids
            // settings/hour_1, settings/minute_1 and settings/day_1, and fills element 1 of the
            // controller's week.
            _settings._configuration_reminders_for_week.at(day) = add_day_row(card, day);
        }
    }

    [[nodiscard]] UIConfigurationReminderVisual add_day_row(Node& card, std::size_t day) const {
        Node& row = add_labelled_row(card, day_names.at(day));
        Dropdown& hours = _kit.dropdown(row, id_of(fmt::format("hour_{}", day)), time_width);
        // The count and the conversion both come from the controller and must be changed as a
        // pair, here and for the minutes below.
        hours.set_options(two_digit_options(Settings::hour_options, Settings::from_dropdown_index_to_hour));
        _kit.label(row, ":", font_size::body, Placement::centered({space::small, extent::touch}));
        Dropdown& minutes = _kit.dropdown(row, id_of(fmt::format("minute_{}", day)), time_width);
        minutes.set_options(two_digit_options(Settings::minute_options, Settings::from_dropdown_index_to_minutes));
        Kit::gap(row, space::tiny);
        // The toggle is created inside this expression, after the gap, so it stands last in the
        // row although it comes first in the record.
        return {&_kit.toggle(row, id_of(fmt::format("day_{}", day))), &hours, &minutes};
    }

    void add_version(Node& page) const {
        Node& card = _kit.card(page, 0.0F);
        // Stays empty until text is set through _version_label_text.
        Text& label = _kit.label(card, "", font_size::least, Placement::centered({extent::page, extent::touch}));
        label.set_color(_kit.palette()._muted);
        _settings._version_label_text = &label;
        // The button sits on the label's own node, so the version text itself is what gets
        // pressed.
        auto& button = label.node().add<Button>();
        button.set_id(id_of("version"));
        button._on_click.connect(action(&Settings::version_button_pressed));
    }

    // Fields are initialised in this order, whatever the constructor's list says. _window is made
    // by _kit, and _settings needs both _window and _components, so these must stay ahead of what
    // uses them.
    SceneContext& _context;
    Kit _kit;
    Components& _components;
    Node& _window;
    Settings& _settings;
};

} // namespace

void build_settings_window(SceneContext& context) {
    SettingsWindow{context}.build();
}

} // namespace tw
