/*
 * Reads animator controllers from JSON, checks them and answers the lookups and blend weights that
 * playback needs. Validate walks layers, states, motions and events and returns the first problem
 * as text, an empty string meaning none. Playback builds on those checks: it divides by clip
 * lengths and threshold gaps and uses state indices without testing them again. Read validates at
 * load time, and Animator validates again when it takes up a controller, which covers those built
 * in code.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <set>

namespace engine {

namespace {

bool Positive(float v) {
    // The comparison alone rejects NaN; isfinite is needed to reject infinity.
    return std::isfinite(v) && v > 0.0f;
}

std::string CheckEvents(const std::vector<AnimationEvent>& events, float length, const std::string& where) {
    for (const AnimationEvent& e : events) {
        if (e.handler.empty()) {
            return where + ": an event has no handler";
        }
        // Negated so that a NaN time fails as well. A time equal to the length is accepted.
        if (!(e.time >= 0.0f && e.time <= length)) {
            return where + ": event '" + e.handler + "' at " + std::to_string(e.time) +
                   " s is outside the clip";
        }
    }
    return {};
}

std::string CheckBlend(const AnimatorState& s, const std::string& where) {
    if (s.motions.empty()) {
        return where + ": a blend state needs motions";
    }
    for (size_t i = 0; i < s.motions.size(); ++i) {
        const BlendMotion& m = s.motions[i];
        const std::string at = where + " motion '" + m.name + "'";
        if (!Positive(m.length)) {
            return at + ": length must be positive";
        }
        if (!std::isfinite(m.threshold)) {
            return at + ": threshold must be finite";
        }
        // Equal thresholds are refused too, because BlendWeights divides by the gap between
        // neighbours.
        if (i > 0 && !(m.threshold > s.motions[i - 1].threshold)) {
            return at + ": thresholds must ascend";
        }
        if (auto bad = CheckEvents(m.events, m.length, at); !bad.empty()) {
            return bad;
        }
    }
    return {};
}

std::string CheckState(const AnimatorLayer& layer, const AnimatorState& s) {
    const std::string where = "layer '" + layer.name + "' state '" + s.name + "'";
    if (s.name.empty()) {
        return "layer '" + layer.name + "': a state has no name";
    }
    if (!(std::isfinite(s.speed) && s.speed >= 0.0f)) {
        return where + ": speed must be >= 0";
    }
    // The exit state must be in the same layer; playback enters the index found for it without
    // checking for -1.
    if (!s.exitState.empty() && layer.StateIndex(s.exitState) < 0) {
        return where + ": unknown exit state '" + s.exitState + "'";
    }
    // A blend takes its timing from its motions, so the state's own length is not checked.
    if (s.isBlend()) {
        return CheckBlend(s, where);
    }
    if (!Positive(s.length)) {
        return where + ": length must be positive";
    }
    return CheckEvents(s.events, s.length, where);
}

std::string CheckLayer(const AnimatorLayer& layer) {
    if (layer.states.empty()) {
        return "layer '" + layer.name + "' has no states";
    }
    if (!layer.defaultState.empty() && layer.StateIndex(layer.defaultState) < 0) {
        return "layer '" + layer.name + "': unknown default state '" + layer.defaultState + "'";
    }
    std::set<std::string> names;
    // Both sets are local to one layer: the same trigger may move several layers at once. Listing
    // a trigger twice in a single state is refused as well.
    std::set<std::string> triggers;
    for (const AnimatorState& s : layer.states) {
        if (!names.insert(s.name).second) {
            return "layer '" + layer.name + "': state '" + s.name + "' twice";
        }
        for (const std::string& t : s.triggers) {
            if (!triggers.insert(t).second) {
                return "layer '" + layer.name + "': trigger '" + t + "' enters two states";
            }
        }
        if (auto bad = CheckState(layer, s); !bad.empty()) {
            return bad;
        }
    }
    return {};
}

}  // namespace

void AnimationEvent::Read(const JsonReader& r) {
    r.Field("time", time);
    r.Field("handler", handler);
    r.Optional("argument", argument);
}

void BlendMotion::Read(const JsonReader& r) {
    r.Optional("name", name);
    r.Field("threshold", threshold);
    r.Field("length", length);
    r.Optional("events", events);
}

void AnimatorState::Read(const JsonReader& r) {
    r.Field("name", name);
    r.Optional("blendParameter", blendParameter);
    // isBlend() looks at blendParameter, so that field has to be read first.
    if (isBlend()) {
        r.Field("motions", motions);
        // Blends loop by default; set before the optional "loop" field is read, so that the JSON
        // can still turn it off.
        loop = true;
    } else {
        r.Field("length", length);
    }
    r.Optional("loop", loop);
    r.Optional("speed", speed);
    r.Optional("triggers", triggers);
    r.Optional("exitState", exitState);
    r.Optional("events", events);
}

int AnimatorLayer::StateIndex(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorLayer::TriggerTarget(std::string_view trigger) const {
    for (size_t i = 0; i < states.size(); ++i) {
        for (const std::string& t : states[i].triggers) {
            if (t == trigger) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

int AnimatorLayer::DefaultIndex() const {
    if (states.empty()) {
        return -1;
    }
    const int named = defaultState.empty() ? 0 : StateIndex(defaultState);
    // An unknown name falls back to the first state; -1 is left for a layer with no states.
    return named < 0 ? 0 : named;
}

void AnimatorLayer::Read(const JsonReader& r) {
    r.Optional("name", name);
    r.Optional("defaultState", defaultState);
    r.Field("states", states);
}

void AnimatorController::Read(const JsonReader& r) {
    r.Optional("name", name);
    if (r.Has("layers")) {
        r.Field("layers", layers);
    } else {
        layers.assign(1, AnimatorLayer{});
        // In the short form the same JSON object serves as controller and layer, so a "name" in it
        // names both.
        layers[0].Read(r);
    }
    if (layers.empty()) {
        r.Fail("layers", "a controller needs at least one layer");
    }
    if (const std::string bad = Validate(); !bad.empty()) {
        // Blames the field that is present in the form used.
        r.Fail(r.Has("layers") ? "layers" : "states", bad);
    }
}

std::string AnimatorController::Validate() const {
    if (layers.empty()) {
        return "no layers";
    }
    for (const AnimatorLayer& layer : layers) {
        if (auto bad = CheckLayer(layer); !bad.empty()) {
            return bad;
        }
    }
    return {};
}

void BlendWeights(const std::vector<BlendMotion>& motions, float value, std::vector<float>& weights) {
    weights.assign(motions.size(), 0.0f);
    if (motions.empty()) {
        return;
    }
    // Negated so that a NaN value also selects the first motion.
    if (!(value > motions.front().threshold)) {
        weights.front() = 1.0f;
        return;
    }
    for (size_t i = 1; i < motions.size(); ++i) {
        // Earlier passes have shown that value is not below the previous threshold, so t lies from
        // 0 up to 1. With thresholds 0 and 0.3, a value of 0.15 gives t = 0.5 and weights 0.5 and
        // 0.5.
        if (value < motions[i].threshold) {
            const float t =
                (value - motions[i - 1].threshold) / (motions[i].threshold - motions[i - 1].threshold);
            weights[i - 1] = 1.0f - t;
            weights[i] = t;
            return;
        }
    }
    // Reached when value is at or above the last threshold, or above the only one.
    weights.back() = 1.0f;
}

}  // namespace engine
