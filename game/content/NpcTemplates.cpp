/*
 * Builds the civilian and fighter figures as trees of components and registers the builders as
 * templates. Both builders take sizes, speeds and sight ranges from one tunables record, run the
 * shared helpers, and link components by reference, each link being set once its target exists.
 * SetUpNpcContainer registers the templates before it loads them, then adds the enemy parameter
 * records named in the same tunables.
 */
#include "game/content/NpcTemplates.h"

#include <cstdint>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaSE.h"
#include "game/character/CharaSetter.h"
#include "game/combat/AttackCtrlFighter.h"
#include "game/combat/EquipWeapon.h"
#include "game/content/BodyTemplates.h"
#include "game/content/PlayerTemplate.h"
#include "game/content/RagdollTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/mission/ParamEnemy.h"
#include "game/npc/CivilCtrl.h"
#include "game/npc/FighterCtrl.h"
#include "game/npc/FighterStatus.h"
#include "game/npc/InitFighter.h"
#include "game/npc/LookAtChara.h"
#include "game/npc/NPCItem.h"
#include "game/npc/NPCStatus.h"
#include "game/npc/NamedCtrl.h"
#include "game/npc/SightCol.h"
#include "game/npc/SightColBottom.h"
#include "game/npc/SightColFront.h"
#include "game/player/ActionObj_Talk.h"
#include "game/ui/UIinChara.h"
#include "game/ui/WorldSpaceCanvas.h"
#include "game/vehicle/PlayerCarController.h"

namespace game {

using engine::GameObject;
using engine::Resources;
using engine::Template;
using engine::Transform;
using engine::Vector3;

// [SECTION] the tunables record

void NpcTunables::Kind::Read(const engine::JsonReader& r) {
    r.Field("walkSpeed_min", walkSpeed_min, engine::JsonRange::Positive());
    r.Field("runSpeed_max", runSpeed_max, engine::JsonRange::Positive());
    r.Field("noticeDur", noticeDur, engine::JsonRange::Positive());
}

// After the fields, checks what a range on one value can't express: height against radius, and a
// list that isn't empty. Kind::Read handles the nested civil and fighter objects.
void NpcTunables::Read(const engine::JsonReader& r) {
    r.Field("civil", civil);
    r.Field("fighter", fighter);
    r.Field("capsuleRadius", capsuleRadius, engine::JsonRange::Positive());
    r.Field("capsuleHeight", capsuleHeight);
    r.Field("agentRadius", agentRadius, engine::JsonRange::Positive());
    r.Field("agentAcceleration", agentAcceleration, engine::JsonRange::Positive());
    r.Field("agentAngularSpeed", agentAngularSpeed, engine::JsonRange::Positive());
    r.Field("agentStoppingDistance", agentStoppingDistance, engine::JsonRange::NonNegative());
    r.Field("frontSightCenter", frontSightCenter);
    r.Field("frontSightSize", frontSightSize);
    r.Field("bottomSightCenter", bottomSightCenter);
    r.Field("bottomSightRadius", bottomSightRadius, engine::JsonRange::Positive());
    r.Field("talkRadius", talkRadius, engine::JsonRange::Positive());
    r.Field("labelHeight", labelHeight);
    r.Field("fighterParams", fighterParams);
    // With a radius of 0.3 the limit is 0.6, so 1.75 passes and 0.6 itself fails. Written as a
    // negation, the test also refuses NaN, which a plain height <= 2 * radius would let through.
    if (!(capsuleHeight > 2.0f * capsuleRadius)) {
        r.Fail("capsuleHeight", "must exceed twice the radius");
    }
    // An empty list would leave SetUpNpcContainer no enemy parameters to load. Names aren't
    // checked against the records here; one that can't be loaded is logged there.
    if (fighterParams.empty()) {
        r.Fail("fighterParams", "expected at least one record name");
    }
}

namespace {

// [SECTION] tunables

const NpcTunables& Tunables() {
    // The built-in record has no fighterParams, so after a failed load figures still get their
    // sizes and speeds, but SetUpNpcContainer adds no enemy parameters.
    static const NpcTunables fallback{};
    if (auto loaded = Resources::Load<NpcTunables>("Tunables/Npc")) {
        return *loaded;
    }
    engine::Log::Error("NPC templates: cannot use Tunables/Npc (", Resources::LastError(),
                       "); built-in values");
    return fallback;
}

// [SECTION] shared pieces

/// The capsule, the kinematic body that lets trigger volumes report the figure, and the agent.
void AddBodyAndAgent(GameObject& root, const NpcTunables& t) {
    root.SetTag("NPC");
    root.SetLayer(PEOPLE_LAYER);  // CharaSetter puts the body on it too
    // The root's origin is at the feet, so the capsule's centre is lifted by half its height: 1.75
    // puts it at 0.875, with the lower end at 0.
    root.AddComponent<engine::CapsuleCollider>(Vector3(0.0f, t.capsuleHeight * 0.5f, 0.0f), t.capsuleRadius,
                                               t.capsuleHeight);
    root.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.radius = t.agentRadius;
    agent.height = t.capsuleHeight;
    agent.acceleration = t.agentAcceleration;
    agent.angularSpeed = t.agentAngularSpeed;
    agent.stoppingDistance = t.agentStoppingDistance;
}

/// What the sight volumes look for: the player's figure (tag "Player"), the driving rig's capsule
/// (tag "PlayerVehicleHolder") and the dead bodies (tag "Ragdoll"), each on a layer of its own.
constexpr std::uint32_t kSensedLayers =
    (1u << PLAYER_LAYER) | (1u << PlayerCarController::DRIVEN_LAYER) | (1u << RAGDOLL_LAYER);

/// The front and bottom sight volumes; returns the front one.
SightColFront& AddSenses(GameObject& root, const NpcTunables& t) {
    // A child object, because a layer applies to a whole object and the root needs PEOPLE_LAYER.
    // With the built-in values the box runs from 6 - 6 = 0 to 6 + 6 = 12 m ahead and 3.5 m to each
    // side.
    GameObject& front = GameObject::Create("SightFront", &root.transform());
    front.SetLayer(SightCol::SIGHT_LAYER);
    front.AddComponent<engine::BoxCollider>(t.frontSightCenter, t.frontSightSize).SetIsTrigger(true);
    auto& sightFront = front.AddComponent<SightColFront>();
    sightFront.lm_Sensed = kSensedLayers;
    // The sphere also reaches behind the figure, where the built-in front box, starting at z = 0,
    // senses nothing.
    GameObject& bottom = GameObject::Create("SightBottom", &root.transform());
    bottom.SetLayer(SightCol::SIGHT_LAYER);
    bottom.AddComponent<engine::SphereCollider>(t.bottomSightCenter, t.bottomSightRadius).SetIsTrigger(true);
    bottom.AddComponent<SightColBottom>().lm_Sensed = kSensedLayers;
    return sightFront;
}

// Puts the text on its own child object, so it moves and is switched on or off with its parent,
// and returns the component for UIinChara to hold.
engine::Text& AddText(Transform& parent, const char* name, const Vector3& local, float fontSize) {
    GameObject& go = GameObject::Create(name, &parent);
    go.AddComponent<engine::RectTransform>().sizeDelta = {320.0f, 60.0f};
    go.transform().SetLocalPosition(local);
    auto& text = go.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    return text;
}

/// The name and speech label over a named figure (inactive as built).
UIinChara& AddLabel(GameObject& root, const NpcTunables& t) {
    GameObject& label = GameObject::Create("UIinChara", &root.transform());
    label.transform().SetLocalPosition({0.0f, t.labelHeight, 0.0f});
    auto& canvas = label.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    label.AddComponent<engine::RectTransform>().sizeDelta = {320.0f, 140.0f};
    label.AddComponent<WorldSpaceCanvas>();
    auto& ui = label.AddComponent<UIinChara>();
    ui.name = AddText(label.transform(), "Name", Vector3::zero, 36.0f);
    GameObject& bubble = GameObject::Create("SerifBg", &label.transform());
    bubble.AddComponent<engine::RectTransform>().sizeDelta = {320.0f, 60.0f};
    bubble.transform().SetLocalPosition({0.0f, 0.35f, 0.0f});
    ui.serifTxt = AddText(bubble.transform(), "Serif", Vector3::zero, 30.0f);
    ui.serifBackground = bubble;
    // Switched off separately from the label, so activating the label alone shows the name without
    // the bubble.
    bubble.SetActive(false);
    label.SetActive(false);
    return ui;
}

// The centre is fixed 1 m above the feet and only the radius is tuned: 1.5 reaches from -0.5 to
// 2.5 m in height. The caller hands the inactive object to NamedCtrl.
GameObject& AddTalkCol(GameObject& root, const NpcTunables& t) {
    GameObject& talk = GameObject::Create("TalkCol", &root.transform());
    talk.SetTag("TalkCol");
    talk.AddComponent<engine::SphereCollider>(Vector3(0.0f, 1.0f, 0.0f), t.talkRadius).SetIsTrigger(true);
    talk.AddComponent<ActionObj_Talk>();
    talk.SetActive(false);
    return talk;
}

// Copies the values that differ by kind onto the base controller. lm_General leaves out the sight
// layer, since a ray cast with that bit set could stop at a sight volume instead of the surface
// behind it.
void ApplyKind(NPCCtrl& ctrl, const NpcTunables::Kind& kind) {
    ctrl.walkSpeed_min = kind.walkSpeed_min;
    ctrl.runSpeed_max = kind.runSpeed_max;
    ctrl.noticeDur = kind.noticeDur;
    ctrl.lm_General = engine::Physics::kDefaultRaycastLayers & ~(1u << SightCol::SIGHT_LAYER);
}

// [SECTION] the templates

GameObject& BuildCivil() {
    const NpcTunables& t = Tunables();
    GameObject& root = GameObject::Create("Civil");
    AddBodyAndAgent(root, t);
    root.AddComponent<CharaSetter>().type = CharaSetter::Type::Civil;
    auto& anim = root.AddComponent<CharaAnim>();
    root.AddComponent<engine::AudioSource>();
    root.AddComponent<CharaSE>();
    auto& status = root.AddComponent<NPCStatus>();
    status.charaAnim = anim;
    auto& ctrl = root.AddComponent<CivilCtrl>();
    ApplyKind(ctrl, t.civil);
    ctrl.type = CivilCtrl::Type::Walker;
    ctrl.lm_EscapeDir = 1u << ESCAPE_LAYER;
    status.npcCtrl = ctrl;
    root.AddComponent<NPCItem>().itemHolderTemplate = Resources::Load<Template>("Items/ItemHolder");
    auto& named = root.AddComponent<NamedCtrl>();
    // Civilians turn their heads to the player they see (a fighter's look-at rig aims its grenades).
    root.AddComponent<LookAtChara>().sightFront = AddSenses(root, t);
    // CivilCtrl and NamedCtrl share this one label, so what either changes on it affects the
    // other.
    UIinChara& label = AddLabel(root, t);
    ctrl.uiInChara = label;
    named.charaUI = label;
    named.talkCol = AddTalkCol(root, t);
    return root;
}

// Unlike the civilian, a fighter gets a weapon, an attack control, an aim target and a drop
// holder, but no label, talk volume or NPCItem. The sensor AddSenses returns is not kept, because
// there is no LookAtChara here to link it to.
GameObject& BuildFighter() {
    const NpcTunables& t = Tunables();
    GameObject& root = GameObject::Create("Fighter");
    AddBodyAndAgent(root, t);
    auto& setter = root.AddComponent<CharaSetter>();
    setter.type = CharaSetter::Type::Fighter;
    setter.aimTargetTemplate = Resources::Load<Template>(AIM_TARGET_TEMPLATE);
    auto& anim = root.AddComponent<CharaAnim>();
    root.AddComponent<engine::AudioSource>();
    root.AddComponent<CharaSE>();
    root.AddComponent<EquipWeapon>();
    auto& attack = root.AddComponent<AttackCtrlFighter>();
    auto& status = root.AddComponent<FighterStatus>();
    status.charaAnim = anim;
    status.dropHolderTemplate = Resources::Load<Template>("Drops/DropHolder");
    auto& ctrl = root.AddComponent<FighterCtrl>();
    ApplyKind(ctrl, t.fighter);
    ctrl.attackCtrlFighter = attack;
    status.npcCtrl = ctrl;
    root.AddComponent<InitFighter>();
    AddSenses(root, t);
    return root;
}

}  // namespace

// The layers and body templates are set up on every call, ahead of the guard, so those calls must
// bear repeating; the guard covers only the two NPC templates.
void RegisterNpcTemplates() {
    engine::Layers::Define(ESCAPE_LAYER, ESCAPE_LAYER_NAME);
    engine::Layers::Define(PEOPLE_LAYER, PEOPLE_LAYER_NAME);
    RegisterBodyTemplates();
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // std::ref keeps the result a reference: a lambda returning BuildCivil() directly would have
    // GameObject as its deduced return type and try to copy the figure.
    Template::Register(CIVIL_TEMPLATE, [] { return std::ref(BuildCivil()); });
    Template::Register(FIGHTER_TEMPLATE, [] { return std::ref(BuildFighter()); });
}

void SetUpNpcContainer(AssetContainer& container) {
    RegisterNpcTemplates();
    container.civilTemplate = Resources::Load<Template>(CIVIL_TEMPLATE);
    container.fighterTemplate = Resources::Load<Template>(FIGHTER_TEMPLATE);
    // Cleared so that a second call replaces the list instead of doubling it. Names are taken in
    // order; a repeated one is added twice, and one that fails to load is logged and skipped, so
    // the result may be shorter than the list.
    container.fighterParams.clear();
    for (const std::string& name : Tunables().fighterParams) {
        auto param = Resources::Load<ParamEnemy>("ParamEnemy/" + name);
        if (param) {
            container.fighterParams.push_back(param);
        } else {
            engine::Log::Error("NPC templates: no enemy parameters 'ParamEnemy/", name,
                               "': ", Resources::LastError());
        }
    }
}

}  // namespace game
