/*
 * Turns a fuzz input into one typed asset load. A table pairs each record name with a loader for
 * its C++ type, and the input's first line picks the entry. The remaining text becomes a scratch
 * file, which a new runtime then reads. The list of accepted names comes from the same table, so
 * the two can't drift apart.
 */
#include "tools/fuzz/AssetRecords.h"

#include <functional>
#include <utility>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Resources.h"
#include "game/combat/WeaponData.h"
#include "game/content/CityLayout.h"
#include "game/content/FigureLooks.h"
#include "game/content/ProjectileParams.h"
#include "game/content/WeaponModelParam.h"
#include "game/mission/MD_Act.h"
#include "game/mission/MD_Info.h"
#include "game/mission/MD_Requestor.h"
#include "game/mission/ParamEnemy.h"
#include "game/npc/NamedParam.h"
#include "game/player/PlayerTunables.h"

namespace fuzz {
namespace {

using Loader = std::function<bool(const std::string& path)>;

template <class T>
std::pair<std::string, Loader> Record(std::string name) {
    // The lambda fixes T, so loaders of different types share one signature; the loaded record is
    // dropped and only null or not is kept.
    return {std::move(name),
            [](const std::string& path) { return engine::Resources::Load<T>(path) != nullptr; }};
}

const std::vector<std::pair<std::string, Loader>>& Loaders() {
    static const std::vector<std::pair<std::string, Loader>> loaders = {
        Record<game::WeaponData>("WeaponData"),
        Record<game::MD_Info>("MD_Info"),
        Record<game::MD_Act>("MD_Act"),
        Record<game::MD_Requestor>("MD_Requestor"),
        Record<game::ParamEnemy>("ParamEnemy"),
        Record<game::NamedParam>("NamedParam"),
        Record<game::PlayerTunables>("PlayerTunables"),
        Record<game::CityLayout>("CityLayout"),
        Record<game::FigureLooks>("FigureLooks"),
        Record<game::ProjectileParams>("ProjectileParams"),
        Record<game::WeaponModelParam>("WeaponModelParam"),
        Record<engine::AnimatorController>("AnimatorController"),
    };
    return loaders;
}

}  // namespace

const std::vector<std::string>& RecordNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, loader] : Loaders()) {
            out.push_back(name);
        }
        return out;
    }();
    return names;
}

LoadOutcome LoadRecordInput(const ScratchAssets& scratch, std::string_view input) {
    // "MD_Act\n{}" splits at 6 into the name MD_Act and the text {}. Without a newline nothing is
    // written; with nothing after it, the file is empty but still loaded.
    const auto newline = input.find('\n');
    if (newline == std::string_view::npos) {
        return LoadOutcome::UnknownRecord;
    }
    const std::string_view name = input.substr(0, newline);
    for (const auto& [recordName, loader] : Loaders()) {
        if (recordName == name) {
            scratch.Write("Fuzz/" + recordName + ".json", input.substr(newline + 1));
            // Must stay alive until the loader returns, as Resources::Load reads through the
            // current runtime. The loader's path omits the .json that the written file has.
            auto runtime = scratch.NewRuntime();
            return loader("Fuzz/" + recordName) ? LoadOutcome::Loaded : LoadOutcome::Refused;
        }
    }
    return LoadOutcome::UnknownRecord;
}

}  // namespace fuzz
