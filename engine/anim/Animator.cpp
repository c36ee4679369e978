/*
 * Runs the layered state machine of one animated object and turns elapsed time into messages. The
 * public calls that read or change playback first go through Active(), which catches up with a
 * replaced controller and answers null when there is none or it is invalid, so playback_ then
 * matches the layers of synced_. Advance applies the queued triggers, moves each layer's phase and
 * gathers the events crossed. They are sent only after the last layer has moved, since a handler
 * may switch states, swap the controller or delete the animator.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// A frame longer than this many cycles of a looping state fires each event at most this often.
constexpr int kMaxWrapsPerAdvance = 8;
}  // namespace

// [SECTION] controller synchronisation

const AnimatorController* Animator::Active() const {
    Sync();
    return valid_ ? synced_.get() : nullptr;
}

void Animator::Resync() const {
    // Recorded before validation, so a controller that fails is logged once and not on each later
    // call: Sync compares only the pointers. Editing the same controller object in place is
    // therefore not noticed. Parameters and pending triggers are left as they are.
    synced_ = controller;
    playback_.clear();
    valid_ = false;
    if (!synced_) {
        return;
    }
    if (const std::string bad = synced_->Validate(); !bad.empty()) {
        Log::Error("Animator on '", gameObject().name, "': controller '", synced_->name,
                   "' is not playable: ", bad);
        return;
    }
    valid_ = true;
    playback_.resize(synced_->layers.size());
    for (size_t i = 0; i < playback_.size(); ++i) {
        // Validate has ruled out a layer without states, so this index is never -1.
        playback_[i].state = synced_->layers[i].DefaultIndex();
    }
}

bool Animator::hasController() const {
    return Active() != nullptr;
}

// [SECTION] parameters and triggers

void Animator::SetTrigger(std::string_view trigger) {
    if (!Active() || !isActiveAndEnabled()) {
        return;
    }
    pendingTriggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    // Removes every queued copy of the name, with or without a controller.
    std::erase(pendingTriggers_, std::string(trigger));
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (!Active()) {
        return;
    }
    if (!std::isfinite(value)) {
        Log::Warning("Animator on '", gameObject().name, "': ", parameter,
                     " set to a non-finite value; ignored");
        return;
    }
    // Overwriting in place keeps the pointers handed out by FindFloat current; a string is built
    // only when a name is first set.
    if (auto it = floats_.find(parameter); it != floats_.end()) {
        it->second = value;
    } else {
        floats_.emplace(parameter, value);
    }
}

float Animator::GetFloat(std::string_view parameter) const {
    if (!Active()) {
        return 0.0f;
    }
    const float* value = FindFloat(parameter);
    return value ? *value : 0.0f;
}

const float* Animator::FindFloat(std::string_view parameter) const {
    // The map's entries are never erased, and a node keeps its place when the map grows.
    auto it = floats_.find(parameter);
    return it == floats_.end() ? nullptr : &it->second;
}

float* Animator::FindFloat(std::string_view parameter) {
    // Dropping const is allowed here because this overload is chosen only for a non-const
    // animator, whose map entries are writable.
    return const_cast<float*>(std::as_const(*this).FindFloat(parameter));
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (Active()) {
        if (auto it = bools_.find(parameter); it != bools_.end()) {
            it->second = value;
        } else {
            bools_.emplace(parameter, value);
        }
    }
}

bool Animator::GetBool(std::string_view parameter) const {
    if (!Active()) {
        return false;
    }
    auto it = bools_.find(parameter);
    return it != bools_.end() && it->second;
}

void Animator::Play(std::string_view stateName) {
    const AnimatorController* c = Active();
    if (!c) {
        return;
    }
    // Only the first layer that has the state switches, whereas a trigger may move several layers.
    // A looping state that is already playing starts over too.
    for (size_t layer = 0; layer < c->layers.size(); ++layer) {
        const int index = c->layers[layer].StateIndex(stateName);
        if (index >= 0) {
            Enter(layer, index);
            return;
        }
    }
    Log::Warning("Animator on '", gameObject().name, "': no state '", stateName, "' in '", c->name, "'");
}

void Animator::Enter(size_t layer, int state) {
    // Also clears blendValue, since the new state may blend by another parameter.
    playback_[layer] = Playback{state, 0.0f, 0};
}

void Animator::ApplyTriggers() {
    const AnimatorController& c = *synced_;
    for (const std::string& trigger : pendingTriggers_) {
        for (size_t layer = 0; layer < c.layers.size(); ++layer) {
            const int target = c.layers[layer].TriggerTarget(trigger);
            if (target < 0) {
                continue;
            }
            // A trigger for the looping state already playing leaves its phase alone, while a
            // non-looping state starts over. With several triggers queued, the last one that has a
            // target in the layer decides where it ends up.
            const bool keepLoop = target == playback_[layer].state && c.layers[layer].states[target].loop;
            if (!keepLoop) {
                Enter(layer, target);
            }
        }
    }
    pendingTriggers_.clear();
}

// [SECTION] playback

std::string Animator::currentStateName(int layer) const {
    const AnimatorController* c = Active();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) {
        return {};
    }
    const size_t l = static_cast<size_t>(layer);
    return c->layers[l].states[static_cast<size_t>(playback_[l].state)].name;
}

int Animator::currentStateIndex(int layer) const {
    if (!Active() || layer < 0 || layer >= static_cast<int>(playback_.size())) {
        return -1;
    }
    return playback_[static_cast<size_t>(layer)].state;
}

float Animator::normalizedTime(int layer) const {
    if (!Active() || layer < 0 || layer >= static_cast<int>(playback_.size())) {
        return 0.0f;
    }
    return playback_[static_cast<size_t>(layer)].phase;
}

int Animator::loopCount(int layer) const {
    if (!Active() || layer < 0 || layer >= static_cast<int>(playback_.size())) {
        return 0;
    }
    return playback_[static_cast<size_t>(layer)].loops;
}

void Animator::Advance(float deltaTime) {
    if (!Active()) {
        // Dropped so that they cannot act later on a controller assigned afterwards.
        pendingTriggers_.clear();
        return;
    }
    ApplyTriggers();
    const float scaled = deltaTime * std::max(speed, 0.0f);
    // The triggers have switched states by now even if time stands still. The negated test also
    // stops a NaN before it reaches the phases.
    if (!(scaled > 0.0f)) {
        return;
    }
    std::vector<FiredEvent> fired;
    for (size_t layer = 0; layer < playback_.size(); ++layer) {
        AdvanceLayer(layer, scaled, fired);
    }
    Dispatch(fired);
}

// Every figure's animator blends its locomotion each frame: the parameter is looked up by name only
// until it has been set (its place then stays put), and the weights serve the cycle and the events.
float Animator::BlendCycle(Playback& p, const AnimatorState& state) const {
    if (!p.blendValue) {
        p.blendValue = FindFloat(state.blendParameter);
    }
    std::vector<float>& w = weights_;
    // A parameter that was never set counts as 0. Halfway between a 2.0 s and a 1.0 s clip the
    // weights are 0.5 each and the cycle lasts 1.5 s.
    BlendWeights(state.motions, p.blendValue ? *p.blendValue : 0.0f, w);
    float length = 0.0f;
    for (size_t i = 0; i < w.size(); ++i) {
        length += w[i] * state.motions[i].length;
    }
    return length;
}

void Animator::AdvanceLayer(size_t layer, float deltaTime, std::vector<FiredEvent>& fired) {
    const AnimatorLayer& l = synced_->layers[layer];
    Playback& p = playback_[layer];
    const AnimatorState& state = l.states[static_cast<size_t>(p.state)];
    const float length = state.isBlend() ? BlendCycle(p, state) : state.length;
    // Phase is a fraction of the cycle: 0.03 s at speed 1 in a 0.6 s state adds 0.05. Validation
    // keeps the length above zero.
    float to = p.phase + deltaTime * state.speed / length;
    if (!state.loop) {
        const bool ended = to >= 1.0f;
        // Must come before Enter, which overwrites p. Including the end lets an event at 0.6 s of
        // a 0.6 s clip fire. Time left past the end is dropped: the next state starts at phase 0.
        CollectEvents(state, p.phase, std::min(to, 1.0f), ended, fired);
        p.phase = std::min(to, 1.0f);
        if (ended) {
            Enter(layer, state.exitState.empty() ? l.DefaultIndex() : l.StateIndex(state.exitState));
        }
        return;
    }
    float from = p.phase;
    // A step from 0.9 to 1.2 collects [0.9, 1), counts one loop, then collects [0, 0.2) below.
    for (int wraps = 0; to >= 1.0f && wraps < kMaxWrapsPerAdvance; ++wraps) {
        CollectEvents(state, from, 1.0f, false, fired);
        from = 0.0f;
        to -= 1.0f;
        ++p.loops;
    }
    // Whole cycles can remain once the cap is reached: 10.5 leaves the loop as 2.5 and becomes
    // 0.5, so the phase stays below 1.
    to = std::fmod(to, 1.0f);
    CollectEvents(state, from, to, false, fired);
    p.phase = to;
}

void Animator::CollectEvents(const AnimatorState& state, float from, float to, bool endInclusive,
                             std::vector<FiredEvent>& fired) const {
    // Half-open [from, to): an event exactly at the start of a cycle fires on entry and on each wrap.
    auto collect = [&](const std::vector<AnimationEvent>& events, float length) {
        for (const AnimationEvent& e : events) {
            float at = e.time / length;
            // The end of one cycle is the start of the next. Without this, an event at the clip's
            // full length would lie outside every half-open range and never fire.
            if (state.loop && at >= 1.0f) {
                at = 0.0f;
            }
            if (at >= from && (at < to || (endInclusive && at <= to))) {
                fired.push_back({&e});
            }
        }
    };
    if (!state.isBlend()) {
        collect(state.events, state.length);
        return;
    }
    // Relies on BlendCycle having just filled weights_ for this same state. Each clip divides by
    // its own length, so 0.5 s is phase 0.25 in a 2.0 s clip but 0.5 in a 1.0 s one.
    const std::vector<float>& w = weights_;
    for (size_t i = 0; i < w.size(); ++i) {
        if (w[i] > 0.0f) {
            collect(state.motions[i].events, state.motions[i].length);
        }
    }
}

void Animator::Dispatch(const std::vector<FiredEvent>& fired) {
    if (fired.empty()) {
        return;
    }
    // Keep the controller alive while handlers run: one of them may replace it.
    const std::shared_ptr<const AnimatorController> keep = synced_;
    const Ref<Animator> self(this);
    for (const FiredEvent& f : fired) {
        // Checked before each event, as the previous handler may have deleted or disabled this
        // animator; the remaining events are then dropped. The reference comes first because no
        // member may be read after deletion, and for the same reason Advance does nothing after
        // Dispatch.
        if (!self || !isActiveAndEnabled()) {
            return;
        }
        gameObject().SendMessage(f.event->handler, f.event->argument);
    }
}

// [SECTION] lifecycle

void Animator::OnEnable() {
    Runtime::Current().Get<AnimationSystem>().Register(*this);
}

void Animator::OnDisable() {
    // Playback and queued triggers are kept, so an animator enabled again carries on where it
    // stopped.
    if (auto* system = Runtime::Current().Find<AnimationSystem>()) {
        system->Unregister(*this);
    }
}

void Animator::Inspect(Inspector& out) const {
    out.Field("state", currentStateName());
    out.Field("normalizedTime", normalizedTime());
    out.Field("speed", speed);
    out.Field("culls", cullingMode == AnimatorCullingMode::CullUpdateTransforms);
    // synced_ may hold a controller that failed validation, so a non-null pointer alone would not
    // do as the test.
    if (hasController()) {
        out.Field("controller", synced_->name);
    }
}

}  // namespace engine
