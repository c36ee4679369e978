// The play scene, shot through: the player aims the pistol with the aim button, the crate near the
// start is put on the crosshair line, and each press of the attack button spends one round from the
// progress store until the crate breaks; its money lies on the ground until the player walks in.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/foundation/SaveKey.h"
#include "game/world/Crate.h"
#include "game/world/CrateHolder.h"
#include "tests/common/GameRuntime.h"

namespace {

using engine::GameObject;
using engine::Vector3;

int PistolAmmo() {
    return engine::SaveStore::LoadInt(game::SaveKey::WithId(game::SaveKey::Ammo, game::WeaponId::Pistol));
}

TEST(CrateShootScenario, PistolShotsSpendOneRoundEachAndTheBrokenCrateLeavesItsMoney) {
    testing_support::GameRuntime session{"brakvale-crate"};
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(1.0f);

    GameObject* player = GameObject::Find("Player");
    GameObject* holderObject = GameObject::Find("CrateHolder");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(holderObject, nullptr);
    auto* attack = player->GetComponent<game::AttackCtrlPlayer>();
    auto* equip = player->GetComponent<game::EquipWeapon>();
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(equip->equipingId, game::WeaponId::Pistol) << "the first start holds the pistol";

    attack->AimBtn();
    runtime.Advance(0.5f);
    ASSERT_TRUE(equip->aiming);
    Vector3 origin;
    Vector3 direction;
    attack->CrosshairRay(origin, direction);
    auto* crate = holderObject->GetComponentInChildren<game::Crate>();
    const float half = crate->transform().position().y - holderObject->transform().position().y + 0.4f;
    holderObject->transform().SetPosition(origin + direction * 8.0f - Vector3(0.0f, half, 0.0f));
    engine::Ref<game::Crate> crateRef = crate;
    runtime.Step();

    const int ammoAtStart = PistolAmmo();
    const int moneyAtStart = engine::PlayerPrefs::GetInt(game::SaveKey::Money);
    int shots = 0;
    while (crateRef && shots < 40) {
        attack->AttackBtn_Down();
        runtime.Step();
        attack->AttackBtn_Up();
        ++shots;
        EXPECT_EQ(PistolAmmo(), ammoAtStart - shots) << "after shot " << shots;
        runtime.Advance(0.5f);
    }
    ASSERT_EQ(crateRef, nullptr) << "the crate did not break in " << shots << " shots";
    EXPECT_GT(shots, 1);

    auto* holder = holderObject->GetComponent<game::CrateHolder>();
    const int amount = holder->itemAmount;
    EXPECT_TRUE(amount == 100 || amount == 200 || amount == 300) << amount;
    EXPECT_EQ(holder->itemName->text, std::to_string(amount));
    EXPECT_NE(holderObject->transform().Find("MoneyPaper"), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SaveKey::Money), moneyAtStart);
}

}  // namespace
