#pragma once

#include "app/windows/palette.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/picture.h"
#include "ui/popups/popup_window_content.h"
#include "ui/theming/ui_customized_element.h"

#include <string>
#include <string_view>

namespace tw {

class Button;
class Dropdown;
class Image;
class Slider;
class Text;
class Toggle;
class UILevelResultControl;
class UIPopupWindowControl;
struct SceneContext;

/// The one spacing scale, in reference pixels.
namespace space {
inline constexpr float tiny = 8.0F;
inline constexpr float small = 16.0F;
inline constexpr float medium = 24.0F;
inline constexpr float large = 40.0F;
inline constexpr float huge = 64.0F;
} // namespace space

namespace font_size {
/// Nothing is set smaller.
inline constexpr float least = 32.0F;
inline constexpr float caption = 36.0F;
inline constexpr float body = 42.0F;
inline constexpr float button = 48.0F;
inline constexpr float heading = 64.0F;
inline constexpr float title = 104.0F;
} // namespace font_size

namespace extent {
/// No control is smaller.
inline constexpr float touch = 96.0F;
inline constexpr float icon_button = 116.0F;
inline constexpr float button = 128.0F;
/// The width of a window's content, which stays in the middle of wider screens.
inline constexpr float page = 960.0F;
/// What Kit::header() takes of a window's top.
inline constexpr float header = 196.0F;
} // namespace extent

/// Places that the windows keep for what is built elsewhere. Each is a rectangle to add children to.
enum class Slot {
    /// The whole screen, for full-screen windows.
    windows,
    /// The whole screen, above all windows and the help page.
    popups,
    /// A band at the foot of the main menu. It is inactive, and takes no room, until it is activated.
    menu_promotion,
    /// The game window, under its top bar and pop-ups: for drawers and panels.
    game_panels,
    /// The band under the game window's top bar that the board leaves free in a game with prizes.
    game_progress,
    /// The game window, above all else in it.
    game_popups,
};

struct ButtonSpec {
    /// "<window>/<name>".
    std::string _id;
    std::string _text;
    /// The name of an icon before the text; a tall or level button has it above.
    std::string _icon;
    Callback _action;
    /// Long, short and level buttons are filled, with white text. Small, tall and round ones are plain.
    UICustomizationElementType _kind = UICustomizationElementType::button_long;
    Placement _placement = Placement::centered({extent::page / 2.0F, extent::button});
    float _font_size = font_size::button;
};

/// What every window is made of, in the game's colours and the player's theme. It is cheap, so each builder makes
/// its own. Whatever takes a parent adds a child to it; inside a row or column only the size of a placement counts.
///
///     const Kit kit{context};
///     Node& window = kit.window("credits");
///     kit.header(window, "CREDITS", "credits/back", go_back);
///     Node& card = kit.card(kit.page(window));
///     kit.paragraph(card, "Made with care.");
///     kit.button(card, {._id = "credits/more", ._text = "More", ._action = show_more});
class Kit {
public:
    explicit Kit(SceneContext& context);

    [[nodiscard]] const Palette& palette() const { return _palette; }
    /// A game mode's own colour, fit to carry white text.
    [[nodiscard]] Color mode_color(std::size_t game_mode) const;
    /// Throws before build_windows() has made the slot.
    [[nodiscard]] Node& slot(Slot slot) const;
    Node& make_slot(Node& parent, Slot slot, const Placement& placement = Placement::fill()) const;

    /// A full-screen window, inactive, that fades in when it opens.
    [[nodiscard]] Node& window(std::string name) const;
    /// A back button, which the back key presses too, and a title. Answers the title.
    Text& header(Node& window, std::string title, std::string back_id, Callback go_back) const;
    /// A column as wide as a page that fills the window under its header, from the top.
    [[nodiscard]] Node& page(Node& window) const;
    /// Lets the back key press the button while `layer` shows and no other such layer lies above it.
    void answer_back_key(Node& layer, Button& button) const;

    /// Its children take its width, and it grows as high as they need.
    Node& column(Node& parent, float spacing = space::medium, float width = extent::page) const;
    /// Its children keep their sizes and gather in the middle; see fill_spare().
    Node& row(Node& parent, float height, float spacing = space::medium) const;
    /// Makes a child take a share of the length that is to spare in its row or column.
    static void fill_spare(Node& child, float weight = 1.0F);
    static void gap(Node& parent, float length);
    /// A column on a themed panel.
    Node& card(Node& parent, float padding = space::large, float width = extent::page) const;
    /// Gives any rectangle the themed panel's look, and keeps touches from what lies behind it.
    void dress_as_card(Node& node) const;
    Node& divider(Node& parent) const;
    /// Dims the whole of its parent and swallows all touches.
    Image& scrim(Node& parent) const;

    /// In ink. It stays on one line, and shrinks to fit.
    Text& label(Node& parent, std::string text, float size, const Placement& placement) const;
    /// A label in the display font, for a column.
    Text& heading(Node& parent, std::string text, float size = font_size::heading) const;
    /// Wraps, and grows as high as it needs.
    Text& paragraph(Node& parent, std::string text, float size = font_size::body) const;
    /// A Material icon in the accent colour.
    Text& icon(Node& parent, std::string_view name, float size) const;
    /// An icon on a tinted disc.
    Image& badge(Node& parent, std::string_view icon_name, float size) const;
    /// A picture of the content folders, fitted into its place.
    Image& picture(Node& parent, std::string_view file, const Placement& placement) const;
    /// A row of three stars and that many diamonds.
    UILevelResultControl& result(Node& parent, float star_size, int diamonds) const;

    /// Its handler plays the click.
    Button& button(Node& parent, ButtonSpec spec) const;
    Button& icon_button(Node& parent, std::string id, std::string_view icon_name, Callback action,
                        const Placement& placement = Placement::centered(Vec2{extent::icon_button})) const;
    /// Gives a filled button a colour of its own.
    static void paint(Button& button, Color color);
    [[nodiscard]] static Text& label_of(const Button& button);
    /// From 0 to 1.
    Slider& slider(Node& parent, std::string id, float width) const;
    /// A switch. Its colour block tints the lit track.
    Toggle& toggle(Node& parent, std::string id) const;
    /// Shows the options' pictures, where they have any, beside their texts.
    Dropdown& dropdown(Node& parent, std::string id, float width) const;

    /// An empty, hidden pop-up frame with room for three buttons. Any builder may add contents to any frame:
    ///
    ///     PopupWindowContent content = kit.popup_content("greeting", "mood", "Hello", "Nice to see you.");
    ///     content._button_content_list = {kit.popup_button("wave", "Wave", wave), kit.popup_close("Not now")};
    ///     popup.add_content(std::move(content));
    UIPopupWindowControl& popup(Node& parent, std::string name) const;
    [[nodiscard]] PopupWindowContent popup_content(std::string_view id, std::string icon_name, std::string title,
                                                   std::string body) const;
    /// A column under the pop-up's body for controls of one content's own: its `_extra`.
    [[nodiscard]] Node& popup_extra(const UIPopupWindowControl& popup) const;
    /// A filled button, "popup/<name>", that closes the pop-up after its action.
    [[nodiscard]] static PopupButtonContent popup_button(std::string name, std::string text, Callback action = {});
    /// The quiet way out, "popup/close", which the back key takes.
    [[nodiscard]] PopupButtonContent popup_close(std::string text, Callback action = {}) const;

private:
    SceneContext& _context;
    Palette _palette;
};

/// A row of a card for a character that the Shuffler chooses.
Image& add_character(const Kit& kit, Node& card);

} // namespace tw
