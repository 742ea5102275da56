#pragma once

#include "engine/scene/component.h"
#include "engine/signal.h"
#include "platform/video_ad_service.h"

#include <map>
#include <optional>

namespace tw {

class Button;
class Text;

struct AdCardTiming {
    Seconds _length{};
    /// None for a card that must be watched to its end.
    std::optional<Seconds> _skippable_after;
};

struct AdCardsDefinition {
    /// By placement.
    std::map<std::string, AdCardTiming> _timings;
    /// Fills the screen. Inactive between ads.
    Node& _card;
    Text& _count_down;
    Button& _skip;
    /// Dresses the card for the next game in turn. Empty when there is no other game to show.
    Callback _show_next_game;
};

/// The desktop's video ad service. There is no ad network: an ad is a timed card for one of the other games.
class AdCards final : public Component, public VideoAdService {
public:
    explicit AdCards(AdCardsDefinition definition);

    [[nodiscard]] bool is_supported() const override { return static_cast<bool>(_definition._show_next_game); }
    void initialize(const std::string& game_id, VideoAdListener& listener) override;
    void load(const std::string& placement, VideoAdListener& listener) override;
    void show(const std::string& placement, VideoAdListener& listener) override;

    [[nodiscard]] bool is_showing() const { return _showing.is_running(); }

private:
    Routine run_card(std::string placement, VideoAdListener* listener);

    AdCardsDefinition _definition;
    RoutineHandle _showing;
    bool _is_skipped = false;
};

} // namespace tw
