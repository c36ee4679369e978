#include "game/character/CharaAnim.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "game/combat/WeaponId.h"

namespace game {

namespace {

struct AimTrigger {
    int weaponId;
    std::string_view trigger;
};
/// The aiming motion of each weapon with its own; every other weapon uses kAimOthers.
constexpr AimTrigger kAimTriggers[] = {
    {WeaponId::Pistol, "AimPistol"},
    {WeaponId::RPG, "AimRPG"},
    {WeaponId::Grenade, "AimGrenade"},
};
constexpr std::string_view kAimOthers = "AimShotgun";

}  // namespace

void CharaAnim::SetAnim(std::string_view motion) const {
    if (anim) {
        anim->SetTrigger(motion);
    }
}

void CharaAnim::SetSpeed(float speed) const {
    engine::Animator* animator = anim.get();
    if (!animator) {
        return;
    }
    // The kept place is the animator's own (its float entries stay put while it lives); a destroyed
    // owner reads null, so a new animator at the same address is never written through an old place.
    if (speedSlot_ && speedOwner_.get() == animator && std::isfinite(speed) && animator->hasController()) {
        *speedSlot_ = speed;
        return;
    }
    animator->SetFloat(SPEED, speed);
    speedOwner_ = animator;
    speedSlot_ = animator->FindFloat(SPEED);
}

void CharaAnim::AimMotion(int id) const {
    for (const AimTrigger& aim : kAimTriggers) {
        if (aim.weaponId == id) {
            SetAnim(aim.trigger);
            return;
        }
    }
    SetAnim(kAimOthers);
}

void CharaAnim::UnAimMotion() const {
    SetAnim("UnAim");
}

}  // namespace game
