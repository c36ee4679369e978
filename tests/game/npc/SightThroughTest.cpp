// What the people's sight volumes let through: they sense the player and the dead, so a remote bomb
// or a thrown item that crosses a person's view flies on as if the volume were not there.

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Bullet_C4.h"
#include "game/content/ProjectileTemplates.h"
#include "game/npc/NPCStatus.h"
#include "game/world/ItemGenerator.h"
#include "game/world/ItemHolder.h"
#include "game/world/ItemParam.h"
#include "tests/game/npc/NpcPeopleFixture.h"

namespace npc_people_test {
namespace {

class SightThrough : public NpcPeopleFixture {
  protected:
    /// A civilian at the origin facing +z, standing still (its front volume reaches 12 m ahead).
    game::CivilCtrl& StillCivil() {
        BuildNavMesh();
        game::CivilCtrl& civil = MakeCivil(Vector3::zero);
        runtime_->Step(3);
        civil.ChangeState(State::Still);
        return civil;
    }
    GameObject& Make(const char* path, const Vector3& at) {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>(path), at,
                                   engine::Quaternion::identity);
    }
};

TEST_F(SightThrough, ARemoteBombDroppedInFrontOfAPersonLandsOnTheGround) {
    StillCivil();
    GameObject& bomb = Make(game::ProjectilePaths::C4, Vector3(0.0f, 2.0f, 5.0f));
    Seconds(1.5f);
    EXPECT_TRUE(bomb.GetComponent<game::Bullet_C4>()->sticked);
    EXPECT_LT(bomb.transform().position().y, 0.5f) << "stopped in mid-air";
}

TEST_F(SightThrough, AnItemThrownAtAPersonFromBeyondItsSightHurtsIt) {
    game::CivilCtrl& person = StillCivil();
    auto& status = *person.GetComponent<game::NPCStatus>();
    const float lifeBefore = status.life;
    GameObject& item = Make("Items/ItemHolder", Vector3(0.0f, 1.2f, 14.0f));
    item.GetComponent<game::ItemGenerator>()->SetItem(game::ItemGenerator::Item::Burger);
    auto& holder = *item.GetComponent<game::ItemHolder>();
    auto& body = *item.GetComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    runtime_->Step();
    holder.PreAddDamager();
    Seconds(0.3f);
    ASSERT_TRUE(holder.haveDamager);
    body.SetVelocity(Vector3(0.0f, 0.0f, -15.0f));
    Seconds(1.5f);
    EXPECT_FALSE(holder.haveDamager);
    EXPECT_FLOAT_EQ(lifeBefore - status.life, holder.Param()->damage);
}

}  // namespace
}  // namespace npc_people_test
