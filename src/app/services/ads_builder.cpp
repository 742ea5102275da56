/*
 * Builds a full-screen card that stands in for an advertisement and shows another game of the
 * collection, together with the logic that decides on ads. The card has a poster, a count-down
 * disc and a Skip button, and is handed to AdCards with the timings of each placement from
 * ads.json. AdvertisementsController drives the cards, and AdvertisementsLogic works through that
 * controller. All three sit on one node, created in that order because each takes the one before.
 */
#include "app/services/ads_builder.h"

#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "core/catalogue/game_definition.h"
#include "engine/render/assets.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/image.h"
#include "services/ads/ad_cards.h"
#include "services/ads/advertisements_controller.h"
#include "services/ads/advertisements_logic.h"
#include "ui/windows/entrance.h"

namespace tw {

namespace {

constexpr float card_width = 880.0F;
constexpr float logo_size = 560.0F;
constexpr Vec2 skip_size{320.0F, extent::icon_button};

/// The parts of the card that change with the game that it shows.
struct Poster {
    // References to parts that live in the scene, so a Poster can be copied freely and the copies
    // still change the same card.
    Image& _cloth;
    Image& _logo;
    Text& _title;
    Text& _tagline;

    void show(Assets& assets, const GameListing& game) const {
        // The whole look derives from the accent of the game shown: the cloth runs from its accent
        // at the top to its ink at the bottom, and the title takes the ink too.
        const Palette palette{game._accent};
        _cloth.set_picture(Shape{._top = palette._accent, ._bottom = palette._ink});
        _title.set_text(game._title);
        _title.set_color(palette._ink);
        _tagline.set_text(game._tagline);
        _logo.set_picture(assets.sprite((game._folder / "art" / "logo.svg").string()));
    }
};

// The logo, title and tagline made here are placeholders for the layout; Poster::show replaces
// their content.
Poster build_poster(const Kit& kit, Image& cloth) {
    Node& card = kit.card(cloth.node(), space::huge, card_width);
    kit.paragraph(card, "Also in your collection", font_size::caption).set_color(kit.palette()._muted);
    Image& logo = kit.picture(card, "art/logo.svg", Placement::centered(Vec2{logo_size}));
    Text& title = kit.heading(card, {}, font_size::title);
    return {cloth, logo, title, kit.paragraph(card, {})};
}

/// The other games are read only when the first card shows.
Callback rotate_through_games(SceneContext& context, const Poster& poster) {
    const std::filesystem::directory_iterator folders{games_folder()};
    // With fewer than two entries in the folder there can be no game besides this one, so the
    // callback stays empty. Counting uses up the iterator, which is not needed again.
    if (std::distance(begin(folders), end(folders)) < 2) {
        return {};
    }
    // The clock's time in whole seconds picks the starting game, so the rotation need not begin
    // with the same one each time.
    const auto first_turn = static_cast<std::size_t>(context._scene.clock().now()._ticks / Duration{1s}.count());
    return [&context, poster, turn = first_turn]() mutable {
        // The list is fetched at each call and the running game taken out, so a game never
        // advertises itself.
        std::vector<GameListing> games = list_games(games_folder());
        std::erase_if(games, [&context](const GameListing& game) { return game._name == context._game._name; });
        // With 3 other games and a first turn of 7, the cards show indexes 1, 2, 0 and so on. The
        // max keeps the remainder from dividing by zero when the list is empty; at then throws
        // std::out_of_range instead of reading past the end.
        poster.show(context._assets, games.at(turn++ % std::max<std::size_t>(games.size(), 1)));
    };
}

// Maps the name of a placement to its timing. The length has to be in the file; without
// "skippable_after" the timing keeps the default of AdCardTiming.
std::map<std::string, AdCardTiming> read_timings(const Data& placements) {
    std::map<std::string, AdCardTiming> timings;
    for (const auto& [name, timing] : placements.members()) {
        timings[name]._length = timing["seconds"].as<Seconds>();
        if (timing.has("skippable_after")) {
            timings[name]._skippable_after = timing["skippable_after"].as<Seconds>();
        }
    }
    return timings;
}

AdCards& build_cards(SceneContext& context, const Data& data) {
    const Kit kit{context};
    Image& cloth = create_image(context._canvas, "ad card", Placement::fill());
    Node& root = cloth.node();
    // The card is built hidden, and AdCards receives its root to show it.
    root.set_active(false);
    root.add<HitArea>();
    root.add<Entrance>();
    const Poster poster = build_poster(kit, cloth);

    // The disc and the Skip button sit in opposite top corners, both moved inwards by the same
    // margin. They hang on the root, not on the poster's card, so the layout of the card does not
    // move them.
    const Image& disc = create_image(
        root, "count-down", Placement::at(anchors::top_left, {space::large, -space::large}, Vec2{extent::icon_button}),
        Shape{._radius = Shape::round}, kit.palette()._paper);
    Button& skip = kit.button(root, {._id = "popup/close",
                                     ._text = "Skip",
                                     ._icon = "skip_next",
                                     ._kind = UICustomizationElementType::button_small,
                                     ._placement = Placement::at(anchors::top_right, Vec2{-space::large}, skip_size)});
    return context.add_controller<AdCards>(
        "ad cards", AdCardsDefinition{._timings = read_timings(data["placements"]),
                                      ._card = root,
                                      ._count_down = kit.label(disc.node(), {}, font_size::heading, Placement::fill()),
                                      ._skip = skip,
                                      ._show_next_game = rotate_through_games(context, poster)});
}

} // namespace

void build_ads(SceneContext& context) {
    const Data data = Data::load(context._content.require("ads.json"));
    AdCards& cards = build_cards(context, data);
    // The inner add runs first, so the controller exists when the logic is constructed. The
    // running game's name serves as its identifier for advertisements.
    context._components._advertisements_logic = &cards.node().add<AdvertisementsLogic>(
        context._components, cards.node().add<AdvertisementsController>(cards),
        AdvertisementsDefinition{._advertisements_game_id = context._game._name,
                                 ._ads_before_hint_maximum_level_id_free = data["last_level_of_free_hints"].as<int>()});
}

} // namespace tw
