/*
 * Loads promotions from a catalog and shows one of them, picked by weight, with a random message,
 * picture and colour. init starts init_async, which fills the collection and only then builds the
 * list of ranges. A filled range list is the sign for show that promotions are ready; an earlier
 * request is kept in _is_show_after_awake and answered when loading ends. show_promotion leaves
 * behind the link and the indices that goto_promotional_app uses.
 */
#include "services/promotion/promotional_board_controller.h"

#include "core/components.h"
#include "core/utilities/tools_colors.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "platform/application.h"
#include "services/analytics/analytics_manager.h"
#include "services/contact/mail_link.h"
#include "services/downloads/content_catalog_tools.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr float chance_of_loading_in_chinese = 0.05F;
constexpr Shake board_shake{._strength = Vec3{5.0F, 5.0F, 0.0F}, ._vibrato = 15};
constexpr Seconds shake_duration = 1s;
/// What the legibility of text asks for.
constexpr float least_text_contrast = 4.5F;

/// Answers `is_success`.
bool log_stage(std::string_view stage, bool is_success) {
    // The label speaks of failure, so the logged word is the reverse of is_success.
    log::info("Promotions, {}, is_current_init_failed: {}", stage, is_success ? "False" : "True");
    return is_success;
}

// Refuses spaces, tabs, line breaks and other control characters anywhere in the link. The
// unsigned parameter keeps bytes above 127 from turning negative and counting as blank.
bool is_web_link(std::string_view link) {
    const auto is_blank = [](unsigned char letter) { return letter <= ' '; };
    return link.starts_with("https://") && std::ranges::none_of(link, is_blank);
}

// The list must not be empty, or the at() that takes the index would throw. may_show turns away
// promotions without messages, and load_pictures_and_offer those without pictures.
template <class List>
int random_index(Random& random, const List& list) {
    return random.range(0, static_cast<int>(list.size()));
}

} // namespace

PromotionalBoardController::PromotionalBoardController(Components& components, Application& application,
                                                       std::unique_ptr<ContentCatalog> catalog,
                                                       PromotionalBoardDefinition definition)
    : _components(components),
      _application(application),
      _catalog(std::move(catalog)),
      _definition(std::move(definition)) {
    // The messages come from the catalog, so they are shown as plain text.
    _definition._promotional_message->set_markup(false);
    show(false);
}

PromotionalBoardController::~PromotionalBoardController() = default;

void PromotionalBoardController::init() {
    if (!is_loading_cancelled_by_locale()) {
        start_routine(init_async());
    }
}

bool PromotionalBoardController::is_loading_cancelled_by_locale() const {
    // Only a device set to "zh" draws a number: 0.4 cancels the loading, 0.03 lets it go on. After
    // a cancel the board stays without promotions.
    return _application.info()._language == "zh" && random().value() > chance_of_loading_in_chinese;
}

Routine PromotionalBoardController::init_async() {
    // The count includes the first try, so 1 means a single attempt and 0 loads nothing.
    for (int attempt = 0; attempt < _definition._retries_on_failed_init; ++attempt) {
        bool is_success = false;
        co_await load_collection(is_success);
        if (is_success) {
            break;
        }
        co_await wait(_definition._delay_between_retries_on_failed_init);
    }
    float sum = 0.0F;
    // Lays the weights end to end: 1 and 3 give the ranges 0 to 1 and 1 to 4. Each range has the
    // index of its promotion, so both lists must keep the same order.
    for (const PromotionalInfo& promotion : _promotional_infos_collection) {
        const float weight = promotion._appearance_weight;
        _promotions_appearance_ranges_list.push_back({sum, sum + weight, weight});
        sum += weight;
    }
    if (_is_show_after_awake) {
        show(true);
    }
}

// Leaves is_success untouched on every early return, so the caller must set it to false first.
// Promotions are added only after the last stage that can fail, which keeps a retry from adding
// them twice.
Routine PromotionalBoardController::load_collection(bool& is_success) {
    const std::string& key = _definition._promotions_info_file_in_catalog;
    bool has_catalog = false;
    co_await ContentCatalogTools::init(*_catalog, has_catalog);
    if (!log_stage("catalog", has_catalog) ||
        !log_stage("locations", ContentCatalogTools::is_valid_reference(*_catalog, key))) {
        co_return;
    }
    bool is_downloaded = false;
    co_await ContentCatalogTools::pre_download(*_catalog, key, is_downloaded);
    if (!log_stage("download", is_downloaded)) {
        co_return;
    }
    const std::optional<PromotionalInfosCollection> collection = read_collection();
    if (!log_stage("collection", collection.has_value())) {
        co_return;
    }
    for (const PromotionalInfo& promotion : *collection) {
        if (may_show(promotion)) {
            co_await load_pictures_and_offer(promotion);
        }
    }
    // Also reached when no promotion qualified: an empty result is not tried again.
    is_success = true;
}

// A collection that cannot be parsed becomes nullopt, so it counts as a failed attempt and does
// not end the routine with an exception.
std::optional<PromotionalInfosCollection> PromotionalBoardController::read_collection() const {
    try {
        return parse_promotions(_catalog->read(_definition._promotions_info_file_in_catalog).value_or(""));
    } catch (const ContentError& error) {
        log::warning("{}", error.what());
        return std::nullopt;
    }
}

bool PromotionalBoardController::may_show(const PromotionalInfo& promotion) const {
    // An empty _store_identifier would be found in every link and rule out every promotion.
    const bool is_for_this_game = promotion._link.find(_definition._store_identifier) != std::string::npos;
    // NaN fails the first comparison. An infinite weight has to go too, as it would make the
    // running sum in init_async infinite.
    const bool has_weight = promotion._appearance_weight > 0.0F && std::isfinite(promotion._appearance_weight);
    const bool is_link_safe = _definition._is_catalog_bundled || is_web_link(promotion._link);
    return !is_for_this_game && has_weight && is_link_safe && !promotion._messages.empty();
}

// Takes its own copy, since it adds the pictures to it and then moves it into the collection.
Routine PromotionalBoardController::load_pictures_and_offer(PromotionalInfo promotion) {
    // One picture is enough, so it does not matter whether all of them arrive.
    bool have_all_arrived = false;
    co_await ContentCatalogTools::pre_download(*_catalog, promotion._image_keys, have_all_arrived);
    for (const std::string& key : promotion._image_keys) {
        if (auto picture = ContentCatalogTools::asset_load_picture(*_catalog, key)) {
            promotion._images.push_back(std::move(picture));
        }
    }
    if (!promotion._images.empty()) {
        _promotional_infos_collection.push_back(std::move(promotion));
    }
}

// The holder can appear without the core, if the definition allows that while there are no
// promotions. Each call with true picks a new promotion once they are there; a call with false
// also withdraws a request that is still waiting.
void PromotionalBoardController::show(bool is_show) {
    const bool has_promotions = !_promotions_appearance_ranges_list.empty();
    _is_show_after_awake = is_show && !has_promotions;
    _definition._promotional_board_core->set_active(has_promotions);
    _definition._promotional_board_holder->set_active(
        is_show && (has_promotions || _definition._is_show_board_without_core_when_info_not_available));
    if (is_show && has_promotions) {
        show_promotion();
        shake();
    }
}

void PromotionalBoardController::show_promotion() {
    // The index of the range serves as the index into the collection. It is stored with the
    // message's index so that a click can report what was on show.
    _last_promotional_app_index = RandomRange::Range(random(), _promotions_appearance_ranges_list)._range_index;
    const PromotionalInfo& promotion = _promotional_infos_collection.at(_last_promotional_app_index);
    _definition._promotional_message->set_color(random_color());
    _last_promotional_message_index = random_index(random(), promotion._messages);
    _definition._promotional_message->set_text(promotion._messages.at(_last_promotional_message_index));
    _definition._promotional_image->set_sprite(promotion._images.at(random_index(random(), promotion._images)));
    _link_to_promotional_app = promotion._link;
}

void PromotionalBoardController::shake() const {
    Node& panel = *_definition._promotional_board_panel;
    // Ends a shake that is still running, so that two never move the panel at once.
    tween::kill(panel, true);
    tween::shake_position(panel, board_shake, shake_duration).ease(Ease::out_expo).on_complete([&panel] {
        // Puts the panel back on its exact place, so repeated shakes do not add up to a drift. The
        // node must outlive the tween, which holds it by reference.
        rect_of(panel).set_anchored_position(Vec2{0.0F});
    });
}

/// Of any hue but the blues, which are too dark for the board. Deep reds and violets are lightened until they can be
/// read.
Color PromotionalBoardController::random_color() const {
    // Hue runs from 0 to 1, so the gap between 0.54 and 0.8 leaves out about 194 to 288 degrees.
    // Three draws in four take the wider part, from red to cyan.
    const float hue = random().value() < 0.75F ? random().range(0.0F, 0.54F) : random().range(0.8F, 0.945F);
    const float saturation = random().range(0.75F, 1.0F);
    const float value = random().range(0.9F, 1.0F);
    return light_enough_on(ToolsColors::from_hsv(hue, saturation, value), _definition._promotional_board_color,
                           least_text_contrast);
}

void PromotionalBoardController::goto_promotional_app() const {
    _components._analytics_manager->event_promotional_clicked(_last_promotional_app_index,
                                                              _last_promotional_message_index);
    open(_link_to_promotional_app);
}

void PromotionalBoardController::button_pressed_contact_us() const {
    // Without a support address the link is empty, and open ignores it.
    open(make_mail_link(_definition._contact._support_address, _application.info()));
}

void PromotionalBoardController::button_pressed_rate_us() const {
    open(_definition._contact._link_to_rate);
}

void PromotionalBoardController::open(const std::string& link) const {
    if (!link.empty()) {
        _application.open_link(link);
    }
}

} // namespace tw
