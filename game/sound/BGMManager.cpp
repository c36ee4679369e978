/*
 * Keeps one music source on the track that fits the situation. UpdateBGM picks a name, and Play
 * compares it with `current` before touching the source, so repeated requests don't restart the
 * music. Update drives a requested fade, which ends in Stop; that sets `current` to "None", so
 * even the track that just faded counts as new at the next request.
 */
#include "game/sound/BGMManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Time.h"
#include "game/mission/ActManager.h"
#include "game/wanted/StarManager.h"

namespace game {

// Pairs each name with pointers to the members that hold its clip and volume, so Play reads the
// values this object has at that moment. A track missing here would leave the source's clip
// unchanged.
const std::array<BGMManager::Track, 4> BGMManager::TRACKS = {{
    {Ordinal_A, &BGMManager::clip_ordinal_A, &BGMManager::vol_ordinal_A},
    {Battle, &BGMManager::clip_battle, &BGMManager::vol_battle},
    {NonBattle, &BGMManager::clip_nonBattle, &BGMManager::vol_nonBattle},
    {Star, &BGMManager::clip_Star, &BGMManager::vol_Star},
}};

void BGMManager::Awake() {
    if (!aud) {
        aud = GetComponent<engine::AudioSource>();
    }
    engine::CheckRequired(*this, aud && actManager && starManager,
                          "an AudioSource on its object, the ActManager and the StarManager");
    // Only the volume and the name are set, as the source already loops this track; with `current`
    // matching, a first request for it changes nothing.
    aud->volume = vol_ordinal_A;
    current = std::string(Ordinal_A);
}

void BGMManager::UpdateBGM() {
    // IsOnAct is tested first, so the mission's kind is asked about only while one is running.
    const bool battleMission = ActManager::IsOnAct() && actManager->IsBattleMission();
    if (battleMission) {
        Play(Battle);
    } else if (starManager->IsStarState()) {
        Play(Star);
    } else {
        Play(Ordinal_A);
    }
}

void BGMManager::Play(std::string_view type) {
    if (type == current) {
        return;
    }
    current = std::string(type);
    for (const Track& track : TRACKS) {
        if (track.name == type) {
            aud->clip = this->*track.clip;
            aud->volume = this->*track.vol;
        }
    }
    engine::EventLog::Emit("bgm", {{"name", current}});
    aud->Play();
}

void BGMManager::Stop() {
    aud->Stop();
    current = std::string(NONE);
}

void BGMManager::Update() {
    Fade();
}

void BGMManager::Fade() {
    if (!isFadeout) {
        return;
    }
    // The step scales with the frame's game time: at fo_speed 0.5, a frame of 0.02 s lowers 0.45
    // to 0.44, and a full fade from 0.45 takes 0.9 s. The clamp keeps a long frame from driving
    // the volume below zero.
    aud->volume = std::max(0.0f, aud->volume - fo_speed * engine::Time::deltaTime);
    if (aud->volume <= 0.001f) {
        isFadeout = false;
        // The volume stays near zero after this; Play sets it again along with the next track's
        // clip.
        Stop();
    }
}

void BGMManager::Inspect(engine::Inspector& out) const {
    out.Field("current", current);
    out.Field("isFadeout", isFadeout);
}

}  // namespace game
