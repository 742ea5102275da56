#pragma once

#include "core/utilities/random_range.h"
#include "engine/color.h"
#include "engine/scene/component.h"
#include "services/contact/contact_us.h"
#include "services/promotion/promotional_info.h"

#include <optional>

namespace tw {

class ContentCatalog;
class Image;
class Text;

struct PromotionalBoardDefinition {
    /// The whole board, and its place in the menu.
    Node* _promotional_board_holder = nullptr;
    /// What shakes. It lies inside the holder, where the menu's layout leaves it alone.
    Node* _promotional_board_panel = nullptr;
    /// The message and the picture.
    Node* _promotional_board_core = nullptr;
    Text* _promotional_message = nullptr;
    Image* _promotional_image = nullptr;
    /// The lightest colour behind the message, which its random colour must stand out from.
    Color _promotional_board_color = colors::black;
    bool _is_show_board_without_core_when_info_not_available = false;

    ContactDetails _contact;
    /// A promotion whose link holds this is for the game itself.
    std::string _store_identifier;
    /// Only the installation's own catalog may have links that are not https.
    bool _is_catalog_bundled = false;
    std::string _promotions_info_file_in_catalog = "promotional_infos_collection_persistent.asset";
    int _retries_on_failed_init = 1;
    Seconds _delay_between_retries_on_failed_init{};
};

/// The main menu's board that promotes one of the maker's other games, chosen by weight from a catalog.
class PromotionalBoardController final : public Component {
public:
    PromotionalBoardController(Components& components, Application& application,
                               std::unique_ptr<ContentCatalog> catalog, PromotionalBoardDefinition definition);
    PromotionalBoardController(const PromotionalBoardController&) = delete;
    PromotionalBoardController& operator=(const PromotionalBoardController&) = delete;
    ~PromotionalBoardController() override;

    /// Starts to load the promotions.
    void init();
    /// Asked before the promotions are there, it shows one as soon as they are.
    void show(bool is_show);

    void goto_promotional_app() const;
    void button_pressed_contact_us() const;
    void button_pressed_rate_us() const;

private:
    Routine init_async();
    Routine load_collection(bool& is_success);
    [[nodiscard]] bool is_loading_cancelled_by_locale() const;
    [[nodiscard]] std::optional<PromotionalInfosCollection> read_collection() const;
    [[nodiscard]] bool may_show(const PromotionalInfo& promotion) const;
    Routine load_pictures_and_offer(PromotionalInfo promotion);

    void show_promotion();
    void shake() const;
    [[nodiscard]] Color random_color() const;
    void open(const std::string& link) const;

    Components& _components;
    Application& _application;
    std::unique_ptr<ContentCatalog> _catalog;
    PromotionalBoardDefinition _definition;

    PromotionalInfosCollection _promotional_infos_collection;
    /// One for each promotion, once all have been loaded.
    std::vector<FloatRange> _promotions_appearance_ranges_list;
    std::string _link_to_promotional_app;
    bool _is_show_after_awake = false;
    int _last_promotional_app_index = 0;
    int _last_promotional_message_index = 0;
};

} // namespace tw
