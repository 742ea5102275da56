#pragma once

#include "presentation/text_effects/text_effect.h"

#include <optional>

namespace tw {

/// Sends a wave through a text every 10 to 30 seconds.
class TextEffectPeriodicWave final : public TextEffect {
public:
    using TextEffect::TextEffect;

    /// Does nothing while the waves run, or once they have been stopped for good.
    void periodic_waves_start();
    /// When saved, the next start goes on with what is left of the wait, or repeats an interrupted wave at once.
    /// Otherwise the waves are stopped for good.
    void periodic_waves_stop(bool save_wave_info_for_later);

private:
    Routine run_waves();

    bool _periodic_waves_is_active = false;
    bool _is_text_wave_need_to_be_resumed = true;
    /// Empty until the wait before the next wave is decided.
    std::optional<Seconds> _waiting_for_wave_for_seconds;
    Duration _waiting_for_wave_started_time{};
};

} // namespace tw
