/*
 * Plays parsed commands against the live scene, in step with the caller's frame loop. BeforeFrame
 * applies commands until one sets a wait or the list ends, the caller runs one frame, and
 * AfterFrame ends pending taps and counts the wait down; the two must be called in that order
 * around each frame. Commands that name an object go through its PointerTarget, and a missing
 * object is reported only when its command is reached.
 */
#include "ScriptPlayer.h"

#include <cmath>
#include <fstream>

#include "engine/core/Inspector.h"
#include "engine/core/PointerTarget.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/InputState.h"
#include "engine/ui/RectTransform.h"
#include "game/player/PlayerController.h"

namespace headless {

namespace {

// Searches by dynamic_cast, so a component of any class derived from PointerTarget is found; the
// first one in component order wins.
engine::PointerTarget* FindTarget(engine::GameObject& object) {
    for (auto& c : object.components()) {
        if (auto* target = dynamic_cast<engine::PointerTarget*>(c.get())) {
            return target;
        }
    }
    return nullptr;
}

// Where a scripted pointer touches an element: the centre of its screen rectangle, so a press lands
// inside the element as a finger would (a stick stays centred, a slider keeps its middle).
engine::Vector2 TouchPoint(engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        return rect->GetScreenRect().center();
    }
    return {};
}

// Moves the first object tagged "Player" that has a PlayerController and passes over tagged
// objects without one. A given YAW replaces the whole rotation, with pitch and roll at zero.
std::string WarpPlayer(const ScriptCommand& cmd) {
    for (engine::GameObject* figure : engine::GameObject::FindGameObjectsWithTag("Player")) {
        if (auto* controller = figure->GetComponent<game::PlayerController>()) {
            controller->Warp({cmd.x, cmd.y, cmd.z});
            if (cmd.yaw) {
                figure->transform().SetRotation(engine::Quaternion::Euler(0.0f, *cmd.yaw, 0.0f));
            }
            return {};
        }
    }
    return "no player to warp in this scene";
}

std::string WriteDump(const std::string& file) {
    std::ofstream out(file);
    if (out) {
        out << engine::Inspector::DumpScene().dump(2) << "\n";
    }
    // Tested after the write, so a file that did not open and a write the stream reports as failed
    // end in the same message.
    if (!out) {
        return "cannot write the dump " + Quoted(file);
    }
    return {};
}

}  // namespace

std::string ScriptPlayer::BeforeFrame() {
    // A wait that rounds to 0 frames does not stop the loop, so the next command falls in the same
    // frame.
    while (waitFrames_ == 0 && next_ < commands_.size()) {
        const ScriptCommand& cmd = commands_[next_++];
        if (std::string error = Apply(cmd); !error.empty()) {
            return ScriptError(fileName_, cmd.line, error);
        }
    }
    return {};
}

void ScriptPlayer::AfterFrame() {
    for (auto& tapped : taps_) {
        // The frame in between may have destroyed the tapped object.
        if (!tapped) {
            continue;
        }
        if (auto* target = FindTarget(*tapped)) {
            // The point is worked out afresh, since the element may have moved during the frame.
            target->OnPointerUp(TouchPoint(*tapped));
            target->OnPointerClick();
        }
    }
    // Also forgets taps that could not be ended; finished() would otherwise stay false.
    taps_.clear();
    if (waitFrames_ > 0) {
        --waitFrames_;
    }
}

std::string ScriptPlayer::Apply(const ScriptCommand& cmd) {
    using Kind = ScriptCommand::Kind;
    switch (cmd.kind) {
        case Kind::Wait:
            // Rounds to the nearest frame. With a step of 1/60 s, 0.5 s gives 30 frames, 0.01 s
            // gives 1 and 0.005 s gives 0. The frame that follows this command is the first one
            // counted.
            waitFrames_ = std::lround(static_cast<double>(cmd.seconds) /
                                      static_cast<double>(engine::Runtime::kFixedRealStep));
            return {};
        case Kind::KeyDown:
        case Kind::KeyUp:
            if (auto* input = engine::InputState::Current()) {
                input->SetKey(cmd.target, cmd.kind == Kind::KeyDown);
            }
            return {};
        case Kind::Warp:
            return WarpPlayer(cmd);
        case Kind::Dump:
            return WriteDump(cmd.target);
        default:
            break;
    }
    // The kinds left over from the switch above each name a scene object.
    engine::GameObject* object = engine::GameObject::Find(cmd.target);
    if (!object) {
        return "no active object named " + Quoted(cmd.target);
    }
    engine::PointerTarget* target = FindTarget(*object);
    if (!target) {
        return "object " + Quoted(cmd.target) + " takes no pointer input";
    }
    const engine::Vector2 touch = TouchPoint(*object);
    switch (cmd.kind) {
        case Kind::Stick:
            if (!target->SetStickAxes({cmd.x, cmd.y})) {
                return "object " + Quoted(cmd.target) + " is not a stick";
            }
            return {};
        case Kind::Press:
            target->OnPointerDown(touch);
            target->OnPointerUp(touch);
            target->OnPointerClick();
            return {};
        case Kind::Tap:
            target->OnPointerDown(touch);
            // AfterFrame sends the up and the click, so the element sees one whole frame with the
            // pointer down.
            taps_.emplace_back(*object);
            return {};
        case Kind::Hold:
            target->OnPointerDown(touch);
            return {};
        // Sends no click, unlike press and tap.
        case Kind::Release:
            target->OnPointerUp(touch);
            return {};
        default:
            return {};
    }
}

}  // namespace headless
