// The pistol challenge of mission 0, through the real menus after the lesson was cleared once: a
// normal replay cleared with the pistol marks no challenge; the challenge dialog's pistol entry
// stages the mission with the pistol forced and the weapon button locked, and its clear marks
// "?tag=Task_Only_Pistol" and no other challenge.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/WeaponId.h"
#include "game/content/PlayerTemplate.h"
#include "game/foundation/SaveKey.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/ui/WeaponSelectDialog.h"
#include "tests/common/AimCrosshair.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/UiPress.h"

namespace {

using engine::GameObject;
using engine::SaveStore;
using engine::Vector3;
using game::SaveKey;
using testing_support::Press;

bool Shown(const char* name) {
    return GameObject::Find(name) != nullptr;
}

bool WeaponButtonWorks() {
    GameObject* btn = GameObject::Find("WeaponSelectBtn");
    EXPECT_NE(btn, nullptr);
    return btn && btn->GetComponent<engine::Button>()->interactable;
}

bool Marked(std::string_view challenge) {
    return SaveStore::LoadBool(SaveKey::MissionKey(0, challenge));
}

/// Shoots the staged barrels one by one with the weapon in hand, then waits for the clear dialog.
void ShootTheBarrelsToTheClearDialog(engine::Runtime& runtime) {
    GameObject& player = *GameObject::Find("Player");
    auto& attack = *player.GetComponent<game::AttackCtrlPlayer>();
    auto& generator = *engine::FindObjectOfType<game::ActGenerator>();
    attack.AimBtn();
    runtime.Advance(0.5f);
    for (int shots = 0; !generator.navTarget_Objs.empty() && shots < 60; ++shots) {
        const Vector3 target =
            generator.navTarget_Objs.front()->transform().position() + Vector3(0.0f, 0.45f, 0.0f);
        testing_support::PutCrosshairOn(runtime, attack, *game::FindPlayerRig(player), target, 8);
        ASSERT_TRUE(Press("AttackBtn"));
        runtime.Advance(0.4f);
    }
    ASSERT_TRUE(generator.navTarget_Objs.empty()) << "the barrels still stand";
    for (int i = 0; i < 600 && !Shown("ClearDialog"); ++i) {
        runtime.Step();
    }
    ASSERT_TRUE(Shown("ClearDialog"));
}

TEST(PistolChallengeScenario, OnlyTheChallengeRunWithThePistolMarksThePistolChallenge) {
    testing_support::GameRuntime session{"brakvale-pistol-challenge"};
    engine::Runtime& runtime = session.runtime();
    SaveStore::Save(SaveKey::MissionKey(0, SaveKey::ClearCount), 1);
    // Owned but not allowed in the challenge.
    SaveStore::Save(SaveKey::WithId(SaveKey::HaveWeapon, game::WeaponId::Assault), true);
    SaveStore::Save(SaveKey::WithId(SaveKey::Ammo, game::WeaponId::Assault), 90);
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(1.0f);
    ASSERT_TRUE(Shown("Player"));
    auto& equip = *GameObject::Find("Player")->GetComponent<game::EquipWeapon>();
    ASSERT_EQ(equip.equipingId, game::WeaponId::Pistol);

    // A normal replay, won with the pistol.
    ASSERT_TRUE(Press("MissionBtn"));
    runtime.Step();
    ASSERT_TRUE(Press("MissionItem_0"));
    runtime.Step();
    ASSERT_TRUE(Press("StartBtn"));
    runtime.Step();
    ASSERT_TRUE(game::ActManager::IsModeNormal());
    ShootTheBarrelsToTheClearDialog(runtime);
    EXPECT_EQ(SaveStore::LoadInt(SaveKey::MissionKey(0, SaveKey::ClearCount)), 2);
    EXPECT_FALSE(Marked(SaveKey::Only_Pistol)) << "a normal run is no challenge, whatever the weapon";

    // The challenge, from the list's briefing. The assault rifle is in hand when it starts.
    engine::FindObjectOfType<game::WeaponSelectDialog>(true)->Select(game::WeaponId::Assault);
    ASSERT_TRUE(Press("ClearMissionListBtn"));
    runtime.Step();
    ASSERT_TRUE(Press("MissionItem_0"));
    runtime.Step();
    ASSERT_TRUE(Press("ChallengeBtn"));
    runtime.Step();
    ASSERT_TRUE(Press("ChallengePlayBtn_1"));
    runtime.Step();
    ASSERT_TRUE(game::ActManager::IsOnAct());
    EXPECT_FALSE(game::ActManager::IsModeNormal());
    EXPECT_EQ(equip.equipingId, game::WeaponId::Pistol) << "the challenge forces its weapon";
    EXPECT_FALSE(WeaponButtonWorks()) << "no other weapon can be chosen during the challenge";
    ShootTheBarrelsToTheClearDialog(runtime);

    EXPECT_TRUE(Marked(SaveKey::Only_Pistol));
    EXPECT_FALSE(Marked(SaveKey::Only_Unarmed));
    EXPECT_EQ(SaveStore::LoadInt(SaveKey::MissionKey(0, SaveKey::ClearCount)), 3);
    ASSERT_TRUE(Press("ClearCloseBtn"));
    runtime.Step();
    EXPECT_TRUE(WeaponButtonWorks()) << "the clear ends the weapon lock";
}

}  // namespace
