// The weapon selection as the player meets it on the HUD: the list of usable weapons, pressing the
// weapon button and an entry, the colour of the ammunition text, selecting the weapon already
// selected, the lock during a challenge, and an ammunition pick-up redrawing the button.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/combat/C4Manager.h"
#include "game/ui/WeaponSelectBtn.h"
#include "game/ui/WeaponSelectDialog.h"
#include "game/world/DropHolder.h"
#include "tests/game/combat/WeaponFixture.h"

namespace {

using engine::GameObject;
using game::SaveKey;

using game::WeaponId::C4;
using game::WeaponId::Grenade;
using game::WeaponId::Pistol;
using game::WeaponId::SMG;

// Works the weapon HUD through its buttons and dialog, then reads the outcome back from the HUD
// objects, the equipped weapon and the stored preferences. A test first sets up ownership, stock
// or placed bombs, then presses a button or calls the dialog directly. Ownership goes through the
// save store, so it has to be written before the list is asked for. The accessors look up their
// HUD object by name on each call and keep no pointer between frames.
class WeaponSelectTest : public weapon_test::WeaponFixture {
  protected:
    game::WeaponSelectDialog& Dialog() {
        return *Hud("WeaponSelectDialog").GetComponent<game::WeaponSelectDialog>();
    }
    game::WeaponSelectBtn& Btn() { return *Hud("WeaponSelectBtn").GetComponent<game::WeaponSelectBtn>(); }
    engine::Text& AmmoTxt() { return *Hud("WeaponAmmoTxt").GetComponent<engine::Text>(); }
    static void Own(int id, bool owned) {
        engine::SaveStore::Save(SaveKey::WithId(SaveKey::HaveWeapon, id), owned);
    }
    /// The entries shown in the open dialog, by object name.
    std::vector<std::string> Entries() {
        // Entries that exist but are inactive are skipped, so the result is what the player can
        // see, in child order.
        std::vector<std::string> names;
        for (engine::Transform* t : Hud("WeaponSelectContent").transform().children()) {
            if (t->gameObject().activeSelf()) {
                names.push_back(t->gameObject().name);
            }
        }
        return names;
    }
};

TEST_F(WeaponSelectTest, TheListHoldsOwnedWeaponsTheGrenadeOnlyInStockAndTheBombWhileOneIsPlaced) {
    struct Case {
        const char* name;
        int grenades;
        int bombs;
        bool bombPlaced;
        std::vector<int> expected;
    };
    // The vectors are compared element by element, so the order of ids counts as well as their
    // presence. The last row separates stock from placement: with no bomb left to place, C4 is
    // still listed because one is out in the world.
    const std::array<Case, 4> cases{{
        {"nothing to throw", 0, 0, false, {game::WeaponId::BareHands, Pistol, SMG}},
        {"a grenade carton", 3, 0, false, {game::WeaponId::BareHands, Pistol, SMG, Grenade}},
        {"bombs in stock", 0, 2, false, {game::WeaponId::BareHands, Pistol, SMG, C4}},
        {"none left but one placed", 0, 0, true, {game::WeaponId::BareHands, Pistol, SMG, C4}},
    }};
    // With all five owned, a grenade or bomb missing from a result can be down to stock and
    // placement alone.
    for (int id : {game::WeaponId::BareHands, Pistol, SMG, Grenade, C4}) {
        Own(id, true);
    }
    Own(game::WeaponId::Assault, false);  // the assault rifle, not bought
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStock(Grenade, c.grenades);
        SetStock(C4, c.bombs);
        auto& manager = *engine::FindObjectOfType<game::C4Manager>();
        // The cases share one manager, so its list is emptied first; otherwise a bomb placed for
        // one row would still count in a later one.
        manager.c4s.clear();
        if (c.bombPlaced) {
            manager.Add(GameObject::Create("PlacedBomb"));
        }
        EXPECT_EQ(Dialog().ListedIds(), c.expected);  // never the bat: it has no ownership key
    }
}

TEST_F(WeaponSelectTest, TheButtonOpensTheFrozenListAndAnEntryEquipsStoresAndCloses) {
    Own(SMG, true);
    SetStock(SMG, 40);
    Click("WeaponSelectBtn");
    EXPECT_TRUE(Shown("WeaponSelectDialog"));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    const std::vector<std::string> entries = Entries();
    // The entry's object name ends in the number of its weapon; the checks after the click show
    // that this one stands for the SMG.
    EXPECT_NE(std::find(entries.begin(), entries.end(), "WeaponSelectItem_8"), entries.end());
    EXPECT_EQ(Hud("WeaponSelectItem_8").GetComponentInChildren<engine::Text>()->text, "SMG");

    Click("WeaponSelectItem_8");
    EXPECT_FALSE(Shown("WeaponSelectDialog"));
    // Opening sets the time scale to 0, so picking an entry has to bring it back to 1 or the game
    // would stay frozen. The close button below must do the same.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // The stored choice, the weapon in hand and the HUD are separate copies of the selection, so
    // each is checked.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKey::Weapon_Current), SMG);
    EXPECT_EQ(weapon().equipingId, SMG);
    EXPECT_EQ(AmmoTxt().text, "40");
    EXPECT_EQ(Hud("WeaponSelectImg").GetComponent<engine::Image>()->sprite, "Icons/Weapon_SMG");

    Click("WeaponSelectBtn");
    Click("WeaponSelectCloseBtn");  // closing changes nothing
    EXPECT_FALSE(Shown("WeaponSelectDialog"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(weapon().equipingId, SMG);
}

TEST_F(WeaponSelectTest, TheAmmunitionTextIsRedAtExactlyZeroAndWhiteOtherwise) {
    struct Case {
        int id;
        int stock;  // < 0: no ammunition
        const char* text;
        engine::Color color;
    };
    // The first two rows differ in stock alone, which pins the colour to the number: 0 gives red,
    // 10 gives white. Bare hands pass -1 and must show a dash in white, so a negative stock does
    // not count as empty.
    const std::array<Case, 3> cases{{{Pistol, 0, "0", engine::Color::red},
                                     {Pistol, 10, "10", engine::Color::white},
                                     {game::WeaponId::BareHands, -1, "-", engine::Color::white}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Equip(c.id, c.stock);
        Btn().UpdateBtnDisp();
        EXPECT_EQ(AmmoTxt().text, c.text);
        EXPECT_EQ(AmmoTxt().color, c.color);
        EXPECT_EQ(Shown("WeaponUnarmedImg"), c.id == game::WeaponId::BareHands);
    }
    // The loop ends with bare hands and white text, so the red seen here must come from this call
    // and the 0 passed to it.
    Btn().UpdateAmmoDisp(0);
    EXPECT_EQ(AmmoTxt().color, engine::Color::red);
}

TEST_F(WeaponSelectTest, SelectingTheSelectedWeaponChangesNothingNotEvenTheButtons) {
    Equip(Pistol, 5);
    // Kept to compare identity afterwards: equipping the pistol afresh with a newly built model
    // would leave a different object here.
    engine::Ref<GameObject> model = weapon().weaponModel;
    ASSERT_TRUE(model != nullptr);
    // Hidden by hand as a marker. If selecting the pistol again ran the whole equip sequence and
    // refreshed the buttons, this one would reappear.
    Hud("AimBtn").SetActive(false);
    Dialog().Select(Pistol);
    runtime().Step();
    EXPECT_FALSE(Shown("AimBtn"));
    EXPECT_TRUE(weapon().weaponModel == model);
}

TEST_F(WeaponSelectTest, DuringAChallengeTheButtonDoesNotReact) {
    Btn().ChallengeState(true);
    EXPECT_TRUE(Shown("WeaponChallengeTxt"));
    Click("WeaponSelectBtn");
    EXPECT_FALSE(Shown("WeaponSelectDialog"));
    Btn().ChallengeState(false);
    EXPECT_FALSE(Shown("WeaponChallengeTxt"));
    // The same click now works, which shows that the first one was stopped by the challenge state
    // and not by a button that never responds.
    Click("WeaponSelectBtn");
    EXPECT_TRUE(Shown("WeaponSelectDialog"));
}

TEST_F(WeaponSelectTest, PickingUpAmmunitionRedrawsTheButton) {
    Equip(Pistol, 5);
    auto drop = engine::Resources::Load<engine::Template>("Drops/DropHolder");
    GameObject& made =
        engine::Instantiate(*drop, player().transform().position(), engine::Quaternion::identity);
    made.GetComponent<game::DropHolder>()->SetWeaponID(Pistol);
    // This reference compares equal to null once the object is destroyed, which is how the test
    // learns that the drop was taken.
    engine::Ref<GameObject> taken = made;
    // Queued before the clock runs, so that the draw made during the advance yields ammunition.
    engine::Random::QueueInt(0);  // ammunition
    runtime().Advance(2.5f);      // the drop shows itself and the player stands in it
    EXPECT_TRUE(taken == nullptr);
    const int carton = game::TransMethod::GetWeaponData(Pistol)->cartonContent;
    // Integer division drops the remainder: a carton of 20 would add 6, and the text would read
    // 11.
    EXPECT_EQ(AmmoTxt().text, std::to_string(5 + carton / 3));
}

}  // namespace
