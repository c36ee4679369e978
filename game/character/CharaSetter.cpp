/*
 * Assembles a figure in one pass from Awake: settle the indices, pick a body template, build the
 * body under the root, choose its looks, then wire it up. The steps share the index members, and
 * each relies on the ones before it; the figure range, for example, needs the final bodyIndex and
 * the built body's figure count. A missing template or appearance table is logged and ends the
 * assembly there. Random draws are written back to the members, so other code can read the looks
 * that were really used.
 */
#include "game/character/CharaSetter.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaAppear.h"
#include "game/character/CharaBody.h"
#include "game/character/HeadCol.h"
#include "game/character/TempAppearParam.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/MeleeCol.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/TransMethod.h"

namespace game {

namespace {

/// Puts every object of the subtree on `layer`, but the head and fist volumes, which keep their own.
void SetLayerRecursively(engine::GameObject& root, int layer) {
    // Only the object carrying the volume is skipped; the walk still goes on to its children.
    if (!root.GetComponent<HeadCol>() && !root.GetComponent<MeleeCol>()) {
        root.SetLayer(layer);
    }
    for (engine::Transform* child : root.transform().children()) {
        SetLayerRecursively(child->gameObject(), layer);
    }
}

}  // namespace

const char* CharaSetter::HeadObjName(HeadObj headObj) {
    switch (headObj) {
        case HeadObj::Chicken:
            return "Chicken";
        case HeadObj::Horse:
            return "Horse";
        case HeadObj::None:
            break;
    }
    return nullptr;
}

// With 7 figures and firstFemale 4, Male gives 0 to 3, Female 4 to 6, and Random or None 0 to 6.
// The upper bound is exclusive, so firstFemale ends one range and starts the other without
// overlap.
void CharaSetter::FigureRange(Sex sexChoice, int figureCount, int firstFemale, int& lo, int& hiExclusive) {
    switch (sexChoice) {
        case Sex::Male:
            lo = 0;
            hiExclusive = firstFemale;
            return;
        case Sex::Female:
            lo = firstFemale;
            hiExclusive = figureCount;
            return;
        case Sex::Random:
        case Sex::None:
            break;
    }
    lo = 0;
    hiExclusive = figureCount;
}

void CharaSetter::Awake() {
    if (!assetContainer) {
        assetContainer = engine::FindObjectOfType<AssetContainer>();
    }
    TakeParameters();
    auto bodyTemplate = ChooseBodyTemplate();
    if (!bodyTemplate) {
        engine::Log::Error("CharaSetter on ", gameObject().name, ": no body template for index ", bodyIndex);
        return;
    }
    BuildBody(*bodyTemplate);
    if (!charaAppear) {
        engine::Log::Error("CharaSetter on ", gameObject().name, ": the body has no CharaAppear");
        return;
    }
    ChooseFigureAndMaterial();
    ConnectBody();
}

void CharaSetter::TakeParameters() {
    // The player returns before the hand-over is looked at, so a pending one stays for the next
    // figure that is not a player.
    if (type == Type::Player) {
        bodyIndex = TransMethod::GetPlayerBodyIndex();
        figureIndex = TransMethod::GetPlayerFigureIndex();
        matIndex = TransMethod::GetPlayerMatIndex();
        return;
    }
    if (!TempAppearParam::haveData) {
        return;
    }
    bodyIndex = TempAppearParam::body;
    figureIndex = TempAppearParam::figure;
    sex = static_cast<Sex>(TempAppearParam::sex);
    matIndex = TempAppearParam::mat;
    // Clearing the flag makes the hand-over serve one figure; without it, every later figure would
    // take the same looks.
    TempAppearParam::haveData = false;
}

std::shared_ptr<const engine::Template> CharaSetter::ChooseBodyTemplate() {
    std::vector<AssetContainer::TemplatePtr> fallback;
    const std::vector<AssetContainer::TemplatePtr>* templates = &fallback;
    if (assetContainer && !assetContainer->charaBodyTemplate.empty()) {
        templates = &assetContainer->charaBodyTemplate;
    } else {
        // The fallback list holds a single template, so a random draw gives 0 and any other fixed
        // index ends up with no body.
        fallback.push_back(engine::Resources::Load<engine::Template>(CHARA_BODY_CITY));
    }
    const int count = static_cast<int>(templates->size());
    // Only -1 asks for a draw. With 3 templates it yields 0 to 2, while a fixed -2 or 3 fails the
    // range test below and Awake reports it.
    if (bodyIndex == -1) {
        bodyIndex = engine::Random::Range(0, count);
    }
    if (bodyIndex < 0 || bodyIndex >= count) {
        return nullptr;
    }
    return (*templates)[static_cast<size_t>(bodyIndex)];
}

void CharaSetter::BuildBody(const engine::Template& bodyTemplate) {
    engine::Transform& root = transform();
    // Made under the root at its world placement, so the body's own set-up already sees its figure.
    engine::GameObject& built = engine::Instantiate(bodyTemplate, root.position(), root.rotation(), &root);
    SetLayerRecursively(built, gameObject().layer());
    body = built;
    charaAppear = built.GetComponent<CharaAppear>();
}

void CharaSetter::ChooseFigureAndMaterial() {
    charaAppear->HideAllFigures();
    // The drawn index is kept because CharaStatus::GenerateRagdoll later passes figureIndex and
    // matIndex on, so that the ragdoll matches the figure.
    if (figureIndex == -1) {
        int lo = 0;
        int hi = 0;
        FigureRange(sex, charaAppear->figureCount(), TransMethod::GetFirstFemaleIndex(bodyIndex), lo, hi);
        figureIndex = engine::Random::Range(lo, hi);
    }
    if (matIndex == -1) {
        matIndex = engine::Random::Range(0, charaAppear->materialCount());
    }
    charaAppear->ShowFigure(figureIndex, matIndex);
}

void CharaSetter::ConnectBody() {
    auto* animator = body->GetComponent<engine::Animator>();
    if (auto* charaAnim = GetComponent<CharaAnim>()) {
        charaAnim->anim = animator;
    }
    // The animator is connected above this test, so civilians animate like the others but get no
    // weapon wiring and no aim point.
    if (type == Type::Civil) {
        return;
    }
    auto* ik = body->GetComponent<engine::FullBodyIK>();
    if (auto* equipWeapon = GetComponent<EquipWeapon>()) {
        equipWeapon->ik = ik;
        equipWeapon->charaBody = body->GetComponent<CharaBody>();
    }
    if (!aimTargetTemplate) {
        return;
    }
    const engine::Transform& root = transform();
    // For an upright figure standing at the origin this is a point 1.4 units up and 10 units in
    // front.
    const engine::Vector3 ahead = root.position() + root.up() * 1.4f + root.forward() * 10.0f;
    aimTarget = engine::Instantiate(*aimTargetTemplate, ahead, root.rotation());
    if (ik) {
        // Aiming and looking share one target, so moving the aim point turns both.
        // CharaBody::OnDestroy finds the point through this reference in order to destroy it.
        ik->aim.target = aimTarget->transform();
        ik->lookAt.target = aimTarget->transform();
    }
}

void CharaSetter::SetHeadObj(HeadObj choice) {
    headObj = choice;
    if (charaAppear) {
        charaAppear->SetHeadObj(choice);
    }
}

void CharaSetter::Inspect(engine::Inspector& out) const {
    out.Field("type", static_cast<int>(type));
    out.Field("bodyIndex", bodyIndex);
    out.Field("figureIndex", figureIndex);
    out.Field("sex", static_cast<int>(sex));
    out.Field("matIndex", matIndex);
    out.Field("headObj", static_cast<int>(headObj));
}

}  // namespace game
