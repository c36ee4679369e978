/*
 * Loads the sound volumes from JSON and answers lookups by name. Read passes each table through
 * ReadVolumes with the list of names it must contain, so a name added to GeneralSE::CATALOGUE or
 * kTracks also needs a volume in the data asset.
 */
#include "game/sound/SoundParam.h"

#include <algorithm>

#include "game/sound/BGMManager.h"
#include "game/sound/GeneralSE.h"

namespace game {

namespace {

/// Reads the object at `key` as one volume per name of `names`, refusing missing, unknown and
/// out-of-range entries.
template <class Names>
std::map<std::string, float, std::less<>> ReadVolumes(const engine::JsonReader& r, std::string_view key,
                                                      const Names& names) {
    // The shape is checked before the nested reader is made, since the loops below rely on an
    // object with named entries.
    if (!r.Has(key) || !r.node()[std::string(key)].is_object()) {
        r.Fail(key, "expected an object of volumes by name");
    }
    const engine::JsonReader volumes(r.node()[std::string(key)], r.file(), std::string(key));
    std::map<std::string, float, std::less<>> out;
    // Unknown names are looked for before the known ones are read, so a misspelt entry such as
    // "Poison" is reported under its own name rather than as a missing "poison".
    for (const auto& [name, value] : volumes.node().items()) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            volumes.Fail(name, "is not a known name");
        }
    }
    // Reading by the list rather than by the file's entries demands a volume for each name, and
    // the result holds exactly those names.
    for (std::string_view name : names) {
        float vol = 0.0f;
        volumes.Field(name, vol, engine::JsonRange::In(0.0, 1.0));
        out.emplace(std::string(name), vol);
    }
    return out;
}

// The music names the data must supply; they have to match the names in BGMManager's track table.
constexpr std::array<std::string_view, 4> kTracks = {BGMManager::Ordinal_A, BGMManager::Battle,
                                                     BGMManager::NonBattle, BGMManager::Star};

// The map's transparent comparator, std::less<>, lets find take the string_view without building a
// string.
float Lookup(const std::map<std::string, float, std::less<>>& table, std::string_view name) {
    const auto it = table.find(name);
    return it == table.end() ? 1.0f : it->second;
}

}  // namespace

float SoundParam::EffectVol(std::string_view name) const {
    return Lookup(effects, name);
}

float SoundParam::MusicVol(std::string_view name) const {
    return Lookup(music, name);
}

void SoundParam::Read(const engine::JsonReader& r) {
    effects = ReadVolumes(r, "effects", GeneralSE::CATALOGUE);
    music = ReadVolumes(r, "music", kTracks);
    r.Field("fo_speed", fo_speed, engine::JsonRange::Positive());
}

}  // namespace game
