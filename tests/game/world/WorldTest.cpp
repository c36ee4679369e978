// Things, crates and their money, item pick-ups and eating, and fighter drops, built from the real
// templates where they exist.

#include <array>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/Content.h"
#include "game/foundation/SaveKey.h"
#include "game/player/PlayerItem.h"
#include "game/player/PlayerStatus.h"
#include "game/ui/UIinPlay.h"
#include "game/world/Crate.h"
#include "game/world/CrateHolder.h"
#include "game/world/CratePos.h"
#include "game/world/DropHolder.h"
#include "game/world/ItemGenerator.h"
#include "game/world/ItemHolder.h"
#include "game/world/ItemParam.h"
#include "game/world/ThingEnemyStatus.h"
#include "tests/game/combat/DamageFixture.h"

namespace damage_test {
namespace {

using game::AttackedData;
using Source = game::Damager::Source;

// Tests built on this fixture follow one pattern: make an object from a template, queue the random
// draws the code will ask for, step the runtime, then read fields, stored money or logged sounds.
// Queued draws are used up in order, so each must be queued ahead of the call or step that takes
// it.
class WorldTest : public DamageFixture {
  protected:
    // Content is registered before a test body runs, so the template paths given to Make can be
    // found.
    WorldTest() { game::RegisterContent(); }

    // The loaded template is dereferenced at once, so the path has to name an existing template.
    static GameObject& Make(const char* path, const Vector3& at = Vector3::zero) {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>(path), at,
                                   engine::Quaternion::identity);
    }
    /// A walking stand-in for the player: a capsule tagged "Player".
    GameObject& PlayerCapsule(const Vector3& at) {
        // The position is set before the controller is added, so the capsule comes into being at
        // the wanted spot and does not sweep there from the origin.
        GameObject& p = GameObject::Create("Player");
        p.SetTag("Player");
        p.transform().SetPosition(at);
        p.AddComponent<engine::CharacterController>();
        return p;
    }
    static int Money() { return engine::PlayerPrefs::GetInt(game::SaveKey::Money); }
};

// Each case breaks a crate, reads the label, then puts a player on it. The queued index picks the
// amount: 0 gives 100, 5 gives 200 and 7 gives 300. Payment waits for the player, and the holder
// is gone afterwards.
TEST_F(WorldTest, BrokenCratePaysTheAmountOnItsLabelWhenThePlayerWalksIn) {
    struct Case {
        int index;
        int amount;
    };
    for (const Case c : std::array<Case, 3>{{{0, 100}, {5, 200}, {7, 300}}}) {
        SCOPED_TRACE(c.amount);
        GameObject& holderObject = Make("Things/CrateHolder", {0.0f, 0.0f, 10.0f});
        // The pick-up destroys the holder, so a Ref is kept: it compares equal to null once the
        // object is gone, where the plain reference would dangle.
        engine::Ref<GameObject> holderRef = holderObject;
        auto* crate = holderObject.GetComponentInChildren<game::Crate>();
        auto* holder = holderObject.GetComponent<game::CrateHolder>();
        runtime().Step();
        const int before = Money();
        // Queued after the set-up step and right before the hit, so that the draw made by the
        // breaking crate gets this index.
        engine::Random::QueueInt(c.index);
        crate->Attacked(AttackedData(Source::Player, 1000.0f));
        runtime().Step();
        EXPECT_EQ(holder->itemAmount, c.amount);
        EXPECT_EQ(holder->itemName->text, std::to_string(c.amount));
        EXPECT_TRUE(holder->canvas->activeSelf());
        EXPECT_EQ(Money(), before);  // nothing paid before the pick-up

        // The event log keeps growing over the three cases, so the sound is checked as a
        // difference from this count.
        const int sounds = Count("se");
        GameObject& player = PlayerCapsule({0.0f, 0.0f, 10.0f});
        runtime().Step(3);
        EXPECT_EQ(Money(), before + c.amount);
        EXPECT_EQ(Count("se"), sounds + 1);
        EXPECT_EQ(holderRef, nullptr);
        // The next crate is made at the same place. A player left standing there would collect its
        // money before the check that nothing has been paid yet.
        engine::Destroy(player);
        runtime().Step();
    }
}

TEST_F(WorldTest, CrateSpotHoldsACrateOnlyOnAZeroDraw) {
    for (int draw : {0, 1, 2}) {
        // Queued before the template is made, so the value is ready whether the spot draws on
        // creation or in its first step.
        engine::Random::QueueInt(draw);
        GameObject& spot = Make("Things/CratePos");
        runtime().Step();
        // The search covers this spot's own children, so crates of earlier rounds at the same
        // position do not count.
        EXPECT_EQ(spot.GetComponentInChildren<game::Crate>() != nullptr, draw == 0) << draw;
    }
}

// The first half gives a plain barrel a push made of two drawn floats; the second half blows up a
// barrel with another thing one metre away and checks that the blast hurts it.
TEST_F(WorldTest, BarrelsToppleWithAPushOrExplode) {
    GameObject& barrel = Make("Things/Barrel");
    auto* body = barrel.GetComponent<engine::Rigidbody>();
    runtime().Step();
    EXPECT_TRUE(body->isKinematic());
    // The order matters: the first float becomes the push along z, the second the push along x.
    engine::Random::QueueFloat(4.0f);
    engine::Random::QueueFloat(-1.0f);
    barrel.GetComponent<game::ThingStatus>()->Attacked(AttackedData(Source::Player, 1000.0f));
    // Read before the next step, which shows that the hit itself frees the body.
    EXPECT_FALSE(body->isKinematic());
    runtime().Step();
    const Vector3 v = body->velocity() * body->mass();  // the impulse: forward 4, right -1
    // Velocity times mass gives back the impulse for a body of any mass. The tolerance of 0.3
    // leaves room for what one physics step does to the velocity.
    EXPECT_NEAR(v.z, 4.0f, 0.3f);
    EXPECT_NEAR(v.x, -1.0f, 0.3f);

    GameObject& bomb = Make("Things/ExplosiveBarrel", {20.0f, 0.0f, 0.0f});
    engine::Ref<GameObject> bombRef = bomb;
    auto& crate = Target<game::ThingStatus>("Thing", 500.0f, {21.0f, 0.0f, 0.0f});
    runtime().Step();
    bomb.GetComponent<game::ThingStatus>()->Attacked(AttackedData(Source::Player, 1000.0f));
    runtime().Step();
    EXPECT_EQ(bombRef, nullptr);
    EXPECT_LT(crate.life, 500.0f);  // the blast reached it
}

// The flashes overlap: hits come at 0 s and 0.2 s. The material is still the damaged one right
// after the second hit, and at 0.6 s, 0.4 s after that hit, the original is back. A second hit
// must not take the damaged material for the original.
TEST_F(WorldTest, MissionTargetThingFlashesOnEachSurvivedHit) {
    auto& thing = Target<game::ThingEnemyStatus>("Thing", 100.0f);
    auto original = std::make_shared<const engine::Material>(engine::Color::white);
    auto damaged = std::make_shared<const engine::Material>(engine::Color::red);
    auto& mr = thing.gameObject().AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, original);
    // The thing is made in code and not from a template, so its renderer and damaged material are
    // wired by hand, before the first step.
    thing.mr = mr;
    thing.mat_damaged = damaged;
    runtime().Step();
    thing.Attacked(AttackedData(Source::Player, 10.0f));
    EXPECT_EQ(mr.sharedMaterial, damaged);
    runtime().Advance(0.2f);
    EXPECT_EQ(mr.sharedMaterial, damaged);
    thing.Attacked(AttackedData(Source::Player, 10.0f));  // overlaps the first flash
    EXPECT_EQ(mr.sharedMaterial, damaged);
    runtime().Advance(0.4f);
    EXPECT_EQ(mr.sharedMaterial, original);  // the last flash to end restored it
    // Two hits of 10 have already come out of a life of 100, so this one exceeds what is left.
    thing.Attacked(AttackedData(Source::Player, 100.0f));
    EXPECT_EQ(mr.sharedMaterial, original);  // no flash on the fatal hit
}

// Life starts at 50. Nutrition -15 gives 35 and +20 gives 70, while a spoiled +20 is taken away
// instead and gives 30. The draw matters for found food with positive nutrition, and there 0 means
// spoiled.
TEST_F(WorldTest, EatingHealsHurtsOrSpoilsByNutritionOwnershipAndDraw) {
    struct Case {
        const char* name;
        int nutrition;
        bool owned;
        int draw;  // -1: no draw expected
        float lifeAfter;
        const char* sound;
    };
    const std::array<Case, 5> cases{{
        {"poison even when owned", -15, true, -1, 35.0f, "poison"},
        {"owned never spoils", 20, true, -1, 70.0f, "recover"},
        {"found, good draw", 20, false, 1, 70.0f, "recover"},
        {"found, good draw 2", 20, false, 2, 70.0f, "recover"},
        {"found, spoiled", 20, false, 0, 30.0f, "poison"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved before PlayerStatus is added, because the status starts from the stored life.
        engine::SaveStore::Save(game::SaveKey::PlayerLife, 50.0f);
        GameObject& figure = GameObject::Create("Player");
        figure.SetTag("Player");
        auto& status = figure.AddComponent<game::PlayerStatus>();
        auto& items = figure.AddComponent<game::PlayerItem>();
        GameObject& holderObject = Make("Items/ItemHolder");
        // Choosing the item before the first step keeps the generator from drawing one at random,
        // which would use up a queued number.
        holderObject.GetComponent<game::ItemGenerator>()->SetItem(game::ItemGenerator::Item::Burger);
        auto* holder = holderObject.GetComponent<game::ItemHolder>();
        holder->owned = c.owned;
        runtime().Step();
        // Written after the step, once the holder has its item, and in place of the burger's own
        // value.
        holder->Param()->nutrition = c.nutrition;
        items.SetItem(holder);
        holder->Held(figure);
        items.Eat();
        EXPECT_TRUE(items.eating);
        // The hand is empty as soon as eating begins; life and sound follow when the eating time
        // is over.
        EXPECT_FALSE(items.Having());
        // The draw is taken at the end of eating, so queuing it after Eat() is early enough. It is
        // queued for the cases that use it, since a leftover number would be taken by a later
        // case.
        if (c.draw >= 0) {
            engine::Random::QueueInt(c.draw);
        }
        const auto before = runtime().eventLog().Find("se").size();
        runtime().Advance(game::PlayerItem::EAT_DURATION + 0.05f);
        EXPECT_FALSE(items.eating);
        EXPECT_FLOAT_EQ(status.life, c.lifeAfter);
        EXPECT_FLOAT_EQ(engine::SaveStore::LoadFloat(game::SaveKey::PlayerLife), c.lifeAfter);
        const auto played = runtime().eventLog().Find("se");
        ASSERT_EQ(played.size(), before + 1);
        EXPECT_EQ(played.back().fields["name"], c.sound);
        engine::Destroy(figure);
        runtime().Step();
    }
}

// With 10 as the drawn number the generator settles on the burger, and the holder's content
// carries the same name.
TEST_F(WorldTest, RandomItemHolderShowsTheDrawnModelAndKeepsIt) {
    engine::Random::QueueInt(10);
    GameObject& holderObject = Make("Items/ItemHolder");
    runtime().Step();
    auto* generator = holderObject.GetComponent<game::ItemGenerator>();
    EXPECT_EQ(generator->item, game::ItemGenerator::Item::Burger);
    auto* holder = holderObject.GetComponent<game::ItemHolder>();
    ASSERT_TRUE(holder->content);
    EXPECT_EQ(holder->content->name, "Burger");
    EXPECT_NE(holder->Param(), nullptr);
}

// The pick-up collider is still off 0.05 s after the release and on again at 0.15 s, which
// brackets the tenth of a second.
TEST_F(WorldTest, ReleasedItemOffersThePickUpAgainAfterATenthOfASecond) {
    GameObject& figure = GameObject::Create("Someone");
    GameObject& holderObject = Make("Items/ItemHolder");
    auto* holder = holderObject.GetComponent<game::ItemHolder>();
    runtime().Step();
    holder->Held(figure);
    EXPECT_FALSE(holder->pickCol->activeSelf());
    EXPECT_TRUE(holderObject.GetComponent<engine::Rigidbody>()->isKinematic());
    holder->Released();
    EXPECT_EQ(holderObject.transform().parent(), nullptr);
    runtime().Advance(0.05f);
    EXPECT_FALSE(holder->pickCol->activeSelf());
    runtime().Advance(0.1f);
    EXPECT_TRUE(holder->pickCol->activeSelf());
}

// The damager is still missing 0.15 s after PreAddDamager and present at 0.25 s. Its damage comes
// from the item's parameters.
TEST_F(WorldTest, ThrownItemIsArmedAfterAFifthOfASecondAndDisarmsOnItsFirstContact) {
    GameObject& holderObject = Make("Items/ItemHolder", {0.0f, 5.0f, 0.0f});
    holderObject.GetComponent<game::ItemGenerator>()->SetItem(game::ItemGenerator::Item::Burger);
    auto* holder = holderObject.GetComponent<game::ItemHolder>();
    // Without gravity the item stays at height 5, where the target is placed later.
    holderObject.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    runtime().Step();
    holder->PreAddDamager();
    runtime().Advance(0.15f);
    EXPECT_FALSE(holder->haveDamager);
    runtime().Advance(0.1f);
    ASSERT_TRUE(holder->haveDamager);
    auto* damager = holderObject.GetComponent<game::Damager>();
    ASSERT_NE(damager, nullptr);
    EXPECT_FLOAT_EQ(damager->damage, holder->Param()->damage);

    // The target is created after the arming, so the first contact is made by an armed item.
    auto& person = Target<game::ObjStatus>("NPC", 100.0f, {0.0f, 5.0f, 0.0f});
    runtime().Step(3);
    EXPECT_FALSE(holder->haveDamager);
    EXPECT_EQ(holderObject.GetComponent<game::Damager>(), nullptr);
    // Three steps of overlap cost the target the damage once, because the damager is removed on
    // contact.
    EXPECT_FLOAT_EQ(100.0f - person.life, holder->Param()->damage);
    EXPECT_NE(engine::GameObject::Find("One shot audio"), nullptr);  // the hit sound
}

// With the weapon owned, draws 0 and 1 give ammo, 2 health and 4 money. With it not owned, ammo is
// left out: 0 gives health, 1 and 2 money. A star drop gives ammo on 1 even though the assault
// rifle is not owned.
TEST_F(WorldTest, DropContentFollowsUsefulnessAndTheDraw) {
    struct Case {
        bool fromStar;
        bool owned;
        int d;
        game::DropHolder::Type type;
    };
    using T = game::DropHolder::Type;
    const std::array<Case, 8> cases{{
        {false, true, 0, T::Ammo},
        {false, true, 1, T::Ammo},
        {false, true, 2, T::Health},
        {false, true, 4, T::Money},
        {true, false, 1, T::Ammo},
        {false, false, 0, T::Health},
        {false, false, 1, T::Money},
        {false, false, 2, T::Money},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d) + (c.owned ? " owned" : "") + (c.fromStar ? " star" : ""));
        // Ownership is stored before the drop is made, so the drop finds it when it chooses its
        // content.
        engine::SaveStore::Save(game::SaveKey::WithId(game::SaveKey::HaveWeapon, game::WeaponId::Assault),
                                c.owned);
        GameObject& drop = Make("Drops/DropHolder");
        auto* holder = drop.GetComponent<game::DropHolder>();
        holder->SetWeaponID(
            c.fromStar ? game::WeaponId::Pistol
                       : game::WeaponId::Assault);  // a star drop picks among the owned (pistol only)
        holder->isFromStar = c.fromStar;
        engine::Random::QueueInt(c.d);
        // Ordinary ammo takes one draw and the other cases take two. An extra number queued for
        // ordinary ammo would become the content draw of the next case.
        if (c.type != T::Ammo || c.fromStar) {
            engine::Random::QueueInt(0);  // the amount or the star weapon
        }
        runtime().Step();
        EXPECT_EQ(holder->type, c.type);
        EXPECT_FALSE(drop.activeSelf());
        if (c.type == T::Ammo) {
            const int carton = c.fromStar ? 36 : 90;  // the pistol's and the assault rifle's records
            // A drop holds a third of a carton: 36 gives "x 12" and 90 gives "x 30".
            EXPECT_EQ(holder->amountTxt->text, "x " + std::to_string(carton / 3));
        }
        engine::Destroy(drop);
        runtime().Step();
    }
}

// The drop is still hidden after 1.9 s and shown after 2.1 s. The player is placed on it after
// that, so the payment of 50 comes from touching a visible drop.
TEST_F(WorldTest, DropAppearsAfterTwoSecondsAndPaysThePlayer) {
    GameObject& drop = Make("Drops/DropHolder", {0.0f, 0.0f, 30.0f});
    engine::Ref<GameObject> dropRef = drop;
    engine::Random::QueueInt(3);  // money
    engine::Random::QueueInt(6);  // 50
    runtime().Step();
    runtime().Advance(1.9f);
    EXPECT_FALSE(drop.activeSelf());
    runtime().Advance(0.2f);
    EXPECT_TRUE(drop.activeSelf());
    const int before = Money();
    PlayerCapsule({0.0f, 0.0f, 30.0f});
    runtime().Step(3);
    EXPECT_EQ(Money(), before + 50);
    EXPECT_EQ(dropRef, nullptr);
}

}  // namespace
}  // namespace damage_test
