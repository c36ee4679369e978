#include "game/player/CamParent_Player.h"

#include "engine/core/ProgrammerError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/foundation/GameSettings.h"
#include "game/player/PlayerCam.h"

namespace game {

using engine::Mathf;
using engine::Time;

namespace {
/// Sensitivity while scoped: slider × kScopeSensitivitySlope + kScopeSensitivityBase.
constexpr float kScopeSensitivitySlope = -0.06f;
constexpr float kScopeSensitivityBase = 0.1f;
/// Target kick of a sniper shot, degrees: slider × kKickSlope + kKickBase (1° .. 0.6°).
constexpr float kKickSlope = -0.4f;
constexpr float kKickBase = 1.0f;
/// The kick stops rising once it is this close to its target, degrees.
constexpr float kKickSettle = 0.05f;
}  // namespace

void CamParent_Player::Start() {
    engine::CheckRequired(*this, player && playerCam, "the player's figure and its camera");
    transform().SetPosition(player->transform().position());
    playerCam->SetRayLength();
    ResetRoteuler();
}

void CamParent_Player::Activate() {
    gameObject().SetActive(true);
    if (camParent_Vehicle) {
        transform().SetRotation(camParent_Vehicle->transform().rotation());
    }
    ResetRoteuler();
}

void CamParent_Player::Deactivate() {
    gameObject().SetActive(false);
}

void CamParent_Player::LateUpdate() {
    // The player is a runtime object and can be destroyed while the rig lives (a scene tear-down, a
    // script): the rig then stays where the player was and still turns under the stick.
    if (player) {
        transform().SetPosition(player->transform().position());
    }
    TurnWithStick();
    if (SniperAiming()) {
        ApplyKick();
    }
}

bool CamParent_Player::SniperAiming() const {
    return attackCtrlPlayer && attackCtrlPlayer->sniperAiming;
}

float CamParent_Player::SliderValue() const {
    return sniperSlider ? sniperSlider->value() : 0.0f;
}

float CamParent_Player::Sensitivity() const {
    return SniperAiming() ? SliderValue() * kScopeSensitivitySlope + kScopeSensitivityBase : 1.0f;
}

void CamParent_Player::TurnWithStick() {
    const float h = rightJoystick ? rightJoystick->Horizontal() : 0.0f;
    const float v = rightJoystick ? rightJoystick->Vertical() : 0.0f;
    if (Mathf::Approximately(h, 0.0f) && Mathf::Approximately(v, 0.0f)) {
        return;
    }
    // The player's camera settings: a speed factor and an inverted pitch.
    const float a = Sensitivity() * GameSettings::CameraSpeed();
    const float pitch = GameSettings::InvertPitch() ? -v : v;
    roteuler.x = Mathf::Clamp(roteuler.x - a * pitch * Time::deltaTime * speed_v, minAngle, maxAngle);
    roteuler.y = roteuler.y + a * h * Time::deltaTime * speed_h;
    roteuler.z = 0.0f;
    transform().SetEulerAngles(roteuler);
}

void CamParent_Player::ApplyKick() {
    const float rate = recoilSpeed * Time::deltaTime;
    if (sniperRecoiling) {
        const float target = SliderValue() * kKickSlope + kKickBase;
        recoilCurrent = Mathf::Lerp(recoilCurrent, target, rate);
        if (target - recoilCurrent < kKickSettle) {
            sniperRecoiling = false;
        }
    } else {
        recoilCurrent = Mathf::Lerp(recoilCurrent, 0.0f, rate);
    }
    // Only the shown pitch is lifted; the stored pitch stays, so the kick settles back by itself.
    const engine::Vector3 euler = transform().eulerAngles();
    transform().SetEulerAngles({roteuler.x - recoilCurrent, euler.y, euler.z});
}

}  // namespace game
