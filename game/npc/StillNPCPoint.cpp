/*
 * Fills a point of the scene with one figure, a pair or nobody, decided once in Awake. A named
 * figure comes from the NamedGenerator beside it, which calls back into GenerateNPC; otherwise
 * GenerateRandom picks an action, creates the figures and starts their motion. Both paths share
 * GenerateNPC, which places a figure in state Still and records it in `npcs`.
 */
#include "game/npc/StillNPCPoint.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/character/CharaAnim.h"
#include "game/foundation/AssetContainer.h"
#include "game/npc/NPCCtrl.h"
#include "game/npc/NamedGenerator.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

void StillNPCPoint::Awake() {
    if (!assetContainer) {
        assetContainer = engine::FindObjectOfType<AssetContainer>();
    }
    if (assetContainer && !folder_stageNPC) {
        folder_stageNPC = assetContainer->folder_stageNPC;
    }
    // Half the points stay empty. With a generator beside it, a point shows the named figure in
    // 1/4 of cases and a random one in 1/4, or the named one in 1/2 when `alwaysGenerateNamed` is
    // set.
    if (engine::Random::Range(0, 2) == 0) {
        return;
    }
    auto* named = GetComponent<NamedGenerator>();
    if (named && (alwaysGenerateNamed || engine::Random::Range(0, 2) == 0)) {
        named->Generate();
        return;
    }
    GenerateRandom();
}

StillNPCPoint::Action StillNPCPoint::ChooseAction(Action set) {
    if (set != Action::Random) {
        return set;
    }
    // The + 1 makes Pose_Alone reachable, as Range leaves out its upper bound. The draw relies on
    // the enum values from Stand_Alone to Pose_Alone being contiguous.
    return static_cast<Action>(engine::Random::Range(static_cast<int>(Action::Stand_Alone),
                                                     static_cast<int>(Action::Pose_Alone) + 1));
}

void StillNPCPoint::GenerateRandom() {
    const Action chosen = ChooseAction(action);
    if (chosen == Action::Stand_Pair || chosen == Action::SitGround_Pair) {
        GameObject* first = GenerateNPC();
        GameObject* second = GenerateNPC();
        if (!first || !second) {
            return;
        }
        // Taken once, before either figure turns, so both move along the same line and end up 2 *
        // PAIR_OFFSET apart.
        const Vector3 right = first->transform().right();
        MoveFigure(*first, right * PAIR_OFFSET);
        TurnFigure(*first, -PAIR_TURN);
        MoveFigure(*second, right * -PAIR_OFFSET);
        TurnFigure(*second, PAIR_TURN);
        StartMotion(chosen, *first);
        StartMotion(chosen, *second);
        return;
    }
    if (GameObject* figure = GenerateNPC()) {
        StartMotion(chosen, *figure);
    }
}

GameObject* StillNPCPoint::GenerateNPC() {
    if (!assetContainer || !assetContainer->civilTemplate) {
        return nullptr;
    }
    GameObject& figure =
        engine::Instantiate(*assetContainer->civilTemplate, transform().position(), Quaternion::identity);
    if (folder_stageNPC) {
        figure.transform().SetParent(folder_stageNPC.get(), false);
    }
    if (auto* ctrl = figure.GetComponent<NPCCtrl>()) {
        // Written directly, so no ChangeState override runs for it.
        ctrl->state = NPCCtrl::State::Still;
    }
    // Set after parenting, so the figure faces as the point does even under a rotated folder.
    figure.transform().SetRotation(transform().rotation());
    npcs.emplace_back(&figure);
    return &figure;
}

void StillNPCPoint::MoveFigure(GameObject& figure, const Vector3& offset) {
    const Vector3 target = figure.transform().position() + offset;
    auto* agent = figure.GetComponent<engine::NavMeshAgent>();
    // Warp moves the agent along with the figure; the plain position is the fallback for a missing
    // or inactive agent or a refused warp.
    if (agent && agent->isActiveAndEnabled() && agent->Warp(target)) {
        return;
    }
    figure.transform().SetPosition(target);
}

void StillNPCPoint::TurnFigure(GameObject& figure, float yaw) {
    // Multiplying on the right turns the figure about its own up axis, relative to its present
    // facing.
    figure.transform().SetRotation(figure.transform().rotation() * Quaternion::Euler(0.0f, yaw, 0.0f));
}

void StillNPCPoint::StartMotion(Action chosen, GameObject& figure) {
    auto* anim = figure.GetComponent<CharaAnim>();
    if (!anim) {
        return;
    }
    switch (chosen) {
        case Action::SitChair:
            anim->SetAnim(CharaAnim::SIT_CHAIR);
            break;
        case Action::SitGround_Alone:
        case Action::SitGround_Pair:
            // The trigger name ends in a number from 1 to SIT_GROUND_MOTIONS, drawn separately for
            // each figure of a pair.
            anim->SetAnim(std::string(CharaAnim::SIT_GROUND) +
                          std::to_string(engine::Random::Range(1, SIT_GROUND_MOTIONS + 1)));
            break;
        case Action::Lie:
            anim->SetAnim(CharaAnim::LIE);
            TurnFigure(figure, engine::Random::Range(0, 2) == 0 ? LIE_TURN : -LIE_TURN);
            break;
        case Action::Pose_Alone:
            anim->SetAnim(CharaAnim::POSING0);
            break;
        // Standing figures get no trigger and keep the animation they were created with.
        default:
            break;
    }
}

}  // namespace game
