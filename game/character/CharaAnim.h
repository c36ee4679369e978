#pragma once
// CharaAnim: the single doorway from a figure's logic to its body's animator, on the figure's root.
// Everything that animates a figure fires named triggers and the "Speed" float through here, so the
// names live in one place.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class CharaAnim : public engine::Component {
  public:
    static constexpr std::string_view STAND = "Stand";
    static constexpr std::string_view CROUCH = "Crouch";
    static constexpr std::string_view JUMP = "Jump";
    static constexpr std::string_view SPRINT = "Sprint";
    static constexpr std::string_view PUNCH = "Punch";
    static constexpr std::string_view KICK = "Kick";
    static constexpr std::string_view DAMAGE = "Damage";
    static constexpr std::string_view DOWN = "Down";
    static constexpr std::string_view LIE = "Lie";
    static constexpr std::string_view RECOVER = "Recover";
    static constexpr std::string_view POSE00 = "Pose00";
    static constexpr std::string_view POSE01 = "Pose01";
    static constexpr std::string_view POSING0 = "Posing0";
    static constexpr std::string_view THROW_GRENADE = "ThrowGrenade";
    static constexpr std::string_view PICKUP = "PickUp";
    static constexpr std::string_view EAT = "Eat";
    static constexpr std::string_view DRINK = "Drink";
    static constexpr std::string_view THROW_ITEM = "ThrowItem";
    static constexpr std::string_view SIT_CHAIR = "SitChair";
    static constexpr std::string_view PUT_DOWN = "PutDown";
    static constexpr std::string_view BAT = "Bat";
    static constexpr std::string_view SIT_GROUND = "SitGround";
    /// The float parameter of the locomotion blend: 0 stands, about 0.3 walks, 1 runs.
    static constexpr std::string_view SPEED = "Speed";

    /// The body's animator (set when the body is built). May be null: every call is then ignored.
    engine::Ref<engine::Animator> anim;

    /// Fires the trigger named `motion`.
    void SetAnim(std::string_view motion) const;
    /// Sets "Speed" (only when there is an animator). Called every frame by every moving figure, so
    /// after the first call it writes the parameter where the animator keeps it, without a lookup.
    void SetSpeed(float speed) const;
    /// Fires the aiming motion of weapon `id`: "AimPistol" for the pistol, "AimRPG" for the rocket
    /// launcher, "AimGrenade" for the grenade, "AimShotgun" for any other weapon.
    void AimMotion(int id) const;
    /// Fires "UnAim".
    void UnAimMotion() const;

  private:
    // Where `speedOwner_` keeps "Speed"; taken again whenever `anim` is another animator.
    mutable engine::Ref<engine::Animator> speedOwner_;
    mutable float* speedSlot_ = nullptr;
};

}  // namespace game
