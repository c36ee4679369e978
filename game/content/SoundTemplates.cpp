/*
 * Creates the scene's audio components and fills them with clips and volumes looked up by name.
 * Both builders read the same SoundParam asset through Param, which never returns null, so they
 * use it without a check. The music player also takes references from the container and is stored
 * there for later builders such as BuildStage.
 */
#include "game/content/SoundTemplates.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/foundation/AssetContainer.h"
#include "game/mission/ActManager.h"
#include "game/sound/BGMManager.h"
#include "game/sound/GeneralSE.h"
#include "game/sound/SoundParam.h"
#include "game/wanted/StarManager.h"

namespace game {

namespace {

std::shared_ptr<const SoundParam> Param() {
    auto param = engine::Resources::Load<SoundParam>(SoundParam::PATH);
    if (!param) {
        engine::Log::Error("Sound: cannot use ", SoundParam::PATH, " (", engine::Resources::LastError(),
                           "); every sound plays at full volume");
        // Default values shared by later calls. Being static, it is made once, though each call
        // tries the asset again first.
        static const auto fallback = std::make_shared<const SoundParam>();
        return fallback;
    }
    return param;
}

std::shared_ptr<const engine::AudioClip> Clip(std::string_view name) {
    return engine::Resources::Load<engine::AudioClip>("Audio/" + std::string(name));
}

}  // namespace

GeneralSE& BuildGeneralSE(engine::GameObject& host) {
    const auto param = Param();
    host.AddComponent<engine::AudioSource>();
    auto& se = host.AddComponent<GeneralSE>();
    // Each catalogue name gives one entry, in catalogue order, with the same name selecting both
    // clip and volume.
    for (std::string_view name : GeneralSE::CATALOGUE) {
        se.effects.push_back({std::string(name), Clip(name), param->EffectVol(name)});
    }
    return se;
}

BGMManager& BuildBGMManager(AssetContainer& container, ActManager& actManager) {
    const auto param = Param();
    engine::GameObject& host = engine::GameObject::Create("BGMManager");
    auto& source = host.AddComponent<engine::AudioSource>();
    source.loop = true;
    source.mix = engine::AudioMix::Music;
    source.clip = Clip(BGMManager::Ordinal_A);
    source.playOnAwake = true;
    auto& bgm = host.AddComponent<BGMManager>();
    // Reuses the clip already loaded for the source, so the field and the starting track refer to
    // the same one.
    bgm.clip_ordinal_A = source.clip;
    bgm.vol_ordinal_A = param->MusicVol(BGMManager::Ordinal_A);
    bgm.clip_battle = Clip(BGMManager::Battle);
    bgm.vol_battle = param->MusicVol(BGMManager::Battle);
    bgm.clip_nonBattle = Clip(BGMManager::NonBattle);
    bgm.vol_nonBattle = param->MusicVol(BGMManager::NonBattle);
    bgm.clip_Star = Clip(BGMManager::Star);
    bgm.vol_Star = param->MusicVol(BGMManager::Star);
    bgm.fo_speed = param->fo_speed;
    bgm.aud = source;
    bgm.actManager = actManager;
    // Read from the container now, so the star manager must have been put there earlier.
    bgm.starManager = container.starManager;
    container.bgmManager = bgm;
    return bgm;
}

}  // namespace game
