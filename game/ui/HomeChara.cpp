/*
 * Builds the saved character for the home screen, gives it a random gun and blends its aim in.
 * Start builds the figure first, because the IK found on the body is needed to hold the gun and to
 * aim; without it, Start and Update return early. The drawn weaponID then decides the IK state,
 * the aim height, where the gun is attached and the camera pose.
 */
#include "game/ui/HomeChara.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaAppear.h"
#include "game/character/CharaBody.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponId.h"
#include "game/combat/WeaponManager.h"
#include "game/combat/WeaponModel.h"
#include "game/foundation/TransMethod.h"

namespace game {

namespace {
constexpr const char* kBodyPath = "CharaBody/CharaBody_City";
constexpr float kAimEaseRate = 10.0f;  // fraction of the remaining weight per second
}  // namespace

void HomeChara::Start() {
    BuildFigure();
    if (!ik) {
        return;
    }
    // The array size is passed as the upper bound, so the lookup relies on Range leaving that
    // value out: 0 to 4 for five guns.
    weaponID = WEAPON_IDS[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(WEAPON_IDS.size())))];
    auto* charaBody = body->GetComponent<CharaBody>();
    if (charaBody && weaponID == WeaponId::RPG) {
        charaBody->ChangeIKState(CharaBody::IKState::AimRPG);
    } else if (charaBody && weaponID == WeaponId::SMG) {
        charaBody->ChangeIKState(CharaBody::IKState::EquipSMG);
    }
    if (aimTarget && weaponID == WeaponId::Sniper) {
        const engine::Vector3 at = aimTarget->position();
        aimTarget->SetPosition({at.x, SNIPER_AIM_HEIGHT, at.z});
    }
    auto& anim = gameObject().AddComponent<CharaAnim>();
    // The animator sits on the body, not on this object, so it is handed over before AimMotion is
    // called.
    anim.anim = body->GetComponent<engine::Animator>();
    anim.AimMotion(weaponID);
    HoldWeapon();
    if (cam && camPos_RPG && weaponID == WeaponId::RPG) {
        cam->SetPositionAndRotation(camPos_RPG->position(), camPos_RPG->rotation());
    }
}

void HomeChara::BuildFigure() {
    if (body) {
        engine::Destroy(*body);
    }
    auto tpl = engine::Resources::Load<engine::Template>(kBodyPath);
    if (!tpl) {
        engine::Log::Error("HomeChara: no body template '", kBodyPath, "'");
        return;
    }
    engine::GameObject& made = engine::Instantiate(*tpl, &transform());
    body = made;
    if (auto* appear = made.GetComponent<CharaAppear>()) {
        appear->ShowFigure(engine::Mathf::Max(0, TransMethod::GetPlayerFigureIndex()),
                           TransMethod::GetPlayerMatIndex());
    }
    // Null when the body carries no FullBodyIK; Start then leaves the figure without gun or aim.
    ik = made.GetComponent<engine::FullBodyIK>();
}

void HomeChara::HoldWeapon() {
    auto data = weaponManager ? weaponManager->Get(weaponID) : TransMethod::GetWeaponData(weaponID);
    // A missing weapon record also gives a null template, so the one check below covers both
    // cases.
    auto tpl = data ? engine::Resources::Load<engine::Template>(data->template_) : nullptr;
    if (!tpl) {
        engine::Log::Error("HomeChara: weapon ", weaponID, " has no model template");
        return;
    }
    // If the chosen bone is not set, the model is attached to the body's own transform further
    // down.
    engine::Transform* hold = weaponID == WeaponId::RPG ? ik->chest.get() : ik->rightHandBone.get();
    // As a figure aims in the city: the carry pose is taken from the template first, then the model
    // goes into the hand (the launcher onto the shoulder) in its aiming pose.
    engine::GameObject& model = engine::Instantiate(*tpl);
    auto* script = model.GetComponent<WeaponModel>();
    if (script) {
        script->SetEquipPosRot(weaponID == WeaponId::RPG ? WeaponModel::EquipPlace::Back
                                                         : WeaponModel::EquipPlace::Hand);
    }
    model.transform().SetParent(hold ? hold : &body->transform(), false);
    if (script) {
        script->AimPos();
        script->GiveAimTo(*ik);  // as in the city: the barrel points at the target, the hands on the gun
    }
    ik->aim.target = aimTarget;
    // The aim starts without weight and Update raises it, so the figure does not snap to the
    // target.
    ik->aim.SetWeight(0.0f);
}

void HomeChara::Update() {
    if (!ik) {
        return;
    }
    // Each frame closes deltaTime * 10 of the gap to 1: with frames of 0.02 s the weight goes 0,
    // 0.2, 0.36, in ever smaller steps.
    weight = engine::Mathf::Lerp(weight, 1.0f, engine::Time::deltaTime * kAimEaseRate);
    ik->aim.positionWeight = weight;
}

}  // namespace game
