#pragma once
// A runtime with a fresh progress store, the real body, ragdoll and mask templates, and a scene
// AssetContainer listing the bodies (and a wanted-level meter). MakeFigure assembles a figure root
// the way a figure template does: CharaSetter and CharaAnim, and on request a status, an equipped
// weapon and a control, all woken together so CharaSetter builds the body at set-up.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/SaveStore.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaAppear.h"
#include "game/character/CharaCtrl.h"
#include "game/character/CharaSetter.h"
#include "game/character/CharaStatus.h"
#include "game/combat/EquipWeapon.h"
#include "game/content/BodyTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/SaveKey.h"
#include "game/wanted/StarManager.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"
#include "tests/common/WeaponCarrier.h"

namespace character_test {

using engine::GameObject;
using engine::Vector3;
using game::CharaSetter;

struct FigureSpec {
    CharaSetter::Type type = CharaSetter::Type::Civil;
    int body = -1;
    int figure = -1;
    CharaSetter::Sex sex = CharaSetter::Sex::Random;
    int mat = -1;
    bool status = false;  ///< adds a CharaStatus (life 100)
    bool armed = false;   ///< adds an EquipWeapon and the aim-target template
    bool ctrl = false;    ///< adds a CharaCtrl
};

class CharaFixture : public ::testing::Test {
  protected:
    CharaFixture() {
        runtime_ = testing_support::MakeStoreRuntime(folder_.path());
        engine::SaveStore::Save(game::SaveKey::PlayerChara, 0);
        engine::SaveStore::Save(game::SaveKey::PlayerMat, 0);
        game::RegisterBodyTemplates();
        GameObject& shared = GameObject::Create("AssetContainer");
        container_ = &shared.AddComponent<game::AssetContainer>();
        container_->charaBodyTemplate = game::LoadCharaBodyTemplates();
        stars_ = &shared.AddComponent<game::StarManager>();
        container_->starManager = stars_;
    }

    engine::Runtime& runtime() { return *runtime_; }
    game::StarManager& stars() { return *stars_; }

    /// A figure root at `position` built from `spec`; its body exists when this returns.
    GameObject& MakeFigure(const FigureSpec& spec, const Vector3& position = Vector3::zero) {
        runtime().BeginBuild();
        GameObject& root = GameObject::Create("Figure");
        root.transform().SetPosition(position);
        auto& setter = root.AddComponent<CharaSetter>();
        setter.type = spec.type;
        setter.bodyIndex = spec.body;
        setter.figureIndex = spec.figure;
        setter.sex = spec.sex;
        setter.matIndex = spec.mat;
        root.AddComponent<game::CharaAnim>();
        if (spec.armed) {
            testing_support::AddEquipWeapon(root);
            setter.aimTargetTemplate = engine::Resources::Load<engine::Template>(game::AIM_TARGET_TEMPLATE);
        }
        if (spec.status) {
            root.AddComponent<game::CharaStatus>().life = 100.0f;
        }
        if (spec.ctrl) {
            root.AddComponent<game::CharaCtrl>();
        }
        runtime().EndBuild();
        return root;
    }

    static CharaSetter& Setter(GameObject& figure) { return *figure.GetComponent<CharaSetter>(); }
    static game::CharaAppear& Appear(GameObject& figure) { return *Setter(figure).charaAppear; }
    /// Indices of the active figures of an appearance table.
    static std::vector<int> ActiveFigures(const game::CharaAppear& appear) {
        std::vector<int> active;
        for (int i = 0; i < appear.figureCount(); ++i) {
            if (appear.figures[static_cast<size_t>(i)]->activeSelf()) {
                active.push_back(i);
            }
        }
        return active;
    }

  private:
    testing_support::TempDir folder_{"brakvale-character"};
    std::unique_ptr<engine::Runtime> runtime_;
    game::AssetContainer* container_ = nullptr;
    game::StarManager* stars_ = nullptr;
};

}  // namespace character_test
