#pragma once
// The player armed as in the play scene, without the city: a runtime with a fresh progress store
// (every key made by the first-start routine), the real content, a floor, the scene's weapon list
// and bomb manager, the "Player" template and the real play HUD wired to it. Helpers equip a weapon
// with a given stock, press the HUD's combat buttons and find what the shots left behind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/FullBodyIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/Bullet.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponManager.h"
#include "game/content/Content.h"
#include "game/content/PlayHud.h"
#include "game/content/PlayerTemplate.h"
#include "game/content/WeaponWiring.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/MakeSaveKey.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/player/CamParent_Player.h"
#include "game/ui/UIinPlay.h"
#include "game/ui/WeaponSelectDialog.h"
#include "tests/common/StaticBox.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"

namespace weapon_test {

using engine::GameObject;
using engine::Vector3;

class WeaponFixture : public ::testing::Test {
  protected:
    WeaponFixture() {
        runtime_ = testing_support::MakeStoreRuntime(folder_.path());
        game::MakeSaveKey keys;
        keys.cartonContentOf = [](int id) { return game::TransMethod::GetWeaponData(id)->cartonContent; };
        keys.MakeKeys();
        game::RegisterContent();
        Build();
        runtime_->Step(5);  // set-up: the body, its IK rig, the stored weapon (bare hands)
    }

    engine::Runtime& runtime() { return *runtime_; }
    GameObject& player() { return *player_; }
    game::EquipWeapon& weapon() { return *player_->GetComponent<game::EquipWeapon>(); }
    game::AttackCtrlPlayer& attack() { return *player_->GetComponent<game::AttackCtrlPlayer>(); }
    engine::FullBodyIK& ik() { return *weapon().ik; }
    /// A HUD control by name, shown or not.
    GameObject& Hud(const std::string& name) {
        engine::Transform* found = hudRoot_->transform().Find(name);
        if (!found) {
            for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true)) {
                if (t->gameObject().name == name) {
                    found = t;
                }
            }
        }
        EXPECT_NE(found, nullptr) << name;
        return found->gameObject();
    }
    bool Shown(const std::string& name) { return Hud(name).activeInHierarchy(); }

    static int Stock(int id) {
        return engine::SaveStore::LoadInt(game::SaveKey::WithId(game::SaveKey::Ammo, id));
    }
    static void SetStock(int id, int n) {
        engine::SaveStore::Save(game::SaveKey::WithId(game::SaveKey::Ammo, id), n);
    }

    /// Equips `id` with `stock` units through the weapon selection (which also shows the buttons the
    /// weapon uses), then steps one frame so the old model is gone.
    /// A negative `stock` leaves the store alone (bare hands and the bat have no ammunition key).
    void Equip(int id, int stock) {
        if (stock >= 0) {
            SetStock(id, stock);
        }
        Hud("WeaponSelectDialog").GetComponent<game::WeaponSelectDialog>()->Select(id);
        runtime().Step(1);
    }
    /// Aims (the HUD's aim button) and lets the weight settle.
    void Aim(int frames = 30) {
        Click("AimBtn");
        runtime().Step(frames);
    }
    void Click(const std::string& button) {
        auto* b = Hud(button).GetComponent<engine::Button>();
        b->OnPointerDown({});
        b->OnPointerUp({});
        b->OnPointerClick();
    }
    void PressAttack() { Hud("AttackBtn").GetComponent<engine::Button>()->OnPointerDown({}); }
    void ReleaseAttack() { Hud("AttackBtn").GetComponent<engine::Button>()->OnPointerUp({}); }

    /// Bullets (and shells, rockets) of weapon `weaponId` alive now.
    static std::vector<game::Bullet*> BulletsOf(int weaponId) {
        std::vector<game::Bullet*> out;
        for (game::Bullet* b : engine::FindObjectsOfType<game::Bullet>()) {
            if (b->weaponID == weaponId && b->transform().parent() == nullptr) {
                out.push_back(b);
            }
        }
        return out;
    }
    /// The crosshair ray of the player now.
    void Ray(Vector3& origin, Vector3& direction) { attack().CrosshairRay(origin, direction); }

  private:
    void Build() {
        testing_support::Box("Floor", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f}, "Field");
        auto& container = GameObject::Create("AssetContainer").AddComponent<game::AssetContainer>();
        auto tpl = engine::Resources::Load<engine::Template>("Player");
        player_ = &engine::Instantiate(*tpl, Vector3::zero, engine::Quaternion::identity);
        container.player = *player_;
        game::PlayHud hud = game::BuildPlayHud();
        hudRoot_ = hud.root.get();
        container.uiInPlay = hud.uiInPlay;
        game::BuildCombatManagers(container);
        game::WirePlayerControls(*player_, *hud.root);
        game::WireCombatControls(*player_, *hud.root, container);
        if (auto* rig = game::FindPlayerRig(*player_)) {
            rig->transform().SetRotation(player_->transform().rotation());
        }
    }

    testing_support::TempDir folder_{"brakvale-weapons"};
    std::unique_ptr<engine::Runtime> runtime_;
    GameObject* player_ = nullptr;
    GameObject* hudRoot_ = nullptr;
};

}  // namespace weapon_test
