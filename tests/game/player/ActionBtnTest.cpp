// The context action button with the real player: spots entered and left by walking, the labels, the
// press of each kind and its refusals, read from the button, the toast and the player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/Content.h"
#include "game/content/PlayHud.h"
#include "game/mission/ActManager.h"
#include "game/player/ActionBtn.h"
#include "game/player/ActionObj.h"
#include "game/player/ActionObj_Item.h"
#include "game/player/ActionObj_Move.h"
#include "game/player/PlayerItem.h"
#include "game/ui/UIinPlay.h"
#include "game/world/ItemHolder.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::ActionObj;
using Type = game::ActionObj::Type;

// Drives the action button with a real player capsule on a floor and checks what it offers, what a
// press does and when a press is refused. Trigger boxes serve as spots: the physics steps report
// the player entering or leaving them, the button shows the matching label, and OnClick acts on
// the current spot. Refusals are read from the toast entries in the event log. Since overlaps are
// reported during steps, each test runs a few after placing or removing a spot.
class ActionBtnTest : public player_test::PlayerFixture {
  protected:
    void SetUp() override {
        // Content is registered first because the player, the toast and the item holder are built
        // from templates that are looked up by path.
        game::RegisterContent();
        Floor();
        SpawnPlayer({0.0f, 0.05f, 0.0f});
        GameObject& hudObject = GameObject::Create("PlayUI");
        auto& ui = hudObject.AddComponent<game::UIinPlay>();
        ui.toastTemplate = engine::Resources::Load<engine::Template>(game::kToastTemplatePath);
        ui.safeAreaPanel = hudObject.transform();

        GameObject& btnObject = GameObject::Create("ActionBtn");
        btnObject.AddComponent<engine::Button>();
        btn = &btnObject.AddComponent<game::ActionBtn>();
        btn->btnTxt = GameObject::Create("ActionTxt", &btnObject.transform()).AddComponent<engine::Text>();
        btn->uiInPlay = ui;
        btn->SetPlayer(player(), rig().transform());
        btn->Close();
        // Spots rest on the floor around the player, so the tests wait until the capsule has
        // landed.
        ASSERT_TRUE(StepUntilGrounded());
    }

    /// A trigger box spot of `type` centred at (x, 1, 0), 2 m wide.
    template <class T = ActionObj>
    T& Spot(Type type, float x) {
        GameObject& go = GameObject::Create("Spot" + std::to_string(static_cast<int>(type)));
        go.transform().SetPosition({x, 1.0f, 0.0f});
        go.AddComponent<engine::BoxCollider>(Vector3::zero, Vector3(2.0f, 2.0f, 2.0f)).SetIsTrigger(true);
        T& spot = go.AddComponent<T>();
        // The type is set after the component is added, so it must be assigned before the next
        // step can report the player inside.
        spot.type = type;
        return spot;
    }

    /// Slides the capsule along x to `x` in small moves, as walking would.
    void WalkToX(float x) {
        // Each move covers at most 0.05 m, so the limit of 240 allows 12 m and ends the loop if
        // something blocks the capsule. The clamp shortens the last move to prevent overshooting.
        // A jump straight to x could skip a spot that the walk is meant to cross.
        for (int i = 0; i < 240 && std::abs(player().transform().position().x - x) > 0.01f; ++i) {
            const float dx = x - player().transform().position().x;
            capsule().Move({std::clamp(dx, -0.05f, 0.05f), 0.0f, 0.0f});
            runtime().Step(1);
        }
        // Two more steps let the last enter or leave reach the button before the caller reads it.
        runtime().Step(2);
    }

    bool Shown() const { return btn->gameObject().activeSelf(); }
    std::string Label() const { return btn->btnTxt->text; }
    std::string LastToast() {
        const auto logged = runtime().eventLog().Find("toast");
        return logged.empty() ? std::string() : logged.back().fields["text"].get<std::string>();
    }

    game::ActionBtn* btn = nullptr;
};

TEST_F(ActionBtnTest, TheLastSpotEnteredWinsAndLeavingOneOffersTheOneStillAround) {
    Spot(Type::Sleep, 2.0f);      // x 1 .. 3
    Spot(Type::EditChara, 3.8f);  // x 2.8 .. 4.8, overlapping the first
    struct Case {
        float x;
        bool shown;
        const char* label;
    };
    // The rows form one continuous walk, so their order matters: the player enters the first spot,
    // then the overlap from 2.8 to 3, leaves the first, and comes back. At x 2 both visits give
    // "Sleep", the second time because the Change spot was left while the bed's still held the
    // player.
    const std::vector<Case> walk{
        {-1.0f, false, ""},       // outside both
        {2.0f, true, "Sleep"},    // in the bed's spot
        {3.0f, true, "Change"},   // into the overlap: the spot entered last
        {4.2f, true, "Change"},   // out of the first: the second still holds the player
        {2.0f, true, "Sleep"},    // back out of the second into the first alone
        {-1.0f, false, "Sleep"},  // out of every spot
    };
    for (const Case& c : walk) {
        WalkToX(c.x);
        EXPECT_EQ(Shown(), c.shown) << "at x " << c.x;
        // A hidden button may keep its old text, so the label counts only while it is shown.
        if (c.shown) {
            EXPECT_EQ(Label(), c.label) << "at x " << c.x;
        }
    }
}

TEST_F(ActionBtnTest, MissionsAndMealsRefuseWithAToastAndKeepTheButton) {
    struct Case {
        Type type;
        bool inMission;
        bool eating;
        const char* toast;
    };
    const std::vector<Case> cases{
        {Type::Sleep, true, false, "You cannot go to bed during the mission."},
        {Type::EditChara, true, false, "You cannot change during the mission."},
        {Type::Item, false, true, "I am eating."},
    };
    for (const Case& c : cases) {
        // An item spot needs the derived class; both branches are then handled through the common
        // base.
        ActionObj& spot =
            c.type == Type::Item ? Spot<game::ActionObj_Item>(c.type, 0.0f) : Spot(c.type, 0.0f);
        runtime().Step(2);
        ASSERT_TRUE(Shown());
        // The mission state is static, so each case sets it outright. The last case sets None,
        // which leaves no mission running for later tests.
        game::ActManager::state = c.inMission ? game::ActManager::State::Act : game::ActManager::State::None;
        player().GetComponent<game::PlayerItem>()->eating = c.eating;
        btn->OnClick();
        EXPECT_EQ(LastToast(), c.toast);
        // A refusal leaves the button open, so the player can press again once the mission or the
        // meal is over.
        EXPECT_TRUE(Shown()) << c.toast;
        // All cases use the same place, so the old spot has to be gone before the next is made or
        // the two would overlap.
        engine::Destroy(spot.gameObject());
        runtime().Step(2);
    }
}

TEST_F(ActionBtnTest, UpPutsThePlayerAndTheCameraAtTheTargetAndHidesTheButton) {
    auto& up = Spot<game::ActionObj_Move>(Type::Up, 0.0f);
    GameObject& roof = GameObject::Create("RoofTarget");
    roof.transform().SetPosition({20.0f, 8.0f, 5.0f});
    // The box is 1 m high and centred at y 7.5, which puts its top at 8, the height of the target.
    // Without it the player would fall during the 30 steps below.
    GameObject& roofFloor = testing_support::Box("Roof", {20.0f, 7.5f, 5.0f}, {6.0f, 1.0f, 6.0f}, "Field");
    (void)roofFloor;
    up.to = roof.transform();
    runtime().Step(2);
    ASSERT_EQ(Label(), "Up");
    btn->OnClick();
    EXPECT_FALSE(Shown());
    runtime().Step(30);
    const Vector3 at = player().transform().position();
    EXPECT_NEAR(at.x, 20.0f, 0.05f);
    EXPECT_NEAR(at.z, 5.0f, 0.05f);
    EXPECT_NEAR(at.y, 8.0f, 0.2f);  // standing on the roof
    // The camera rig must have moved along with the player instead of staying 20 m behind at the
    // start.
    EXPECT_NEAR((rig().transform().position() - at).magnitude(), 0.0f, 0.5f);
}

TEST_F(ActionBtnTest, PickingUpASecondItemReleasesTheFirst) {
    auto tpl = engine::Resources::Load<engine::Template>("Items/ItemHolder");
    ASSERT_TRUE(tpl);
    // At 0.8 m the item is close enough to be offered without walking.
    auto& first = *engine::Instantiate(*tpl, Vector3(0.8f, 0.3f, 0.0f), engine::Quaternion::identity)
                       .GetComponent<game::ItemHolder>();
    runtime().Step(3);
    ASSERT_EQ(Label(), "Pick up");
    btn->OnClick();
    auto* items = player().GetComponent<game::PlayerItem>();
    EXPECT_TRUE(items->havingItem == &first);
    EXPECT_FALSE(Shown());

    runtime().Advance(1.0f);
    auto& second = *engine::Instantiate(*tpl, Vector3(-0.8f, 0.3f, 0.0f), engine::Quaternion::identity)
                        .GetComponent<game::ItemHolder>();
    runtime().Step(3);
    // Holding one item does not stop another from being offered, and pressing then swaps them.
    ASSERT_TRUE(Shown());
    btn->OnClick();
    EXPECT_TRUE(items->havingItem == &second);
    // A held item hangs under a parent, so having none shows that the first was let go and not
    // merely forgotten by the player.
    EXPECT_EQ(first.transform().parent(), nullptr);  // the first lies free again
}

TEST_F(ActionBtnTest, ATalkWhosePersonIsGoneSaysSoAndCloses) {
    ActionObj& talk = Spot(Type::Talk, 0.0f);
    runtime().Step(2);
    ASSERT_EQ(Label(), "Talk");
    engine::Destroy(talk.gameObject());
    runtime().Step(1);
    // The button still refers to the spot that was just destroyed, so the press must notice that
    // it is gone. Unlike a refusal during a mission or a meal, this closes the button, since there
    // is nothing left to try again.
    btn->OnClick();
    EXPECT_EQ(LastToast(), "The person cannot talk anymore.");
    EXPECT_FALSE(Shown());
}

}  // namespace
