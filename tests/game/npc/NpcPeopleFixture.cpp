/*
 * Creates a fighter from the container's template, loads its enemy record by name and passes
 * record and type to InitFighter.
 */
#include "tests/game/npc/NpcPeopleFixture.h"

#include "engine/core/Resources.h"
#include "game/mission/ParamEnemy.h"
#include "game/npc/InitFighter.h"

namespace npc_people_test {

game::FighterCtrl& NpcPeopleFixture::MakeFighter(const Vector3& pos, const char* param,
                                                 game::FighterCtrl::Type type, float yaw) {
    GameObject& go =
        engine::Instantiate(*container_->fighterTemplate, pos, engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    auto record = engine::Resources::Load<game::ParamEnemy>(std::string("ParamEnemy/") + param);
    EXPECT_NE(record, nullptr) << param;
    // Init runs before the caller's first Step, so fields a test sets afterwards, such as
    // chaseSpeed, override it.
    go.GetComponent<game::InitFighter>()->Init(record, type);
    return *go.GetComponent<game::FighterCtrl>();
}

}  // namespace npc_people_test
