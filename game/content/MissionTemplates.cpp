/*
 * Holds the builders of the objects that mission code makes by template path: list rows, the
 * briefing's figure and the flying burger. Registration hands over one function per path; a
 * builder creates the object, adds its components, points their fields at the children it made and
 * returns the root. The rows come out with mostly empty texts and hidden marks, so their
 * component's fields have to be filled before they tell the player anything. The burger alone
 * takes its values from a data file, with built-in ones to fall back on.
 */
#include "game/content/MissionTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaSetter.h"
#include "game/content/ProjectileTemplates.h"
#include "game/content/UiKit.h"
#include "game/mission/BurgerCtrl.h"
#include "game/mission/ListItem_Challenge.h"
#include "game/mission/ListItem_Mission.h"
#include "game/mission/ListItem_Task.h"
#include "game/world/ThingStatus.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Middle of the left and of the right edge. Offsets into the row are therefore positive in x from
// kLeft and negative from kRight.
constexpr Vector2 kLeft{0.0f, 0.5f}, kRight{1.0f, 0.5f};
const Color kItemColor(0.12f, 0.14f, 0.18f, 0.92f);
const Color kMarkColor(0.55f, 0.85f, 0.55f, 1.0f);
const Color kNewColor(1.0f, 0.35f, 0.25f, 1.0f);
const UiKit::Words kNewWords("NEW", "NEW", "NUEVO");
const UiKit::Words kFingerWords("->");

engine::Text& Txt(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size,
                  float font, engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
    return UiKit::Label(UiKit::Place(name, parent, anchor, pos, size), "", font, align);
}

// A coloured box that starts hidden; the owning component keeps the returned object to switch it
// on. A null caption gives a plain box without a label child, as the task check mark uses.
GameObject& Mark(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size,
                 Color color, const UiKit::Words* caption) {
    RectTransform& rt = UiKit::Place(name, parent, anchor, pos, size);
    UiKit::Fill(rt, color, false);
    if (caption) {
        UiKit::Label(UiKit::Stretch(std::string(name) + "Label", rt.transform()), *caption, 24.0f);
    }
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

GameObject& BuildMissionItem() {
    auto& rt = GameObject::Create("MissionItem").AddComponent<RectTransform>();
    rt.sizeDelta = {900.0f, 110.0f};
    // Makes the whole row clickable. The caption stays empty because the row's words are separate
    // labels placed below.
    UiKit::MakeButton(rt, kItemColor, "", 1.0f);
    auto& item = rt.gameObject().AddComponent<ListItem_Mission>();
    engine::Transform& t = rt.transform();
    item.idTxt =
        Txt("IdTxt", t, kLeft, {20.0f, 0.0f}, {80.0f, 80.0f}, 44.0f, engine::TextAnchor::MiddleCenter);
    item.title = Txt("TitleTxt", t, kLeft, {120.0f, 0.0f}, {440.0f, 80.0f}, 36.0f);
    RectTransform& medal = UiKit::Place("Medal", t, kRight, {-300.0f, 0.0f}, {60.0f, 60.0f});
    item.medal = UiKit::Fill(medal, Color::white, false);
    item.taskRate = Txt("TaskRateTxt", t, kRight, {-200.0f, 0.0f}, {100.0f, 60.0f}, 30.0f);
    RectTransform& icon = UiKit::Place("ChallengeIcon", t, kRight, {-110.0f, 0.0f}, {40.0f, 40.0f});
    item.challengeIcon = UiKit::Fill(icon, Color(1.0f, 0.55f, 0.1f, 1.0f), false);
    item.challengeRate = Txt("ChallengeRateTxt", t, kRight, {-20.0f, 0.0f}, {90.0f, 60.0f}, 30.0f);
    // The negative x from the left edge puts the pointer beside the row, outside its rectangle, so
    // it hides none of the row's texts.
    item.finger = Mark("Finger", t, kLeft, {-90.0f, 0.0f}, {80.0f, 60.0f}, Color(1.0f, 0.9f, 0.3f, 1.0f),
                       &kFingerWords);
    item.newTxt = Mark("NewTxt", t, kRight, {-20.0f, 30.0f}, {90.0f, 40.0f}, kNewColor, &kNewWords);
    return rt.gameObject();
}

// Shared by task rows and challenge rows: ListItem_Challenge is passed here as a ListItem_Task, so
// a change to these children shows in both kinds of row.
void FillTaskItem(ListItem_Task& item, engine::Transform& t) {
    item.nameTxt = Txt("NameTxt", t, kLeft, {80.0f, 0.0f}, {520.0f, 60.0f}, 30.0f);
    item.nameTxt->color = Color(0.85f, 0.85f, 0.85f, 1.0f);
    item.checkMark = Mark("CheckMark", t, kLeft, {20.0f, 0.0f}, {44.0f, 44.0f}, kMarkColor, nullptr);
    item.newTxt = Mark("NewTxt", t, kRight, {-20.0f, 0.0f}, {90.0f, 40.0f}, kNewColor, &kNewWords);
}

GameObject& BuildTaskItem() {
    auto& rt = GameObject::Create("TaskItem").AddComponent<RectTransform>();
    rt.sizeDelta = {700.0f, 64.0f};
    FillTaskItem(rt.gameObject().AddComponent<ListItem_Task>(), rt.transform());
    return rt.gameObject();
}

GameObject& BuildChallengeItem() {
    auto& rt = GameObject::Create("ChallengeItem").AddComponent<RectTransform>();
    rt.sizeDelta = {800.0f, 80.0f};
    UiKit::Fill(rt, kItemColor, false);
    auto& item = rt.gameObject().AddComponent<ListItem_Challenge>();
    FillTaskItem(item, rt.transform());
    // Sits 130 units in from the right edge, which leaves the edge itself to the NEW mark, 90 wide
    // and 20 units in.
    RectTransform& play =
        UiKit::Place("ChallengePlayBtn", rt.transform(), kRight, {-130.0f, 0.0f}, {200.0f, 64.0f});
    UiKit::MakeButton(play, Color(1.0f, 0.55f, 0.1f, 1.0f), "", 28.0f);
    item.playBtn = play.gameObject();
    // The lookup relies on the label child bearing the button's name plus "Label". Renaming the
    // button in this builder means changing this string too; renaming it afterwards does no harm,
    // since the text is already held.
    item.playBtnTxt =
        play.transform().Find("ChallengePlayBtnLabel")->gameObject().GetComponent<engine::Text>();
    item.playBtnTxt->text = "PLAY";
    return rt.gameObject();
}

/// The flying burger's values (assets/Tunables/Burger.json): life, body size in metres, and the
/// BurgerCtrl fields of the same names (seconds, metres, fractions per second, degrees per second,
/// newtons).
struct BurgerTunables {
    float life = 220.0f;
    Vector3 size{2.4f, 1.6f, 2.4f};
    float stillDuration = 2.5f;
    float range_h = 7.0f;
    float range_v = 1.5f;
    float speed_move = 1.2f;
    float speed_rotate_still = 30.0f;
    float speed_rotate_move = 140.0f;
    float launchPower_min = 160.0f;
    float launchPower_max = 320.0f;

    void Read(const engine::JsonReader& r) {
        r.Field("life", life);
        r.Field("size", size);
        r.Field("stillDuration", stillDuration);
        r.Field("range_h", range_h);
        r.Field("range_v", range_v);
        r.Field("speed_move", speed_move);
        r.Field("speed_rotate_still", speed_rotate_still);
        r.Field("speed_rotate_move", speed_rotate_move);
        r.Field("launchPower_min", launchPower_min);
        r.Field("launchPower_max", launchPower_max);
        // Written as a negated comparison so that a NaN life is refused as well, which `life <= 0`
        // would let through. Equal powers pass, for example 160 and 160, while a minimum of 320
        // with a maximum of 160 fails. Both failures are reported under "life".
        if (!(life > 0.0f) || launchPower_max < launchPower_min) {
            r.Fail("life", "needs a positive life and launchPower_min <= launchPower_max");
        }
    }
};

// Adds looks only: the slab gets a renderer but no collider, so hits go by the single box on the
// root. `y` counts from the burger's centre, and `size` becomes the child's scale.
void Layer(GameObject& root, const char* name, float y, const Vector3& size, Color color) {
    GameObject& go = GameObject::Create(name, &root.transform());
    go.transform().SetLocalPosition({0.0f, y, 0.0f});
    go.transform().SetLocalScale(size);
    go.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box,
                                          std::make_shared<engine::Material>(color));
}

GameObject& BuildBurger() {
    BurgerTunables t;
    if (auto loaded = engine::Resources::Load<BurgerTunables>("Tunables/Burger")) {
        t = *loaded;
    } else {
        engine::Log::Error("Flying burger: cannot use Tunables/Burger (", engine::Resources::LastError(),
                           "); built-in values");
    }
    GameObject& root = GameObject::Create("FlyingBurger");
    root.SetTag("Thing");
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the body is not dropped or pushed by physics while it flies;
    // its movement has to come from code.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    root.AddComponent<engine::BoxCollider>(Vector3::zero, t.size);
    // The layers scale with the body height. For the built-in 1.6 the lower bun is centred at
    // -0.56 and 0.48 thick, the upper at 0.48 and 0.64 thick, so their outer faces lie at -0.8 and
    // 0.8, level with the collider. The patty is 5 percent wider than the collider, 2.52 against
    // 2.4.
    const float h = t.size.y;
    Layer(root, "BunBottom", -0.35f * h, {t.size.x, 0.3f * h, t.size.z}, Color(0.85f, 0.6f, 0.3f, 1.0f));
    Layer(root, "Patty", 0.0f, {t.size.x * 1.05f, 0.25f * h, t.size.z * 1.05f},
          Color(0.4f, 0.2f, 0.1f, 1.0f));
    Layer(root, "BunTop", 0.3f * h, {t.size.x * 0.95f, 0.4f * h, t.size.z * 0.95f},
          Color(0.9f, 0.65f, 0.3f, 1.0f));
    auto& status = root.AddComponent<ThingStatus>();
    status.life = t.life;
    status.deadType = ThingStatus::DeadType::EnablePhysicsBody;
    auto& ctrl = root.AddComponent<BurgerCtrl>();
    // The controller and the life counter are separate components on the root, so the controller
    // has to be given the counter it works with.
    ctrl.objStatus = status;
    ctrl.bulletTemplate = engine::Resources::Load<engine::Template>(ProjectilePaths::Ketchup);
    ctrl.stillDuration = t.stillDuration;
    ctrl.range_h = t.range_h;
    ctrl.range_v = t.range_v;
    ctrl.speed_move = t.speed_move;
    ctrl.speed_rotate_still = t.speed_rotate_still;
    ctrl.speed_rotate_move = t.speed_rotate_move;
    ctrl.launchPower_min = t.launchPower_min;
    ctrl.launchPower_max = t.launchPower_max;
    return root;
}

GameObject& BuildRequestor() {
    GameObject& root = GameObject::Create("Requestor");
    root.AddComponent<CharaSetter>().type = CharaSetter::Type::Civil;
    root.AddComponent<CharaAnim>();
    return root;
}

}  // namespace

void RegisterMissionTemplates() {
    // A lambda without a stated return type drops the reference and would try to return the object
    // by value. std::ref keeps the result a reference to the object the builder made; the other
    // registrations need it for the same reason.
    engine::Template::Register(MISSION_ITEM_TEMPLATE, [] { return std::ref(BuildMissionItem()); });
    engine::Template::Register(TASK_ITEM_TEMPLATE, [] { return std::ref(BuildTaskItem()); });
    engine::Template::Register(CHALLENGE_ITEM_TEMPLATE, [] { return std::ref(BuildChallengeItem()); });
    engine::Template::Register(REQUESTOR_TEMPLATE, [] { return std::ref(BuildRequestor()); });
    engine::Template::Register(BURGER_TEMPLATE, [] { return std::ref(BuildBurger()); });
}

}  // namespace game
