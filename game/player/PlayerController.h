#pragma once
// PlayerController: moves the player's figure on foot. Each frame it turns the movement stick into
// motion relative to the camera, runs the sprint, jump and crouch postures, applies gravity, measures
// falls (hurting the player after a long one) and turns the body toward where it moves or aims.
// The figure is moved by its CharacterController; speeds are metres per second.
//
// Postures: standing, crouching or sprinting, with jumping orthogonal to them. Sprinting and
// crouching never hold together: a sprint clears the crouch, and crouching is refused while
// sprinting. A posture chosen in the air applies on landing.
//
// The controller is on (enabled) only while the player is on foot.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/character/CharaCtrl.h"
#include "game/player/PlayerTunables.h"

namespace engine {
class CharacterController;
class GameObject;
class Joystick;
}  // namespace engine

namespace game {

class ActionBtn;
class CharaSE;
class EquipWeapon;
class PlayerStatus;

class PlayerController : public CharaCtrl {
  public:
    /// A fall of more than this many metres hurts (20 life); one of more than HEIGHT_DIE kills (100).
    static constexpr float HEIGHT_DAMAGE = 15.0f;
    static constexpr float HEIGHT_DIE = 40.0f;
    /// Capsule of the crouching posture (local centre height and total height, metres).
    static constexpr float CROUCH_CENTER_Y = 0.55f;
    static constexpr float CROUCH_HEIGHT = 1.1f;

    // --- Set by the template from the player's tunables (PlayerTunables holds their defaults) ---
    /// Walking speed at full stick deflection, m/s.
    float speed = PlayerTunables{}.speed;
    /// Speed at full deflection while crouching, m/s.
    float crouchSpeedLimit = PlayerTunables{}.crouchSpeedLimit;
    /// The key that works as the jump button (the desktop's space bar and a controller's A button).
    static constexpr const char* JUMP_KEY = "space";
    /// Upward speed given by a jump, m/s.
    float jumpSpeed = PlayerTunables{}.jumpSpeed;
    /// Downward acceleration, m/s².
    float gravity = PlayerTunables{}.gravity;
    /// Speed while sprinting, m/s.
    float sprintSpeed = PlayerTunables{}.sprintSpeed;

    /// The figure's capsule and mover (found on the object at set-up when left unset).
    engine::Ref<engine::CharacterController> cc;
    /// Standing centre height and height of the capsule, read from it at set-up.
    float colliderCenterY = 0.0f;
    float colliderH = 0.0f;
    /// The movement stick (wired by the play scene; no stick reads as released).
    engine::Ref<engine::Joystick> leftStick;
    /// The camera whose orientation defines "forward" (set by the player template; required).
    engine::Ref<engine::GameObject> mainCam;
    /// Current velocity, m/s: x and z from input, y the vertical speed.
    engine::Vector3 movePower;
    bool jumping = false;
    bool crouching = false;
    bool sprinting = false;
    /// Fetched from the figure at set-up (required).
    engine::Ref<PlayerStatus> playerStatus;
    engine::Ref<CharaSE> charaSE;
    engine::Ref<EquipWeapon> equipWeapon;
    /// The capsule left the ground and the fall is being measured from fallStartPosY (metres).
    bool falling = false;
    float fallStartPosY = 0.0f;
    /// The context action button, closed on a warp (may be unset while there is no HUD).
    engine::Ref<ActionBtn> actionBtn;
    /// This frame's wanted direction of motion, length up to 1.
    engine::Vector3 moveDirection;

    /// Starts sprinting (the sprint button or the key "s" went down). Ignored while jumping.
    void SprintBtnDown();
    /// Ends sprinting (button or key released, boarding a car, cut-scenes).
    void SprintBtnUp();
    /// Starts a jump; ignored while a jump is in the air.
    void Jump();
    /// Toggles crouching; ignored while sprinting. In the air the new posture applies on landing.
    void CrouchBtn();
    /// Applies the selected posture to the capsule and the animation.
    void ChangePosture();
    /// Moves the figure to `pos` at once; the change of height counts as no fall.
    void Warp(const engine::Vector3& pos);

    /// Life lost by a fall of `drop` metres (0, 20 or 100).
    static float FallDamage(float drop);

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Vector3 CameraForward() const;
    void ReadKeyboard();
    void UpdateDirection(const engine::Vector3& camForward);
    void UpdateHorizontalVelocity();
    void Land();
    void UpdateFacing(const engine::Vector3& camForward);
    void SetStandingCapsule();
    void SetCrouchingCapsule();
};

}  // namespace game
