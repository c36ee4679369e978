/*
 * Starts each voice through the software mixer, then keeps a record, a per-clip count and, when a
 * Runtime exists, a log event for it; Update moves the voices by whichever clock is selected.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/EventLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

VoiceId NullAudioBackend::Play(const VoiceDesc& voice) {
    const VoiceId id = MixerAudioBackend::Play(voice);
    // A play the mixer turns down leaves no record, count or event.
    if (id == 0) {
        return 0;
    }
    PlayRecord r;
    r.voice = id;
    r.clip = voice.clip->name;
    r.volume = Mathf::Clamp01(voice.volume);
    r.pitch = voice.pitch;
    r.loop = voice.loop;
    r.oneShot = voice.oneShot;
    r.spatial = voice.spatial;
    r.position = voice.position;
    r.time = Time::time;
    ++counts_[r.clip];
    plays_.push_back(r);
    // Only the history is trimmed; counts_ keeps the full total, so PlayCount can exceed the
    // matching entries in plays().
    if (plays_.size() > kTail) {
        plays_.pop_front();
    }
    if (Runtime::CurrentOrNull()) {
        EventLog::Emit("sound",
                       {{"clip", r.clip}, {"volume", r.volume}, {"loop", r.loop}, {"oneShot", r.oneShot}});
    }
    return id;
}

void NullAudioBackend::Update(float gameSeconds, float realSeconds) {
    mixer_.Skip(clock_ == Clock::Real ? realSeconds : gameSeconds);
}

int NullAudioBackend::PlayCount(std::string_view clip) const {
    const auto it = counts_.find(std::string(clip));
    return it == counts_.end() ? 0 : it->second;
}

}  // namespace engine
