#include "game/character/CharaAnim.h"

#include "engine/anim/Animator.h"

namespace game {

void CharaAnim::SetAnim(std::string_view motion) const {
    if (anim) {
        anim->SetTrigger(motion);
    }
}

void CharaAnim::SetSpeed(float speed) const {
    if (anim) {
        anim->SetFloat(SPEED, speed);
    }
}

void CharaAnim::AimMotion(int id) const {
    switch (id) {
        case 1:
            SetAnim("AimPistol");
            break;
        case 10:
            SetAnim("AimRPG");
            break;
        case 12:
            SetAnim("AimGrenade");
            break;
        default:
            SetAnim("AimShotgun");
            break;
    }
}

void CharaAnim::UnAimMotion() const {
    SetAnim("UnAim");
}

}  // namespace game
