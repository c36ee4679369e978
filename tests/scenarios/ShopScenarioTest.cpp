// The shop in the real city, as a player meets it: with 1000 money, standing at the gun counter and
// pressing the action button opens the shop; buying the SMG owns it and pays its price; the second
// purchase is a carton; the weapon button then lists and equips it. The character counter with its
// clerk away says so and opens nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponId.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/npc/ClerkPlace.h"
#include "game/player/PlayerController.h"
#include "tests/common/GameRuntime.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::SaveKey;

class ShopScenario : public ::testing::Test {
  protected:
    ShopScenario() {
        PlayerPrefs::SetInt(SaveKey::Money, 1000);
        EXPECT_TRUE(runtime().LoadNow("Play"));
    }
    engine::Runtime& runtime() { return session.runtime(); }
    static GameObject& Player() { return *GameObject::FindGameObjectsWithTag("Player").front(); }
    /// Clicks the button object `name` as a finger would; false when it is not on screen.
    static bool Press(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        if (!go) {
            return false;
        }
        auto* button = go->GetComponent<engine::Button>();
        button->OnPointerDown({});
        button->OnPointerUp({});
        button->OnPointerClick();
        return true;
    }
    /// Walks (warps) the player onto the customer's place of `shop` ("GunShop", "CharaShop").
    void GoTo(const std::string& shop) {
        runtime().Step(30);  // the clerks step into their places
        GameObject* spot = GameObject::Find(shop + "_Customer");
        ASSERT_NE(spot, nullptr) << shop;
        Player().GetComponent<game::PlayerController>()->Warp(spot->transform().position());
        runtime().Step(5);
    }
    static bool HaveSMG() {
        return engine::SaveStore::LoadBool(SaveKey::WithId(SaveKey::HaveWeapon, game::WeaponId::SMG));
    }
    static int Money() { return PlayerPrefs::GetInt(SaveKey::Money); }

    testing_support::GameRuntime session{"brakvale-shop"};
};

TEST_F(ShopScenario, AtTheGunCounterTheActionButtonOpensTheShopAndTheSMGIsBoughtThenItsAmmunition) {
    GoTo("GunShop");
    ASSERT_TRUE(Press("ActionBtn"));
    ASSERT_NE(GameObject::Find("BuyDialog"), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    const int price = game::TransMethod::GetWeaponData(game::WeaponId::SMG)->bodyPrice;
    ASSERT_FALSE(HaveSMG());

    ASSERT_TRUE(Press("BuyItem_8"));
    ASSERT_TRUE(Press("BuyOKBtn"));
    EXPECT_TRUE(HaveSMG());
    EXPECT_EQ(Money(), 1000 - price);

    const int ammo = engine::SaveStore::LoadInt(SaveKey::WithId(SaveKey::Ammo, game::WeaponId::SMG));
    ASSERT_TRUE(Press("BuyItem_8"));  // now the carton
    ASSERT_TRUE(Press("BuyOKBtn"));
    const auto smg = game::TransMethod::GetWeaponData(game::WeaponId::SMG);
    EXPECT_EQ(engine::SaveStore::LoadInt(SaveKey::WithId(SaveKey::Ammo, game::WeaponId::SMG)),
              ammo + smg->cartonContent);
    EXPECT_EQ(Money(), 1000 - price - smg->ammoPrice);

    ASSERT_TRUE(Press("BuyCloseBtn"));
    EXPECT_EQ(GameObject::Find("BuyDialog"), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    ASSERT_TRUE(Press("WeaponSelectBtn"));
    ASSERT_TRUE(Press("WeaponSelectItem_8"));
    runtime().Step(2);
    EXPECT_EQ(Player().GetComponent<game::EquipWeapon>()->equipingId, game::WeaponId::SMG);
}

TEST_F(ShopScenario, WithTheClerkAwayTheCounterSaysSoAndOpensNothing) {
    GoTo("CharaShop");
    GameObject::Find("CharaShop_Clerk_Place")->GetComponent<game::ClerkPlace>()->isHere = false;
    ASSERT_TRUE(Press("ActionBtn"));
    EXPECT_EQ(GameObject::Find("BuyDialog"), nullptr);
    const auto toasts = runtime().eventLog().Find("toast");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().fields.value("text", ""), "There is no clerk.");
    EXPECT_NE(GameObject::Find("ActionBtn"), nullptr);  // the button stays
}

}  // namespace
