/*
 * Builds the player as two separate object trees, the figure and its camera rig, and later ties
 * both to the play HUD. The registered builder loads the tunables, makes the figure, then makes
 * the rig, whose references point at components the figure must already have; the figure in turn
 * receives the camera object. Wiring is a later step of its own: it finds the rig again through
 * its player reference, hands over sticks and slider, and installs callbacks. Those callbacks hold
 * Ref handles and test them on every call, so a HUD that outlives the player does nothing.
 */
#include "game/content/PlayerTemplate.h"

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaSetter.h"
#include "game/character/RefHolder.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/content/BodyTemplates.h"
#include "game/player/CamParent_Player.h"
#include "game/player/PlayerCam.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerItem.h"
#include "game/player/PlayerSE.h"
#include "game/player/PlayerStatus.h"
#include "game/player/PlayerTunables.h"
#include "game/player/ScopeMag.h"
#include "game/ui/LifeGauge.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// [SECTION] tunables

/// How fast the aim point rises after a shot and settles back, metres per second.
constexpr float kWeaponRecoilSpeed = 2.0f;

// Returns a copy, so the builders never hold a reference into the loaded asset. A failed load is
// logged and a default-constructed PlayerTunables takes its place, so the player is still built.
PlayerTunables LoadTunables() {
    if (auto loaded = engine::Resources::Load<PlayerTunables>("Tunables/Player")) {
        return *loaded;
    }
    engine::Log::Error("Player template: cannot use Tunables/Player (", engine::Resources::LastError(),
                       "); using the built-in values");
    return PlayerTunables{};
}

// [SECTION] figure

GameObject& BuildFigure(const PlayerTunables& t) {
    GameObject& figure = GameObject::Create("Player");
    figure.SetTag("Player");
    figure.SetLayer(PLAYER_LAYER);

    auto& cc = figure.AddComponent<engine::CharacterController>();
    cc.SetRadius(t.capsuleRadius);
    cc.SetHeight(t.capsuleHeight);
    // Raising the centre by half the height puts the capsule's lower end at the figure's origin,
    // so positions refer to the feet: a height of 1.8 gives a centre at y = 0.9 and a capsule from
    // 0 to 1.8.
    cc.SetCenter({0.0f, t.capsuleHeight * 0.5f, 0.0f});

    // The body (body 0 with the stored character and colour) is built when the figure wakes.
    auto& setter = figure.AddComponent<CharaSetter>();
    setter.type = CharaSetter::Type::Player;
    setter.aimTargetTemplate = engine::Resources::Load<engine::Template>(AIM_TARGET_TEMPLATE);
    // Kept in a variable because PlayerStatus and PlayerController below are both given this same
    // component; it has to be added before either of them is filled in.
    auto& charaAnim = figure.AddComponent<CharaAnim>();
    auto& weapon = figure.AddComponent<EquipWeapon>();
    weapon.isPlayer = true;
    // The weapon's recoil speed comes from the constant above, not from the tunables.
    // t.recoilSpeed is a different value, which BuildRig gives to the camera rig.
    weapon.recoilSpeed = kWeaponRecoilSpeed;
    figure.AddComponent<AttackCtrlPlayer>();
    auto& status = figure.AddComponent<PlayerStatus>();
    status.charaAnim = charaAnim;
    status.flag = ObjStatus::Flag::GameOver;  // the player's death fails a running mission

    figure.AddComponent<engine::AudioSource>();
    auto& se = figure.AddComponent<PlayerSE>();
    se.step = engine::Resources::Load<engine::AudioClip>("Audio/step_walk");
    se.clip_noBullet = engine::Resources::Load<engine::AudioClip>("Audio/noBullet");

    auto& controller = figure.AddComponent<PlayerController>();
    controller.speed = t.speed;
    controller.crouchSpeedLimit = t.crouchSpeedLimit;
    controller.jumpSpeed = t.jumpSpeed;
    controller.gravity = t.gravity;
    controller.sprintSpeed = t.sprintSpeed;
    controller.cc = cc;
    controller.charaAnim = charaAnim;
    // The crosshair ray starts behind the figure: it must not stop on the player's own capsule.
    controller.lm_General = engine::Physics::kDefaultRaycastLayers & ~(1u << PLAYER_LAYER);
    figure.AddComponent<PlayerCollision>();
    figure.AddComponent<RefHolder>();
    figure.AddComponent<PlayerItem>();  // the held item: picked up through the action button

    // BuildRig looks this child up by the name "AimCamTarget", so both places must change
    // together. As a child of the figure it moves and turns with it.
    GameObject& aimTarget = GameObject::Create("AimCamTarget", &figure.transform());
    aimTarget.transform().SetLocalPosition(t.aimCamTarget);
    return figure;
}

// [SECTION] camera rig

Transform& MakeAnchor(const char* name, Transform& pivot, const Vector3& local) {
    GameObject& anchor = GameObject::Create(name, &pivot);
    anchor.transform().SetLocalPosition(local);
    return anchor.transform();
}

// Needs a figure from BuildFigure: the controller, weapon and attack components are fetched from
// it, and the last line uses the controller without a null test. The pivot is created without a
// parent, and only the rig's player reference ties it to the figure.
void BuildRig(GameObject& figure, const PlayerTunables& t) {
    GameObject& pivot = GameObject::Create("CamParent_Player");
    auto& rig = pivot.AddComponent<CamParent_Player>();
    rig.player = figure;
    rig.attackCtrlPlayer = figure.GetComponent<AttackCtrlPlayer>();
    rig.minAngle = t.minAngle;
    rig.maxAngle = t.maxAngle;
    rig.speed_v = t.speed_v;
    rig.speed_h = t.speed_h;
    rig.recoilSpeed = t.recoilSpeed;

    Transform& normal = MakeAnchor("CamPos_Normal", pivot.transform(), t.camPos_Normal);
    Transform& aim = MakeAnchor("CamPos_Aim", pivot.transform(), t.camPos_Aim);

    GameObject& camObject = GameObject::Create("PlayerCam", &pivot.transform());
    camObject.SetTag("MainCamera");
    // The camera is a sibling of the two anchors, not a child of either, and starts at the same
    // local position as the normal one, so the first view needs no move.
    camObject.transform().SetLocalPosition(t.camPos_Normal);
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.fieldOfView = ScopeMag::NORMAL_FOV;
    camObject.AddComponent<engine::AudioListener>();

    auto& cam = camObject.AddComponent<PlayerCam>();
    cam.playerController = figure.GetComponent<PlayerController>();
    cam.playerEquipWeapon = figure.GetComponent<EquipWeapon>();
    cam.camPos_Normal = normal;
    cam.camPos_Aim = aim;
    cam.aimCamTargetInPlayer = figure.transform().Find("AimCamTarget");
    cam.rayOffsetY = t.rayOffsetY;
    // Clears only the bit of the figure's layer (1u << 8 is 256) and keeps the other default
    // layers, so the player's own capsule is not taken for an obstacle in front of the camera.
    cam.layerMask = engine::Physics::kDefaultRaycastLayers & ~(1u << PLAYER_LAYER);
    rig.playerCam = cam;

    auto& scope = camObject.AddComponent<ScopeMag>();
    scope.playerCam = camera;
    scope.SCOPE_FOV_LOWEST = t.scopeFovLowest;
    scope.SCOPE_FOV_HIGHEST = t.scopeFovHighest;
    // The scope's field of view is a value separate from the camera's, which starts at NORMAL_FOV;
    // it begins at the lower limit set two lines above.
    scope.currentScopeFOV = t.scopeFovLowest;

    figure.GetComponent<PlayerController>()->mainCam = camObject;
}

GameObject& BuildPlayer() {
    const PlayerTunables tunables = LoadTunables();
    // The figure comes first because the rig is built from its components. Only the figure is
    // returned, so later code reaches the rig through FindPlayerRig.
    GameObject& figure = BuildFigure(tunables);
    BuildRig(figure, tunables);
    return figure;
}

// [SECTION] wiring the HUD

template <class T>
T* FindControl(GameObject& hudRoot, std::string_view name) {
    // Two things can be missing, the named object or the component of type T on it. Both give null
    // and the same warning, so callers need only one test.
    engine::Transform* at = hudRoot.transform().FindDeep(name);
    T* control = at ? at->gameObject().GetComponent<T>() : nullptr;
    if (!control) {
        engine::Log::Warning("WirePlayerControls: no control '", name, "' in ", hudRoot.name);
    }
    return control;
}

/// A listener that calls `op` on the controller while it exists.
engine::Button::Listener Call(Ref<PlayerController> controller, void (PlayerController::*op)()) {
    // Captures the Ref by value, not a raw pointer, because the button may keep this listener
    // longer than the controller lives. The handle is tested at each press, and a null one makes
    // the press a no-op.
    return [controller, op] {
        if (PlayerController* c = controller.get()) {
            (c->*op)();
        }
    };
}

void WireButtons(Ref<PlayerController> controller, GameObject& hudRoot) {
    if (auto* sprint = FindControl<engine::Button>(hudRoot, "SprintBtn")) {
        sprint->onDown.push_back(Call(controller, &PlayerController::SprintBtnDown));
        sprint->onUp.push_back(Call(controller, &PlayerController::SprintBtnUp));
    }
    if (auto* jump = FindControl<engine::Button>(hudRoot, "JumpBtn")) {
        jump->onClick.push_back(Call(controller, &PlayerController::Jump));
    }
    if (auto* crouch = FindControl<engine::Button>(hudRoot, "CrouchBtn")) {
        crouch->onClick.push_back(Call(controller, &PlayerController::CrouchBtn));
    }
}

// The rig gets the slider even if no scope is found. The scope is reached through the rig's
// playerCam, since BuildRig puts PlayerCam and ScopeMag on the same object.
void WireScope(CamParent_Player* rig, engine::Slider& slider) {
    if (!rig) {
        return;
    }
    rig->sniperSlider = slider;
    ScopeMag* scope = rig->playerCam ? rig->playerCam->GetComponent<ScopeMag>() : nullptr;
    if (!scope) {
        return;
    }
    scope->slider = slider;
    // The slider's value is dropped here because ValueChange takes no argument; the scope was
    // given the slider itself just before.
    slider.onValueChanged.push_back([ref = Ref<ScopeMag>(scope)](float) {
        if (ScopeMag* s = ref.get()) {
            s->ValueChange();
        }
    });
}

// The gauge is found by type, not by object name as the other controls are. The status holds one
// callback, so wiring again replaces it, while button and slider listeners pile up.
void WireLifeGauge(GameObject& player, GameObject& hudRoot) {
    auto* status = player.GetComponent<PlayerStatus>();
    auto* gauge = hudRoot.GetComponentInChildren<LifeGauge>(true);
    if (!status || !gauge) {
        engine::Log::Warning("WirePlayerControls: no life gauge in ", hudRoot.name);
        return;
    }
    status->lifeGauge = [ref = Ref<LifeGauge>(gauge)](float life) {
        if (LifeGauge* g = ref.get()) {
            g->UpdateSlider(life);
        }
    };
}

}  // namespace

void RegisterPlayerTemplate() {
    engine::Layers::Define(PLAYER_LAYER, PLAYER_LAYER_NAME);
    RegisterBodyTemplates();
    // The flag guards only the template registration. The layer name and the body templates above
    // are set up again on every call.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // std::ref is needed because a lambda with a deduced return type would otherwise return a
    // GameObject by value instead of a reference to the one just built.
    engine::Template::Register("Player", [] { return std::ref(BuildPlayer()); });
}

CamParent_Player* FindPlayerRig(GameObject& player) {
    for (CamParent_Player* rig : engine::FindObjectsOfType<CamParent_Player>(true)) {
        // Compares object identity, so with several players in the scene each one gets the rig
        // that was built for it.
        if (rig->player == &player) {
            return rig;
        }
    }
    return nullptr;
}

// Call this once for each pair of player and HUD: button and slider listeners are appended, so a
// second call would make one press of JumpBtn call Jump twice. A missing control is reported by
// FindControl, whereas a missing controller or rig just leaves its stick unconnected.
void WirePlayerControls(GameObject& player, GameObject& hudRoot) {
    Ref<PlayerController> controller = player.GetComponent<PlayerController>();
    CamParent_Player* rig = FindPlayerRig(player);
    if (auto* move = FindControl<engine::Joystick>(hudRoot, "MoveStick"); move && controller) {
        controller->leftStick = move;
    }
    if (auto* look = FindControl<engine::Joystick>(hudRoot, "CamStick"); look && rig) {
        rig->rightJoystick = look;
    }
    WireButtons(controller, hudRoot);
    if (auto* slider = FindControl<engine::Slider>(hudRoot, "SniperSlider")) {
        WireScope(rig, *slider);
    }
    WireLifeGauge(player, hudRoot);
}

}  // namespace game
