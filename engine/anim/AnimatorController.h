#pragma once
// AnimatorController: the data an Animator plays. A controller has one or more layers; each layer is a
// set of states of which exactly one plays at a time. A state is a clip (length, loop, speed, events at
// clip times) or a 1D blend of clips driven by a float parameter (the locomotion blend by "Speed").
// States are entered from any state by their triggers, by Animator::Play, or, for a non-looping state
// that ends, by its exit state.
//
// Loaded by Resources from JSON (Resources::Load<AnimatorController>("Anim/Humanoid")) or built in
// code. JSON form (a single layer may be written without the "layers" wrapper):
//
//   { "name": "Humanoid", "defaultState": "Locomotion",
//     "states": [
//       { "name": "Locomotion", "loop": true, "triggers": ["Stand"], "blendParameter": "Speed",
//         "motions": [ { "name": "Idle", "threshold": 0.0, "length": 2.0 },
//                      { "name": "Walk", "threshold": 0.3, "length": 1.0,
//                        "events": [ { "time": 0.0, "handler": "Step", "argument": "walk" } ] } ] },
//       { "name": "Punch", "length": 0.6, "triggers": ["Punch"], "exitState": "Locomotion",
//         "events": [ { "time": 0.2, "handler": "PunchCol", "argument": "active" } ] } ] }

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonReader.h"

namespace engine {

/// A named call made when playback crosses `time` within a clip: the animator's object receives
/// SendMessage(handler, argument). Fired again on each cycle of a looping clip.
struct AnimationEvent {
    float time = 0.0f;  ///< seconds from the clip start, 0..length
    std::string handler;
    std::string argument;

    void Read(const JsonReader& r);
};

/// One clip of a 1D blend. Clips of a blend share one normalised phase, so their events stay in step.
struct BlendMotion {
    std::string name;
    float threshold = 0.0f;              ///< parameter value at which this clip has the full weight
    float length = 1.0f;                 ///< seconds of one cycle at speed 1 (> 0)
    std::vector<AnimationEvent> events;  ///< times in seconds of this clip

    void Read(const JsonReader& r);
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  ///< seconds at speed 1 (> 0); ignored by blend states
    bool loop = false;
    float speed = 1.0f;  ///< playback rate multiplier (>= 0)
    /// Triggers that enter this state from any state. A looping state is not restarted by its own
    /// trigger; a non-looping one is.
    std::vector<std::string> triggers;
    /// Where a non-looping state goes when it ends; empty: the layer's default state.
    std::string exitState;
    std::vector<AnimationEvent> events;
    /// Non-empty: this state blends `motions` by this float parameter (thresholds ascending).
    std::string blendParameter;
    std::vector<BlendMotion> motions;

    bool isBlend() const { return !blendParameter.empty(); }
    void Read(const JsonReader& r);
};

struct AnimatorLayer {
    std::string name = "Base";
    /// The state a layer starts in; empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;

    int StateIndex(std::string_view stateName) const;
    /// The state entered by `trigger`, or -1.
    int TriggerTarget(std::string_view trigger) const;
    int DefaultIndex() const;
    void Read(const JsonReader& r);
};

class AnimatorController {
  public:
    std::string name;
    std::vector<AnimatorLayer> layers;

    /// Reads the JSON form above and validates it (throws AssetError naming the field).
    void Read(const JsonReader& r);
    /// Empty when the controller is playable; otherwise the first problem found (a state name that is
    /// unknown, a length that is not positive, an event outside its clip, a trigger entering two
    /// states of one layer, blend thresholds out of order, ...).
    std::string Validate() const;
};

/// Weights of a 1D blend at parameter `value`, one per motion, into `weights` (whose storage is reused):
/// at most two neighbouring motions are non-zero; below the first threshold the first has weight 1,
/// above the last the last does.
void BlendWeights(const std::vector<BlendMotion>& motions, float value, std::vector<float>& weights);

}  // namespace engine
