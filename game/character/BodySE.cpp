/*
 * Turns animation messages on a body into sounds and, for a punch, into a melee attack by the
 * owning figure's weapon. Awake collects the references first and then registers the handlers that
 * use them.
 */
#include "game/character/BodySE.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Transform.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaSE.h"
#include "game/character/FootStep.h"
#include "game/combat/EquipWeapon.h"

namespace game {

void BodySE::Awake() {
    if (!anim) {
        anim = GetComponent<engine::Animator>();
    }
    if (!aud) {
        aud = GetComponent<engine::AudioSource>();
    }
    // The figure is the direct parent. Without one, both references keep their earlier values, and
    // the handlers check them before use.
    if (engine::Transform* figure = transform().parent()) {
        equipWeapon = figure->gameObject().GetComponent<EquipWeapon>();
        charaSE = figure->gameObject().GetComponent<CharaSE>();
    }
    engine::CheckRequired(*this, anim && aud, "the body's Animator and AudioSource");
    OnMessage("PlaySE", [this](std::string_view type) { PlaySE(type); });
    OnMessage("Step", [this](std::string_view motion) { Step(motion); });
}

void BodySE::PlaySE(std::string_view type) {
    if (type == "swing_punch") {
        PlaySwing();
        // The hit window opens even when no swing clip is set, because PlaySwing returns on its
        // own.
        if (equipWeapon) {
            equipWeapon->MeleeAttack_Start(SWING_HIT_WINDOW);
        }
    } else if (type == "throw") {
        PlaySwing();
    }
}

void BodySE::PlaySwing() {
    if (!clip_swing_punch) {
        return;
    }
    aud->volume = vol_swing_punch;
    aud->PlayOneShot(clip_swing_punch);
}

void BodySE::Step(std::string_view motion) {
    // The current SPEED parameter goes to the step filter along with the motion name.
    if (charaSE && FootStep::IsPlayStep(motion, anim->GetFloat(CharaAnim::SPEED))) {
        charaSE->Play(CharaSE::STEP);
    }
}

}  // namespace game
