// The shop as the player meets it: the character page of a fresh store, buying a character with
// just enough money and one short, the gun page without melee weapons, owned weapons offered as
// cartons (bombs without the bullet icon), the ammunition labels in three languages, and cancelling.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/WeaponId.h"
#include "game/content/CityLayout.h"
#include "game/content/ShopContent.h"
#include "game/foundation/LangNum.h"
#include "game/ui/BuyDialog.h"
#include "game/ui/BuyItem_Weapon.h"
#include "tests/game/combat/WeaponFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::SaveKey;
namespace WeaponId = game::WeaponId;

class ShopTest : public weapon_test::WeaponFixture {
  protected:
    ShopTest() {
        game::PlayHud hud;  // no action button: the shop is opened directly
        runtime().BeginBuild();
        // The asset container is looked up in the scene and dereferenced at once, so the base
        // fixture must have created one before this constructor runs.
        shop = &game::BuildShop(game::CityLayout{}, GameObject::Create("Spots").transform(),
                                *engine::FindObjectOfType<game::AssetContainer>(), hud);
        runtime().EndBuild();
        runtime().Step();
    }
    /// The offers shown, by object name, in order.
    std::vector<std::string> Offers() {
        // Reads the page currently shown, so the shop must have been opened first. Hidden children
        // are skipped, which lets a test ask for the offers right after a purchase, without a
        // step.
        std::vector<std::string> names;
        for (engine::Transform* t : shop->content_current->children()) {
            if (t->gameObject().activeSelf()) {
                names.push_back(t->gameObject().name);
            }
        }
        return names;
    }
    // Offers are found by name, "BuyItem_" followed by the id, and only while they are on the
    // page.
    GameObject& Offer(int id) { return Hud("BuyItem_" + std::to_string(id)); }
    std::string LastToast() const {
        // The log is in order, so the last entry is the newest toast. The empty case is handled
        // first because back() on an empty list is undefined.
        auto toasts = runtime_ref().eventLog().Find("toast");
        return toasts.empty() ? std::string() : toasts.back().fields.value("text", "");
    }
    engine::Runtime& runtime_ref() const { return engine::Runtime::Current(); }
    // Read from the store at each call, so the tests compare the saved balance and not a label.
    static int Money() { return PlayerPrefs::GetInt(SaveKey::Money); }

    game::BuyDialog* shop = nullptr;
};

TEST_F(ShopTest, AFreshStoreOffersSixCharactersAndSixHundredBuysASixHundredOneButFiveNinetyNineDoesNot) {
    shop->Open(game::BuyDialog::State::Chara);
    EXPECT_EQ(Offers(),
              (std::vector<std::string>{"BuyItem_0", "BuyItem_1", "BuyItem_3", "BuyItem_4", "BuyItem_5",
                                        "BuyItem_6"}));  // character 2 is the one owned
    // The money is set after the page is opened, so the purchase has to check the balance when OK
    // is clicked, not when the offers were built.
    PlayerPrefs::SetInt(SaveKey::Money, 599);
    Click("BuyItem_1");
    EXPECT_TRUE(Shown("BuyConfirmPanel"));
    Click("BuyOKBtn");
    EXPECT_EQ(LastToast(), "You do not have enough money.");
    EXPECT_EQ(Money(), 599);
    // A refusal leaves the panel open with the choice still pending. The second attempt depends on
    // this, as it clicks OK without choosing the character again.
    EXPECT_TRUE(Shown("BuyConfirmPanel"));
    EXPECT_FALSE(engine::SaveStore::LoadBool(SaveKey::WithId(SaveKey::HaveChara, 1)));

    // Exactly the price must be enough: 600 less 600 leaves 0.
    PlayerPrefs::SetInt(SaveKey::Money, 600);
    Click("BuyOKBtn");
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(engine::SaveStore::LoadBool(SaveKey::WithId(SaveKey::HaveChara, 1)));
    EXPECT_EQ(LastToast(), "Thank you!");
    EXPECT_FALSE(Shown("BuyConfirmPanel"));
    // Kept in a variable because Offers returns a new vector on each call; begin and end taken
    // from separate calls would belong to different vectors.
    const auto offers = Offers();
    EXPECT_EQ(std::find(offers.begin(), offers.end(), "BuyItem_1"), offers.end());
    EXPECT_EQ(Hud("BuyMoneyTxt").GetComponent<engine::Text>()->text, "0");
}

TEST_F(ShopTest, TheGunPageOffersNoMeleeAndOwnedWeaponsAsCartonsBombsWithoutTheBulletIcon) {
    // Ownership is stored before opening, since the offers are built from it then. The second line
    // states outright that the other weapon is not owned.
    engine::SaveStore::Save(SaveKey::WithId(SaveKey::HaveWeapon, WeaponId::Grenade), true);
    engine::SaveStore::Save(SaveKey::WithId(SaveKey::HaveWeapon, WeaponId::SMG), false);
    shop->Open(game::BuyDialog::State::Gun);
    const auto offers = Offers();
    for (int melee : {WeaponId::BareHands, WeaponId::Bat}) {
        EXPECT_EQ(std::find(offers.begin(), offers.end(), "BuyItem_" + std::to_string(melee)), offers.end());
    }
    struct Case {
        int id;
        game::BuyItem_Weapon::Type type;
        bool bullet;
    };
    using T = game::BuyItem_Weapon::Type;
    // The cases separate two conditions. The carton count follows the type alone, while the bullet
    // icon also needs a weapon that is not a bomb, so the grenade shows a count but no icon.
    const std::array<Case, 3> cases{{{WeaponId::Pistol, T::Ammo, true},  // owned at first start
                                     {WeaponId::Grenade, T::Ammo, false},
                                     {WeaponId::SMG, T::Body, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* item = Offer(c.id).GetComponent<game::BuyItem_Weapon>();
        EXPECT_EQ(item->type, c.type);
        EXPECT_EQ(item->bulletImg->activeSelf(), c.bullet);
        EXPECT_EQ(item->cartonContent->gameObject().activeSelf(), c.type == T::Ammo);
    }

    PlayerPrefs::SetInt(SaveKey::Money, 1000);
    // The stock is noted before buying because the fixture may already hold some; the check is on
    // the increase by one carton.
    const int grenades = Stock(WeaponId::Grenade);
    const auto grenade = game::TransMethod::GetWeaponData(WeaponId::Grenade);
    // The 12 in the name has to match WeaponId::Grenade, as the stock and price checks below are
    // made for that id.
    Click("BuyItem_12");
    Click("BuyOKBtn");
    EXPECT_EQ(Stock(WeaponId::Grenade), grenades + grenade->cartonContent);
    EXPECT_EQ(Money(), 1000 - grenade->ammoPrice);
    // The offer is looked up again instead of reusing an earlier pointer, because a purchase can
    // rebuild the entries.
    EXPECT_EQ(Offer(WeaponId::Grenade).GetComponent<game::BuyItem_Weapon>()->cartonContent->text,
              "x" + std::to_string(grenade->cartonContent));  // still offered as a carton
}

TEST_F(ShopTest, CancellingKeepsTheMoneyAndClosingResumesTime) {
    PlayerPrefs::SetInt(SaveKey::Money, 1000);
    shop->Open(game::BuyDialog::State::Gun);
    // Opening stops game time through a global scale, so closing has to put it back to 1 or
    // whatever runs next would stay frozen.
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    Click("BuyItem_8");
    // Cancelling closes only the confirmation; the shop stays open and time stays stopped until
    // its own close button is clicked.
    Click("BuyCancelBtn");
    EXPECT_FALSE(Shown("BuyConfirmPanel"));
    EXPECT_EQ(Money(), 1000);
    Click("BuyCloseBtn");
    EXPECT_FALSE(Shown("BuyDialog"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST(ShopLabel, TheAmmunitionLabelReadsNaturallyInEachLanguage) {
    // The names are given in the order English, Japanese, Spanish. No fixture is needed, since
    // AmmoLabel is static and receives both the weapon data and the language.
    game::WeaponData pistol;
    pistol.names = {"Pistol", "ピストル", "Pistola"};
    game::WeaponData smg;
    smg.names = {"SMG", "サブマシンガン", "SMG"};
    game::WeaponData assault;
    assault.names = {"Assault rifle", "アサルトライフル", "Fusil de asalto"};
    EXPECT_EQ(game::BuyItem_Weapon::AmmoLabel(pistol, game::LangNum::English), "Ammo for Pistol");
    EXPECT_EQ(game::BuyItem_Weapon::AmmoLabel(pistol, game::LangNum::Japanese), "ピストルの弾");
    // Within the Spanish phrase the name loses its capital, so "Pistola" becomes "pistola".
    EXPECT_EQ(game::BuyItem_Weapon::AmmoLabel(pistol, game::LangNum::Spanish), "Municiones de pistola");
    EXPECT_EQ(game::BuyItem_Weapon::AmmoLabel(assault, game::LangNum::Spanish),
              "Municiones de fusil de asalto");
    // An abbreviation must keep its capitals, so the label cannot simply lower the first letter of
    // every name: "SMG" stays "SMG", not "sMG".
    EXPECT_EQ(game::BuyItem_Weapon::AmmoLabel(smg, game::LangNum::Spanish), "Municiones de SMG");
}

}  // namespace
