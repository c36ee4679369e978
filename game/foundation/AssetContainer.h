#pragma once
// AssetContainer: the per-scene registry of templates, parameter sets and single instances that
// components spawning or wiring figures need. One is placed in each scene that spawns figures, its
// fields set by the scene builder; others find it with engine::FindObjectOfType<AssetContainer>().
// The single instances are held as Refs (null once destroyed); their classes belong to the
// subsystems that define them, so they are only named here.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace game {

struct ParamEnemy;
class ControlSwitch;
class ActionBtn;
class StageManager;
class BGMManager;
class GeneralSE;
class UIinPlay;
class SoundRestrict;
class WeaponManager;
class StarManager;
class WeaponSelectBtn;

class AssetContainer : public engine::Component {
  public:
    using TemplatePtr = std::shared_ptr<const engine::Template>;

    /// Character body templates, indexed by body index.
    std::vector<TemplatePtr> charaBodyTemplate;
    /// The civilian template (still NPCs) and the fighter template (wanted-level attackers).
    TemplatePtr civilTemplate;
    TemplatePtr fighterTemplate;
    /// Enemy parameter sets handed to spawned fighters.
    std::vector<std::shared_ptr<const ParamEnemy>> fighterParams;
    /// The wanted-level squad's parameter sets, by the squad's index table (StarObjGenerator).
    std::vector<std::shared_ptr<const ParamEnemy>> fighterParams_star;
    /// The traffic-car template.
    TemplatePtr npCarHolderTemplate;
    /// Parent of the NPCs the stage spawns.
    engine::Ref<engine::Transform> folder_stageNPC;
    /// The player figure and the on-foot and vehicle camera objects.
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> playerCam;
    engine::Ref<engine::GameObject> vehicleCam;
    // The scene's single instances.
    engine::Ref<ControlSwitch> controlSwitch;
    engine::Ref<ActionBtn> actionBtn;
    engine::Ref<StageManager> stageManager;
    engine::Ref<GeneralSE> generalSE;
    engine::Ref<BGMManager> bgmManager;
    engine::Ref<UIinPlay> uiInPlay;
    engine::Ref<SoundRestrict> soundRestrict;
    engine::Ref<WeaponManager> weaponManager;
    engine::Ref<StarManager> starManager;
    /// The HUD's weapon button, redrawn when ammunition is picked up or bought.
    engine::Ref<WeaponSelectBtn> weaponSelectBtn;
    /// The radar marker template and the radar's parent object (each damageable makes its marker).
    TemplatePtr radarMarkerTemplate;
    engine::Ref<engine::Transform> radar;
};

}  // namespace game
