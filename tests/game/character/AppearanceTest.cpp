/*
 * Checks how a figure gets its look and how its body is joined to the rest of it. MakeFigure wakes
 * the root's components together, CharaSetter settles body, figure and colour and builds the body,
 * and the tests then read the result from the setter and its CharaAppear. The values can come from
 * the template, from a hand-over in TempAppearParam, from the save store or from a random draw, so
 * the inputs are set before MakeFigure is called. Tests that destroy an object step the runtime
 * before they look at what is left.
 */
#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/character/CharaBody.h"
#include "game/character/TempAppearParam.h"
#include "game/foundation/TransMethod.h"
#include "tests/game/character/CharaFixture.h"

namespace character_test {
namespace {

using Sex = CharaSetter::Sex;
using Type = CharaSetter::Type;

class AppearanceTest : public CharaFixture {};

TEST_F(AppearanceTest, RandomFigureStaysWithinTheRangeOfItsSex) {
    struct Case {
        Sex sex;
        int lo;
        // First index past the range, so hiExclusive - lo is the number of allowed figures: 7 - 4
        // = 3 for Female.
        int hiExclusive;
    };
    // Body 0: figures 0-3 male, 4-6 female.
    const Case cases[] = {{Sex::Female, 4, 7}, {Sex::Male, 0, 4}, {Sex::Random, 0, 7}, {Sex::None, 0, 7}};
    for (const Case& c : cases) {
        std::vector<int> seen;
        // The last check wants every allowed index to turn up, so forty figures are drawn for at
        // most seven possible values. Fewer draws would raise the chance that one is missed.
        for (int i = 0; i < 40; ++i) {
            GameObject& figure = MakeFigure({.body = 0, .sex = c.sex});
            const int index = Setter(figure).figureIndex;
            EXPECT_GE(index, c.lo);
            EXPECT_LT(index, c.hiExclusive);
            EXPECT_EQ(ActiveFigures(Appear(figure)), std::vector<int>{index})
                << "exactly the chosen figure shows";
            seen.push_back(index);
        }
        // std::unique drops only neighbouring duplicates, so the draws must be sorted first. What
        // remains is one entry per distinct index.
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        EXPECT_EQ(static_cast<int>(seen.size()), c.hiExclusive - c.lo) << "every allowed figure comes up";
    }
}

TEST_F(AppearanceTest, HandOverAppliesToTheNextFigureOnly) {
    // Body 0, figure 2 and colour 5 all differ from the templates below (1, 0, 0), so each
    // overridden field shows. This must run before MakeFigure, which has already built the body
    // when it returns.
    game::TempAppearParam::Set(0, 2, static_cast<int>(Sex::None), 5);
    GameObject& first = MakeFigure({.body = 1, .figure = 0, .mat = 0});
    GameObject& second = MakeFigure({.body = 1, .figure = 0, .mat = 0});

    EXPECT_EQ(Setter(first).bodyIndex, 0);
    EXPECT_EQ(Setter(first).figureIndex, 2);
    EXPECT_EQ(Setter(first).matIndex, 5);
    EXPECT_EQ(Setter(first).sex, Sex::None);
    const auto* mesh = Appear(first).figures[2]->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(mesh->activeMaterial(), Appear(first).materials[5].get()) << "the figure wears colour 5";
    // Building the first figure used up the hand-over, which is why the second one falls back to
    // its template.
    EXPECT_FALSE(game::TempAppearParam::haveData);

    EXPECT_EQ(Setter(second).bodyIndex, 1) << "the second figure keeps its template values";
    EXPECT_EQ(Setter(second).figureIndex, 0);
    EXPECT_EQ(Setter(second).matIndex, 0);
}

TEST_F(AppearanceTest, PlayerTakesStoredCharacterAndColourOrARandomOneWithinItsSex) {
    // The stored pair differs from the fixture's zeros and from the template's figure 1 and colour
    // 1, so a pass can only come from the store.
    engine::SaveStore::Save(game::SaveKey::PlayerChara, 5);
    engine::SaveStore::Save(game::SaveKey::PlayerMat, 3);
    GameObject& stored = MakeFigure({.type = Type::Player, .body = 2, .figure = 1, .mat = 1});
    EXPECT_EQ(Setter(stored).bodyIndex, 0) << "every player uses body 0";
    EXPECT_EQ(Setter(stored).figureIndex, 5);
    EXPECT_EQ(Setter(stored).matIndex, 3);

    engine::SaveStore::Save(game::SaveKey::PlayerChara, -1);
    for (int i = 0; i < 20; ++i) {
        GameObject& random = MakeFigure({.type = Type::Player, .sex = Sex::Male});
        EXPECT_GE(Setter(random).figureIndex, 0);
        EXPECT_LT(Setter(random).figureIndex, 4) << "a stored -1 draws within the template's sex";
    }
}

TEST_F(AppearanceTest, BodyIsBuiltUnderTheRootAndWiredToAnimationAndWeapon) {
    // Type, weapon and control are all needed here: the fighter type for the aim point, armed for
    // EquipWeapon and the aim template, ctrl for the CharaCtrl that the body registers with.
    GameObject& figure =
        MakeFigure({.type = Type::Fighter, .armed = true, .ctrl = true}, {3.0f, 0.0f, -2.0f});
    CharaSetter& setter = Setter(figure);
    ASSERT_TRUE(setter.body);
    EXPECT_EQ(setter.body->transform().parent(), &figure.transform());
    EXPECT_TRUE(Vector3::Distance(setter.body->transform().position(), {3.0f, 0.0f, -2.0f}) < 1e-4f);

    auto* animator = setter.body->GetComponent<engine::Animator>();
    EXPECT_EQ(figure.GetComponent<game::CharaAnim>()->anim.get(), animator);
    auto* body = setter.body->GetComponent<game::CharaBody>();
    EXPECT_EQ(figure.GetComponent<game::CharaCtrl>()->charaBody.get(), body) << "the body registers itself";

    auto* weapon = figure.GetComponent<game::EquipWeapon>();
    auto* ik = setter.body->GetComponent<engine::FullBodyIK>();
    EXPECT_EQ(weapon->ik.get(), ik);
    EXPECT_EQ(weapon->charaBody.get(), body);
    ASSERT_TRUE(setter.aimTarget);
    EXPECT_EQ(ik->aim.target.get(), &setter.aimTarget->transform());
    EXPECT_EQ(ik->lookAt.target.get(), &setter.aimTarget->transform());

    // Keeps its own reference to the aim point, so the check after the step does not depend on the
    // destroyed body. A Ref tests false once its object is gone.
    engine::Ref<GameObject> aimTarget = setter.aimTarget;
    engine::Destroy(*setter.body);
    runtime().Step(1);
    EXPECT_FALSE(aimTarget) << "the aim point dies with its body";
}

TEST_F(AppearanceTest, CivilianGetsNoAimPointAndABodyWithoutAContainerIsBodyZero) {
    // The type stays at its default, Civil. The weapon and the aim template are both present, so
    // the missing aim point is due to the type alone.
    GameObject& civil = MakeFigure({.body = 2, .armed = true});
    EXPECT_FALSE(Setter(civil).aimTarget) << "only the player and fighters aim";
    EXPECT_FALSE(civil.GetComponent<game::EquipWeapon>()->ik);

    // The StarManager sits on the same object, so it is gone as well for the rest of this test.
    engine::Destroy(engine::FindObjectOfType<game::AssetContainer>()->gameObject());
    runtime().Step(1);
    GameObject& bare = MakeFigure({.body = -1});
    EXPECT_EQ(Setter(bare).bodyIndex, 0);
    EXPECT_EQ(Appear(bare).figureCount(), 7) << "body 0 holds the seven playable characters";
}

TEST_F(AppearanceTest, HeadMaskAttachesUnderTheHeadPoint) {
    struct Case {
        CharaSetter::HeadObj mask;
        const char* name;
    };
    const Case cases[] = {{CharaSetter::HeadObj::Chicken, "Head_Chicken"},
                          {CharaSetter::HeadObj::Horse, "Head_Horse"}};
    for (const Case& c : cases) {
        // A new figure for each mask, so the head point starts without children and the count of
        // one below is exact.
        GameObject& figure = MakeFigure({.body = 0});
        Setter(figure).SetHeadObj(c.mask);
        EXPECT_EQ(Setter(figure).headObj, c.mask);
        const auto& children = Appear(figure).head->children();
        ASSERT_EQ(children.size(), 1u);
        EXPECT_EQ(children[0]->gameObject().name, c.name);
        EXPECT_TRUE(Vector3::Distance(children[0]->localPosition(), Vector3::zero) < 1e-5f);
        EXPECT_TRUE(children[0]->gameObject().GetComponentInChildren<engine::MeshRenderer>() != nullptr);
    }
    GameObject& plain = MakeFigure({.body = 0});
    Setter(plain).SetHeadObj(CharaSetter::HeadObj::None);
    EXPECT_TRUE(Appear(plain).head->children().empty());
}

TEST_F(AppearanceTest, EveryBodyFitsTheFigureRulesOfItsIndex) {
    const auto templates = game::LoadCharaBodyTemplates();
    ASSERT_GE(templates.size(), 2u) << "body 0 and further civilian bodies";
    for (size_t b = 0; b < templates.size(); ++b) {
        ASSERT_TRUE(templates[b]) << "body " << b;
        GameObject& figure = MakeFigure({.body = static_cast<int>(b), .figure = 0, .mat = 0, .status = true});
        const game::CharaAppear& appear = Appear(figure);
        EXPECT_GT(appear.figureCount(), 0);
        EXPECT_GT(appear.materialCount(), 0);
        // The first female index may equal the count but not exceed it. On body 0 it is 4 of 7; if
        // the two are equal, the body has no figure from that index on.
        EXPECT_GE(appear.figureCount(), game::TransMethod::GetFirstFemaleIndex(static_cast<int>(b)));
        auto* body = Setter(figure).body->GetComponent<game::CharaBody>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->ragdollTemplate) << "body " << b << " has a ragdoll";
        EXPECT_TRUE(body->exclamation);
        // The null check comes first, so a body without a fist collider fails the test instead of
        // crashing it.
        EXPECT_TRUE(body->punchCol && !body->punchCol->enabled()) << "the fist is off between swings";
    }
}

}  // namespace
}  // namespace character_test
