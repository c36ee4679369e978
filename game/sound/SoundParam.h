#pragma once
// SoundParam: the volumes of the effect catalogue and the music, and the music's fade-out speed, read
// from the data asset "Sound/SoundParam" (assets/Sound/SoundParam.json) by the scene builders:
//
//   { "effects": { "clear_long": 0.8, ..., "EnemyAppear": 0.7 },
//     "music": { "ordinal_A": 0.45, "battle": 0.5, "nonBattle": 0.45, "Star": 0.5 },
//     "fo_speed": 0.5 }
//
// Every effect of GeneralSE::CATALOGUE and every track has a volume in 0..1, and nothing else is
// listed; fo_speed (volume per second) is above 0. Anything else is refused with the file and field.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/JsonReader.h"

namespace game {

struct SoundParam {
    static constexpr const char* PATH = "Sound/SoundParam";

    /// Volume 0..1 per effect name and per track name.
    std::map<std::string, float, std::less<>> effects;
    std::map<std::string, float, std::less<>> music;
    /// Fade-out speed of the music, volume per second.
    float fo_speed = 0.5f;

    /// The volume of effect or track `name` (1 when unknown).
    float EffectVol(std::string_view name) const;
    float MusicVol(std::string_view name) const;

    void Read(const engine::JsonReader& r);
};

}  // namespace game
