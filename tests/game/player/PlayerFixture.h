#pragma once
// A small play scene for the player's tests: a runtime with a fresh progress store, a floor tagged
// "Field", the real "Player" template, and a stand-in HUD with the controls named as the play HUD
// names them (sticks, buttons, scope slider, life bar), wired with WirePlayerControls.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "game/character/CharaAnim.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/content/PlayerTemplate.h"
#include "game/foundation/SaveKey.h"
#include "game/player/CamParent_Player.h"
#include "game/player/PlayerCam.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStatus.h"
#include "game/player/ScopeMag.h"
#include "game/ui/LifeGauge.h"
#include "tests/common/StaticBox.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"

namespace player_test {

using engine::GameObject;
using engine::Vector3;

/// The HUD controls the player is wired to.
struct Hud {
    GameObject* root = nullptr;
    engine::Joystick* moveStick = nullptr;
    engine::Joystick* camStick = nullptr;
    engine::Button* sprintBtn = nullptr;
    engine::Button* jumpBtn = nullptr;
    engine::Button* crouchBtn = nullptr;
    engine::Slider* sniperSlider = nullptr;
    engine::Slider* lifeSlider = nullptr;

    void PressSprint() const { sprintBtn->OnPointerDown({}); }
    void ReleaseSprint() const { sprintBtn->OnPointerUp({}); }
    static void Click(engine::Button& b) {
        b.OnPointerDown({});
        b.OnPointerUp({});
        b.OnPointerClick();
    }
    void Jump() const { Click(*jumpBtn); }
    void Crouch() const { Click(*crouchBtn); }
};

class PlayerFixture : public ::testing::Test {
  protected:
    /// Gravity used by every test, m/s² (the asset's value may be tuned freely).
    static constexpr float kGravity = 20.0f;
    static constexpr float kDt = engine::Runtime::kFixedRealStep;

    PlayerFixture() {
        runtime_ = testing_support::MakeStoreRuntime(folder_.path());
        engine::SaveStore::Save(game::SaveKey::PlayerLife, game::PlayerStatus::LIFE_MAX);  // as a first start
        game::RegisterPlayerTemplate();
    }

    engine::Runtime& runtime() { return *runtime_; }

    /// A wide floor whose top is at y = 0.
    static GameObject& Floor() {
        return testing_support::Box("Floor", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f}, "Field");
    }

    /// The player from the real template at `position`, facing +z, wired to a fresh stand-in HUD.
    GameObject& SpawnPlayer(const Vector3& position) {
        auto tpl = engine::Resources::Load<engine::Template>("Player");
        EXPECT_TRUE(tpl) << "the Player template is not registered";
        player_ = &engine::Instantiate(*tpl, position, engine::Quaternion::identity);
        controller().gravity = kGravity;
        hud_ = MakeHud();
        game::WirePlayerControls(*player_, *hud_.root);
        return *player_;
    }

    GameObject& player() { return *player_; }
    game::PlayerController& controller() { return *player_->GetComponent<game::PlayerController>(); }
    game::PlayerStatus& status() { return *player_->GetComponent<game::PlayerStatus>(); }
    engine::CharacterController& capsule() { return *player_->GetComponent<engine::CharacterController>(); }
    game::CamParent_Player& rig() { return *game::FindPlayerRig(*player_); }
    game::PlayerCam& cam() { return *rig().playerCam; }
    game::ScopeMag& scope() { return *cam().GetComponent<game::ScopeMag>(); }
    engine::Camera& camera() { return *cam().GetComponent<engine::Camera>(); }
    const Hud& hud() const { return hud_; }
    /// The state the body's animator plays.
    std::string animState() { return player_->GetComponent<game::CharaAnim>()->anim->currentStateName(); }

    /// Steps until the capsule stands on something (at most `maxFrames`); false if it never did.
    bool StepUntilGrounded(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            runtime().Step(1);
            if (capsule().isGrounded()) {
                return true;
            }
        }
        return false;
    }
    /// Steps until the figure has landed from a jump or fall that is under way.
    bool StepUntilLanded(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            runtime().Step(1);
            if (!controller().falling && !controller().jumping && capsule().isGrounded()) {
                return true;
            }
        }
        return false;
    }

  private:
    Hud MakeHud() {
        Hud h;
        h.root = &GameObject::Create("Hud");
        auto control = [&](const char* name) -> GameObject& {
            return GameObject::Create(name, &h.root->transform());
        };
        h.moveStick = &control("MoveStick").AddComponent<engine::Joystick>();
        h.camStick = &control("CamStick").AddComponent<engine::Joystick>();
        h.sprintBtn = &control("SprintBtn").AddComponent<engine::Button>();
        h.jumpBtn = &control("JumpBtn").AddComponent<engine::Button>();
        h.crouchBtn = &control("CrouchBtn").AddComponent<engine::Button>();
        h.sniperSlider = &control("SniperSlider").AddComponent<engine::Slider>();
        GameObject& life = control("LifeBar");
        h.lifeSlider = &life.AddComponent<engine::Slider>();
        h.lifeSlider->maxValue = 100.0f;
        life.AddComponent<game::LifeGauge>().slider = *h.lifeSlider;
        return h;
    }

    testing_support::TempDir folder_{"brakvale-player"};
    std::unique_ptr<engine::Runtime> runtime_;
    GameObject* player_ = nullptr;
    Hud hud_;
};

}  // namespace player_test
