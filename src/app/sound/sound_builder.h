#pragma once

namespace tw {

class Data;
struct SceneContext;
struct SoundEffectData;

/// The sound mixer, with the channels and the bank of sounds/bank.json.
void build_sound(SceneContext& context);

/// One entry as the bank writes it: "name", "file" (in sounds/), "channel" and "volume".
[[nodiscard]] SoundEffectData read_sound_effect(const SceneContext& context, const Data& entry);

} // namespace tw
