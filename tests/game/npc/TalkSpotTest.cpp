// A named figure's talk spot with the action button: offered while the person is calm, pressed to
// hear a line, and withheld from a person who has noticed the player.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/character/RefHolder.h"
#include "game/content/CityStillPeople.h"
#include "game/npc/CivilCtrl.h"
#include "game/npc/NamedCtrl.h"
#include "game/npc/NamedParam.h"
#include "game/player/ActionBtn.h"
#include "game/ui/UIinChara.h"
#include "tests/game/npc/NpcPeopleFixture.h"

namespace npc_people_test {
namespace {

// Puts a calm civilian with an active named figure at the origin and the player 10 m away, then
// moves the player next to the person and reads the action button. The button is reached through
// the player's RefHolder, so that link is made before anybody walks up. Each test starts with the
// button closed.
class TalkSpot : public NpcPeopleFixture {
  protected:
    TalkSpot() {
        BuildNavMesh();
        GameObject& btnObject = GameObject::Create("ActionBtn");
        btn = &btnObject.AddComponent<game::ActionBtn>();
        btn->btnTxt =
            GameObject::Create("ActionBtnLabel", &btnObject.transform()).AddComponent<engine::Text>();
        btn->Close();
        player = &MakePlayer({10.0f, 0.0f, 0.0f});
        player->AddComponent<game::RefHolder>().actionBtn = *btn;
        civil = &MakeCivil(Vector3::zero);
        named = civil->GetComponent<game::NamedCtrl>();
        named->Activate(
            engine::Resources::Load<game::NamedParam>(game::NamedParamFolder() + std::string("1")));
        Seconds(0.2f);
    }

    void PlayerTo(const Vector3& pos) {
        player->transform().SetPosition(pos);
        // Gives the physics time to report the new overlap before the button is read.
        Seconds(0.1f);
    }
    bool Shown() const { return btn->gameObject().activeSelf(); }

    game::ActionBtn* btn = nullptr;
    GameObject* player = nullptr;
    game::CivilCtrl* civil = nullptr;
    game::NamedCtrl* named = nullptr;
};

TEST_F(TalkSpot, ACalmPersonOffersTalkAndSaysALine) {
    EXPECT_FALSE(Shown());
    // Measured from where the person is now, since some time has passed since it was made at the
    // origin.
    PlayerTo(civil->transform().position() + Vector3(0.8f, 0.0f, 0.0f));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(btn->btnTxt->text, "Talk");
    btn->OnClick();
    EXPECT_EQ(named->talkedCount, 1);
    EXPECT_FALSE(named->charaUI->serifTxt->text.empty());
    // A successful press hides the button although the player has not moved away.
    EXPECT_FALSE(Shown());
}

TEST_F(TalkSpot, APersonWhoNoticedThePlayerOffersNoTalk) {
    // The person must notice the player before the approach, so that the spot is withheld from the
    // start.
    civil->NoticedPlayer();
    ASSERT_TRUE(civil->IsNoticePlayer());
    PlayerTo(civil->transform().position() + Vector3(0.8f, 0.0f, 0.0f));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(named->talkedCount, 0);
}

}  // namespace
}  // namespace npc_people_test
