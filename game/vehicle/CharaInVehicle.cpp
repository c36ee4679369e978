/*
 * Seats a driver figure in the car body that is its direct parent, then gives it a look. Start
 * does all of it once: it finds the body, SitDown sets the pose and SetAppear picks the figure.
 * Both steps read the body's state, so the parent and the state must be set before Start runs;
 * this code does not follow a later change of state.
 */
#include "game/vehicle/CharaInVehicle.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/character/CharaAppear.h"
#include "game/foundation/TransMethod.h"
#include "game/vehicle/VehicleBody.h"

namespace game {

namespace {
/// The seated loop of the body's animation controller.
constexpr const char* kSitTrigger = "SitChair";
}  // namespace

void CharaInVehicle::Start() {
    engine::Transform* parent = transform().parent();
    vehicleBody = parent ? parent->gameObject().GetComponent<VehicleBody>() : nullptr;
    engine::CheckRequired(*this, vehicleBody, "the VehicleBody it sits under");
    engine::CheckRequired(*this, charaAppear, "its appearance (set by its template)");
    SitDown();
    SetAppear();
}

void CharaInVehicle::SitDown() {
    transform().SetPositionAndRotation(vehicleBody->sitPos->position(), vehicleBody->sitPos->rotation());
    engine::GameObject& body = charaAppear->gameObject();
    // The IK and the animator are each optional: a character body without one of them is still
    // seated and dressed.
    if (auto* ik = body.GetComponent<engine::FullBodyIK>()) {
        ik->leftHand.target = vehicleBody->lefthandPos;
        ik->rightHand.target = vehicleBody->righthandPos;
        ik->leftHand.SetWeight(1.0f);
        ik->rightHand.SetWeight(1.0f);
    }
    if (auto* animator = body.GetComponent<engine::Animator>()) {
        animator->SetTrigger(kSitTrigger);
        // A traffic driver's bones carry nothing of the game (its volumes are off): out of view it
        // waits, seated with its hands on the wheel. The player's driver is always posed.
        animator->cullingMode = vehicleBody->state == VehicleBody::State::Player
                                    ? engine::AnimatorCullingMode::AlwaysAnimate
                                    : engine::AnimatorCullingMode::CullUpdateTransforms;
    }
}

// Hiding every figure first leaves the chosen one as the one shown, whatever the template had
// visible. In traffic, figure and material are drawn independently, so each figure can come with
// each material.
void CharaInVehicle::SetAppear() {
    charaAppear->HideAllFigures();
    int figure = 0;
    int material = 0;
    if (vehicleBody->state == VehicleBody::State::Player) {
        figure = TransMethod::GetPlayerFigureIndex();
        material = TransMethod::GetPlayerMatIndex();
    } else {
        figure = engine::Random::Range(0, charaAppear->figureCount());
        material = engine::Random::Range(0, charaAppear->materialCount());
    }
    charaAppear->ShowFigure(figure, material);
}

}  // namespace game
