/*
 * Builds the mission screens as object trees and links them to one another, to the HUD and to the
 * mission components. BuildMissionUi runs the builders in turn over a shared Screens record: each
 * stores what it built, and later ones read it, so their order is part of the design. Where two
 * screens point at each other, the builder that runs later sets both sides. Dialogs are left
 * inactive until other code opens them, and the last step hands the finished screens to the
 * mission components.
 */
#include "game/content/MissionUi.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UnmaskOverlay.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/content/MissionTemplates.h"
#include "game/content/UiKit.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/SetSafeArea.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/mission/ActResult.h"
#include "game/mission/ChallengeBtn.h"
#include "game/mission/ChallengeDialog.h"
#include "game/mission/ChallengeList_ClearDialog.h"
#include "game/mission/ChallengeManager.h"
#include "game/mission/ClearCam_Front.h"
#include "game/mission/ClearCam_Target.h"
#include "game/mission/ClearDialog.h"
#include "game/mission/ClearDirection.h"
#include "game/mission/DescImg.h"
#include "game/mission/DoubleReward.h"
#include "game/mission/MissionBtn.h"
#include "game/mission/MissionDesc.h"
#include "game/mission/MissionListDialog.h"
#include "game/mission/MissionPointHolder.h"
#include "game/mission/TaskList_ClearDialog.h"
#include "game/mission/Tutorial_Shoot.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIinPlay.h"
#include "game/ui/WeaponSelectBtn.h"
#include "game/ui/WeaponSelectDialog.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Text;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// [SECTION] layout helpers (1920 x 1080 reference canvas)

constexpr Vector2 kTopLeft{0.0f, 1.0f}, kTopCentre{0.5f, 1.0f}, kCentre{0.5f, 0.5f};
// Anchors are fractions of the parent with y pointing up. Things hung from the top therefore take
// a negative y to move into the panel, and things standing on the bottom a positive one.
constexpr Vector2 kBottomCentre{0.5f, 0.0f}, kBottomLeft{0.0f, 0.0f}, kBottomRight{1.0f, 0.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
const Color kPanel(0.05f, 0.06f, 0.09f, 0.92f);
const Color kButton(0.12f, 0.30f, 0.65f, 1.0f);
const Color kAccent(0.60f, 0.28f, 0.0f, 1.0f);
const Color kNew(0.75f, 0.12f, 0.08f, 1.0f);
const Color kGreen(0.10f, 0.45f, 0.15f, 1.0f);

// Fixes the language order at English, Japanese, Spanish for the captions below; swapped arguments
// would compile and show the wrong language.
UiKit::Words Loc(const char* en, const char* jp, const char* es) {
    return {en, jp, es};
}

Text& Txt(const char* name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size, float font,
          const UiKit::Words& text = "", TextAnchor align = TextAnchor::MiddleLeft) {
    return UiKit::Label(UiKit::Place(name, parent, anchor, pos, size), text, font, align);
}

engine::Button& Btn(const char* name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size,
                    const UiKit::Words& caption, Color color = kButton) {
    return UiKit::MakeButton(UiKit::Place(name, parent, anchor, pos, size), color, caption, 30.0f);
}

GameObject& Panel(const char* name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    RectTransform& rt = UiKit::Place(name, parent, anchor, pos, size);
    UiKit::Fill(rt, kPanel);
    return rt.gameObject();
}

/// A scroll list under `parent`; returns its content.
Transform& ScrollArea(const char* name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    // Two rectangles are needed: the outer one is the fixed window, the inner one is what the list
    // scrolls. Rows belong under the returned inner transform; put under the outer one they would
    // not be part of the list's content.
    RectTransform& rt = UiKit::Place(name, parent, anchor, pos, size);
    auto& list = rt.gameObject().AddComponent<engine::ScrollList>();
    list.spacing = 8.0f;
    list.paddingTop = 8.0f;
    RectTransform& content = UiKit::Stretch(std::string(name) + "Content", rt.transform());
    list.content = content;
    return content.transform();
}

// Starts hidden, label included, since the label is a child of the box. The caller keeps the
// returned object to show it later.
GameObject& Mark(const char* name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size, Color color,
                 const UiKit::Words& caption) {
    RectTransform& rt = UiKit::Place(name, parent, anchor, pos, size);
    UiKit::Fill(rt, color, false);
    UiKit::Label(UiKit::Stretch(std::string(name) + "Label", rt.transform()), caption, 26.0f);
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

std::shared_ptr<const engine::Template> Tpl(const char* path) {
    auto t = engine::Resources::Load<engine::Template>(path);
    // The item templates have to be registered before the screens are built. Stopping here names
    // the cause at build time, not when a list first tries to make a row.
    ENGINE_ASSERT(t, "mission screens: an item template is not registered");
    return t;
}

// The pose is local, so with a parent the camera moves along with it, and with null it stands by
// itself in the scene. It stays inactive until the view is wanted, which keeps several cameras
// with the MainCamera tag from being active together.
GameObject& Cam(const char* name, Transform* parent, const Vector3& localPos, const Vector3& localEuler) {
    GameObject& go = GameObject::Create(name, parent);
    go.SetTag("MainCamera");
    go.transform().SetLocalPosition(localPos);
    go.transform().SetLocalEulerAngles(localEuler);
    go.AddComponent<engine::Camera>().depth = 10.0f;
    go.SetActive(false);
    return go;
}

// [SECTION] the pieces

struct Screens {
    // Pointers between builders, null until the builder concerned has run. They own nothing and
    // last only as long as BuildMissionUi; links that must outlive it are stored as Ref in the
    // components.
    MissionListDialog* list = nullptr;
    MissionDesc* desc = nullptr;
    ChallengeDialog* challenge = nullptr;
    ClearDialog* clear = nullptr;
    Tutorial_Shoot* tutorial = nullptr;
    ClearDirection* direction = nullptr;
    MissionBtn* missionBtn = nullptr;
};

void BuildHudParts(const MissionUiContext& c, Screens& s) {
    // The HUD must already have a child named "SafeArea". The mission button and the goal line go
    // under it, so they belong to the HUD and not to the mission canvas.
    Transform& area = *c.hudRoot.transform().Find("SafeArea");
    RectTransform& btnRect =
        UiKit::Anchored("MissionBtn", area, UiKit::Anchor::TopLeft, {320.0f, 290.0f}, {230.0f, 80.0f});
    engine::Button& btn =
        UiKit::MakeButton(btnRect, kAccent, Loc("MISSIONS", "ミッション", "MISIONES"), 30.0f);
    auto& missionBtn = btn.gameObject().AddComponent<MissionBtn>();
    missionBtn.newTxt = Mark("MissionNewTxt", btn.transform(), kTopRight, {10.0f, 14.0f}, {90.0f, 36.0f},
                             kNew, Loc("NEW", "NEW", "NUEVO"));
    // Captures the dialog itself, not `s`: the record is a local of BuildMissionUi and is gone by
    // the time the button can be pressed. This is also why BuildList has to run first.
    btn.onClick.push_back([list = Ref<MissionListDialog>(s.list)] { list->Open(); });
    s.missionBtn = &missionBtn;
    // The pointer at the button that the controls dialog shows once closed; a child, so it goes
    // with the button while a mission runs.
    s.list->tutorial_missionBtn =
        Mark("MissionBtnTutorial", btn.transform(), {1.0f, 0.5f}, {100.0f, 0.0f}, {90.0f, 60.0f}, kNew, "<-");

    // One stretched holder carries the goal text and the info button, so the manager can show or
    // hide both through the single object it gets in actUIHolder.
    RectTransform& holder = UiKit::Stretch("ActUI", area);
    RectTransform& goal = UiKit::Anchored("GoalTxt", holder.transform(), UiKit::Anchor::TopLeft,
                                          {320.0f, 380.0f}, {520.0f, 60.0f});
    UiKit::Fill(goal, Color(0.0f, 0.0f, 0.0f, 0.75f), false);
    c.generator.goalTxt = UiKit::Label(goal, "", 28.0f);
    UiKit::MakeButton(UiKit::Anchored("MissionInfoBtn", holder.transform(), UiKit::Anchor::TopLeft,
                                      {850.0f, 380.0f}, {70.0f, 60.0f}),
                      kButton, "i", 30.0f)
        .onClick.push_back([m = Ref<ActManager>(c.manager)] { m->MissionInfoBtn(); });
    holder.gameObject().SetActive(false);
    c.manager.actUIHolder = holder.gameObject();
}

void BuildList(const MissionUiContext& c, Transform& canvas, Screens& s) {
    GameObject& panel = Panel("MissionListDialog", canvas, kCentre, Vector2::zero, {1100.0f, 900.0f});
    Txt("MissionListTitle", panel.transform(), kTopCentre, {0.0f, -50.0f}, {800.0f, 70.0f}, 48.0f,
        Loc("MISSIONS", "ミッション", "MISIONES"), TextAnchor::MiddleCenter);
    auto& list = panel.AddComponent<MissionListDialog>();
    list.content = ScrollArea("MissionList", panel.transform(), kCentre, {0.0f, -10.0f}, {960.0f, 680.0f});
    list.itemTemplate = Tpl(MISSION_ITEM_TEMPLATE);
    list.uiInPlay = c.container.uiInPlay;
    Btn("MissionListCloseBtn", panel.transform(), kBottomCentre, {0.0f, 30.0f}, {320.0f, 80.0f},
        Loc("Close", "閉じる", "Cerrar"))
        .onClick.push_back([l = Ref<MissionListDialog>(list)] { l->Close(); });
    // Switched off once its children are in place. The link to the briefing is still empty here;
    // BuildDesc sets it, because the briefing does not exist yet.
    panel.SetActive(false);
    s.list = &list;
}

// Serves the briefing and the clear dialog, whose TaskList_ClearDialog is passed as its TaskList
// base. `pos` is the place of the scroll area, and the rate and medal follow from it. With the
// briefing's (40, -290) the 700 wide area ends at 740, the rate starts at 760 and the medal at
// 880.
void BuildTaskList(TaskList& list, Transform& parent, const MissionUiContext& c, Vector2 pos) {
    list.content = ScrollArea("TaskArea", parent, kTopLeft, pos, {700.0f, 150.0f});
    list.itemTemplate = Tpl(TASK_ITEM_TEMPLATE);
    list.uiInPlay = c.container.uiInPlay;
    list.rateTxt = Txt("TaskRateTxt", parent, kTopLeft, pos + Vector2(720.0f, 0.0f), {120.0f, 60.0f}, 34.0f);
    list.medal =
        UiKit::Fill(UiKit::Place("TaskMedal", parent, kTopLeft, pos + Vector2(840.0f, 0.0f), {60.0f, 60.0f}),
                    Color::white, false);
}

void BuildDesc(const MissionUiContext& c, Transform& canvas, Screens& s) {
    // Above the banner strip, which shows while the briefing is open.
    GameObject& panel = Panel("MissionDescDialog", canvas, kBottomCentre,
                              {0.0f, UiKit::kBannerHeight + 20.0f}, {1800.0f, 460.0f});
    Transform& t = panel.transform();
    // Needs the mission list in `s`, and sets the links between list and briefing in both
    // directions at its end.
    auto& desc = panel.AddComponent<MissionDesc>();
    desc.content = UiKit::Stretch("DescContent", t).transform();
    desc.idTxt =
        Txt("IdTxt", t, kTopLeft, {30.0f, -20.0f}, {100.0f, 80.0f}, 56.0f, "", TextAnchor::MiddleCenter);
    desc.title = Txt("TitleTxt", t, kTopLeft, {150.0f, -20.0f}, {900.0f, 80.0f}, 46.0f);
    Txt("RewardLabel", t, kTopRight, {-520.0f, -20.0f}, {200.0f, 50.0f}, 28.0f,
        Loc("Reward", "報酬", "Recompensa"));
    desc.reward = Txt("RewardTxt", t, kTopRight, {-330.0f, -20.0f}, {180.0f, 50.0f}, 34.0f);
    Txt("RecordLabel", t, kTopRight, {-520.0f, -75.0f}, {200.0f, 50.0f}, 28.0f,
        Loc("Best", "ベスト", "Récord"));
    desc.recordAmount = Txt("RecordTxt", t, kTopRight, {-330.0f, -75.0f}, {180.0f, 50.0f}, 34.0f);
    desc.request =
        Txt("RequestTxt", t, kTopLeft, {40.0f, -110.0f}, {1000.0f, 170.0f}, 30.0f, "", TextAnchor::UpperLeft);
    auto& tasks = GameObject::Create("TaskList", &t).AddComponent<TaskList>();
    // Stretches the host over the panel, so the top-left offsets given to BuildTaskList count from
    // the panel's corner. The host must have a rectangle of its own before children are anchored
    // in it.
    tasks.gameObject().AddComponent<RectTransform>().StretchToParent();
    BuildTaskList(tasks, tasks.transform(), c, {40.0f, -290.0f});
    desc.taskList = tasks;

    engine::Button& challengeBtn = Btn("ChallengeBtn", t, kTopRight, {-40.0f, -140.0f}, {300.0f, 80.0f},
                                       Loc("Challenges", "チャレンジ", "Retos"), kAccent);
    auto& cb = challengeBtn.gameObject().AddComponent<ChallengeBtn>();
    // The negative offset from the bottom edge hangs the rate below the button, clear of its
    // caption.
    cb.rateTxt = Txt("ChallengeRateTxt", challengeBtn.transform(), kBottomCentre, {0.0f, -46.0f},
                     {200.0f, 40.0f}, 28.0f, "", TextAnchor::MiddleCenter);
    desc.challengeBtn = cb;

    // The helper borrows the local names by reference, which is fine as it is called only within
    // this function. The click handler it stores lives longer, so that one copies the briefing's
    // Ref and the action.
    auto button = [&](const char* name, Vector2 pos, const UiKit::Words& caption, auto action) {
        engine::Button& b = Btn(name, t, kBottomRight, pos, {280.0f, 90.0f}, caption);
        b.onClick.push_back([d = Ref<MissionDesc>(desc), action] { action(*d); });
        return &b.gameObject();
    };
    desc.startBtn = *button("StartBtn", {-40.0f, 30.0f}, Loc("Start", "開始", "Empezar"),
                            [](MissionDesc& d) { d.StartBtn(); });
    // Back and Close below share one spot, (-340, 30), so whatever shows them has to keep to one
    // at a time. They differ in what they call: Return here, Exit there.
    desc.returnBtn = *button("ReturnBtn", {-340.0f, 30.0f}, Loc("Back", "戻る", "Volver"),
                             [](MissionDesc& d) { d.Return(); });
    desc.closeBtn = *button("CloseBtn", {-340.0f, 30.0f}, Loc("Close", "閉じる", "Cerrar"),
                            [](MissionDesc& d) { d.Exit(); });
    // Quitting concerns the running mission as well as the dialog, so this action carries its own
    // Ref to the manager besides the briefing it is handed.
    desc.quitBtn = *button("MissionQuitBtn", {-640.0f, 30.0f}, Loc("Quit", "リタイア", "Abandonar"),
                           [m = Ref<ActManager>(c.manager)](MissionDesc& d) {
                               d.Exit();
                               m->Quit();
                           });
    desc.missionList = *s.list;
    desc.actGenerator = c.generator;
    desc.playUIHolder = c.hudRoot;
    desc.player = c.player;
    panel.SetActive(false);
    s.desc = &desc;
    // The way back from the list to the briefing, left open by BuildList.
    s.list->missionDesc = desc;
}

void BuildDescViews(const MissionUiContext& c, Screens& s) {
    GameObject& host = GameObject::Create("DescImg");
    auto& img = host.AddComponent<DescImg>();
    img.clientTemplate = Tpl(REQUESTOR_TEMPLATE);
    img.mph = c.points;
    // Both view cameras begin at the origin without a parent, so nothing here decides what they
    // look at; they need a pose before they are switched on.
    img.specificDescCam = Cam("SpecificDescCam", nullptr, Vector3::zero, Vector3::zero);
    img.clientCam = Cam("DescClientCam", nullptr, Vector3::zero, Vector3::zero);
    s.desc->descImg = img;
    // The briefing and DescImg hold the same camera object, so moving it or switching it off
    // through one affects the other.
    s.desc->specificDescCam = img.specificDescCam;
}

void BuildChallengeDialog(const MissionUiContext& c, Transform& canvas, Screens& s) {
    GameObject& panel = Panel("ChallengeDialog", canvas, kCentre, Vector2::zero, {1000.0f, 860.0f});
    auto& dialog = panel.AddComponent<ChallengeDialog>();
    // Shifted 80 to the left to make room for the rate. Centred in the 1000 wide panel, the 600
    // wide title would reach 300 right of the middle, just where the rate begins; shifted, it ends
    // at 220.
    Txt("ChallengeTitle", panel.transform(), kTopCentre, {-80.0f, -50.0f}, {600.0f, 70.0f}, 44.0f,
        Loc("Weapon challenges", "武器チャレンジ", "Retos de armas"), TextAnchor::MiddleCenter);
    dialog.rateTxt =
        Txt("ChallengeDialogRateTxt", panel.transform(), kTopRight, {-40.0f, -50.0f}, {160.0f, 70.0f}, 40.0f);
    dialog.content =
        ScrollArea("ChallengeList", panel.transform(), kCentre, {0.0f, -10.0f}, {880.0f, 640.0f});
    dialog.itemTemplate = Tpl(CHALLENGE_ITEM_TEMPLATE);
    // Reads the button through the briefing, so BuildDesc must have stored its challengeBtn by
    // now. The opposite link, from the button to this dialog, is set at the end.
    dialog.challengeBtn = s.desc->challengeBtn;
    dialog.missionDesc = *s.desc;
    dialog.actGenerator = c.generator;
    Btn("ChallengeCloseBtn", panel.transform(), kBottomCentre, {0.0f, 30.0f}, {320.0f, 80.0f},
        Loc("Close", "閉じる", "Cerrar"))
        .onClick.push_back([d = Ref<ChallengeDialog>(dialog)] { d->Close(); });
    panel.SetActive(false);
    s.desc->challengeBtn->challengeDialog = dialog;
    s.challenge = &dialog;
}

void BuildClearLists(ClearDialog& dialog, const MissionUiContext& c) {
    Transform& t = dialog.transform();
    auto& tasks = GameObject::Create("ClearTaskList", &t).AddComponent<TaskList_ClearDialog>();
    tasks.gameObject().AddComponent<RectTransform>().StretchToParent();
    // The task list and the challenge list below both start at (60, -500). They lie over each
    // other, so a result should show one of them, and code that turns one on has to see to the
    // other.
    BuildTaskList(tasks, tasks.transform(), c, {60.0f, -500.0f});
    tasks.actResult = c.result;
    tasks.clearDialog = dialog;
    dialog.taskList = tasks;
    auto& challenges = GameObject::Create("ClearChallengeList", &t).AddComponent<ChallengeList_ClearDialog>();
    challenges.gameObject().AddComponent<RectTransform>().StretchToParent();
    challenges.content = ScrollArea("ClearChallengeArea", challenges.transform(), kTopLeft, {60.0f, -500.0f},
                                    {700.0f, 200.0f});
    // Uses the plain task row, not the challenge row, so the results list names and marks
    // challenges without offering a play button.
    challenges.itemTemplate = Tpl(TASK_ITEM_TEMPLATE);
    challenges.rateTxt = Txt("ClearChallengeRateTxt", challenges.transform(), kTopLeft, {780.0f, -500.0f},
                             {160.0f, 60.0f}, 34.0f);
    challenges.actResult = c.result;
    challenges.clearDialog = dialog;
    dialog.challengeList = challenges;
}

void BuildClearDialog(const MissionUiContext& c, Transform& canvas, Screens& s) {
    GameObject& panel = Panel("ClearDialog", canvas, kCentre, Vector2::zero, {1100.0f, 940.0f});
    Transform& t = panel.transform();
    auto& dialog = panel.AddComponent<ClearDialog>();
    dialog.content = UiKit::Stretch("ClearContent", t).transform();
    dialog.completeLabel = Txt("CompleteTxt", t, kTopCentre, {0.0f, -40.0f}, {900.0f, 100.0f}, 72.0f, "",
                               TextAnchor::MiddleCenter);
    dialog.completeLabel->color = Color(1.0f, 0.85f, 0.25f, 1.0f);
    dialog.idTxt = Txt("ClearIdTxt", t, kTopLeft, {60.0f, -160.0f}, {100.0f, 70.0f}, 48.0f, "",
                       TextAnchor::MiddleCenter);
    dialog.title = Txt("ClearTitleTxt", t, kTopLeft, {180.0f, -160.0f}, {860.0f, 70.0f}, 40.0f);
    Txt("ClearRewardLabel", t, kTopLeft, {60.0f, -250.0f}, {300.0f, 60.0f}, 32.0f,
        Loc("Reward", "報酬", "Recompensa"));
    dialog.rewardAmount = Txt("RewardAmountTxt", t, kTopLeft, {380.0f, -250.0f}, {240.0f, 60.0f}, 40.0f);
    // Two fields of the dialog refer to the same text object. Writing through either one changes
    // the amount on screen, so neither can serve to remember an earlier value.
    dialog.reward = dialog.rewardAmount;
    dialog.doubledTxt = Mark("DoubledTxt", t, kTopLeft, {640.0f, -250.0f}, {120.0f, 56.0f}, kGreen, "x2");
    Txt("ThisTimeLabel", t, kTopLeft, {60.0f, -320.0f}, {300.0f, 60.0f}, 32.0f,
        Loc("Time", "タイム", "Tiempo"));
    dialog.thisTimeAmount = Txt("ThisTimeTxt", t, kTopLeft, {380.0f, -320.0f}, {240.0f, 60.0f}, 40.0f);
    Txt("ClearRecordLabel", t, kTopLeft, {60.0f, -390.0f}, {300.0f, 60.0f}, 32.0f,
        Loc("Best", "ベスト", "Récord"));
    dialog.recordAmount = Txt("ClearRecordTxt", t, kTopLeft, {380.0f, -390.0f}, {240.0f, 60.0f}, 40.0f);
    dialog.recordNewTxt = Mark("RecordNewTxt", t, kTopLeft, {640.0f, -390.0f}, {200.0f, 56.0f}, kNew,
                               Loc("NEW RECORD", "新記録", "NUEVO RÉCORD"));
    BuildClearLists(dialog, c);
    auto& doubleBtn = Btn("DoubleRewardBtn", t, kTopRight, {-40.0f, -240.0f}, {300.0f, 80.0f},
                          Loc("Double it (video)", "動画で2倍", "Duplicar (vídeo)"), kGreen);
    auto& doubler = doubleBtn.gameObject().AddComponent<DoubleReward>();
    // The button's component and the dialog refer to each other, so each can reach the other. The
    // button itself starts hidden and has to be shown when doubling is on offer.
    doubler.clearDialog = dialog;
    doubleBtn.gameObject().SetActive(false);
    dialog.doubleReward = doubler;

    // Takes a member function pointer, so the three buttons differ only in name, place, caption
    // and method. At 300 wide with centres 330 apart, they leave gaps of 30 between them.
    auto button = [&](const char* name, float x, const UiKit::Words& caption, void (ClearDialog::*action)()) {
        Btn(name, t, kBottomCentre, {x, 40.0f}, {300.0f, 90.0f}, caption)
            .onClick.push_back([d = Ref<ClearDialog>(dialog), action] { ((*d).*action)(); });
    };
    button("ClearRetryBtn", -330.0f, Loc("Play again", "もう一度", "Otra vez"), &ClearDialog::RetryBtn);
    button("ClearMissionListBtn", 0.0f, Loc("Missions", "ミッション", "Misiones"),
           &ClearDialog::MissionListBtn);
    button("ClearCloseBtn", 330.0f, Loc("Close", "閉じる", "Cerrar"), &ClearDialog::Close);
    // Stands above the button row: that row reaches from 40 to 130 over the panel's bottom edge,
    // and this one begins at 150. It is hidden at first, and the dialog gets the object to show
    // it.
    engine::Button& rate = Btn("ClearRateBtn", t, kBottomCentre, {0.0f, 150.0f}, {460.0f, 70.0f},
                               Loc("Rate the game", "評価する", "Valorar el juego"), kAccent);
    rate.onClick.push_back([d = Ref<ClearDialog>(dialog)] { d->RateBtn(); });
    rate.gameObject().SetActive(false);
    dialog.rateBtn = rate.gameObject();

    dialog.actManager = c.manager;
    dialog.generalSE = c.container.generalSE;
    dialog.bgmManager = c.container.bgmManager;
    dialog.missionDesc = *s.desc;
    dialog.uiInPlay = c.container.uiInPlay;
    // Takes the HumanUI branch alone, not the whole HUD root as the briefing does, so hiding it
    // leaves the rest of the HUD as it is. The path must match the HUD's object names.
    dialog.humanUIHolder = c.hudRoot.transform().Find("SafeArea/HumanUI")->gameObject();
    dialog.attackCtrlPlayer = c.player.GetComponent<AttackCtrlPlayer>();
    dialog.missionListDialog = *s.list;
    panel.SetActive(false);
    s.clear = &dialog;
}

/// A hole of the tutorial's darkening over a HUD control: a stretched child of the control, so it
/// follows the control wherever the HUD puts it.
RectTransform& HoleOver(const MissionUiContext& c, const char* control, const char* name) {
    // Looks the control up by name under HumanUI. Renaming a button in the HUD without changing
    // the name passed in stops at the assertion below.
    Transform* target = c.hudRoot.transform().Find(std::string("SafeArea/HumanUI/") + control);
    ENGINE_ASSERT(target, "the shooting tutorial: a HUD control to cut a hole over is missing");
    RectTransform& hole = UiKit::Stretch(name, *target);
    // The hole hangs under the HUD, not under the tutorial, so switching the tutorial's root off
    // does not switch the hole off. It has to be turned on and off by itself.
    hole.gameObject().SetActive(false);
    return hole;
}

GameObject& TutorialPart(const char* name, Transform& parent, Vector2 anchor, Vector2 pos,
                         const UiKit::Words& text) {
    // The box size is fixed at 760 by 150 for every hint, so a longer text in one language has to
    // fit the same space.
    RectTransform& rt = UiKit::Place(name, parent, anchor, pos, {760.0f, 150.0f});
    UiKit::Fill(rt, Color(0.1f, 0.1f, 0.1f, 0.85f), false);
    UiKit::Label(UiKit::Stretch(std::string(name) + "Txt", rt.transform()), text, 34.0f);
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

void BuildTutorial(const MissionUiContext& c, Screens& s) {
    engine::Canvas& canvas = UiKit::MakeCanvas("TutorialUI", 20);
    RectTransform& root = UiKit::Stretch("ShootTutorialDialog", canvas.transform());
    auto& tut = root.gameObject().AddComponent<Tutorial_Shoot>();
    // Starts fully transparent, so the background darkens nothing until its colour is changed.
    tut.backgroundImg =
        UiKit::Fill(UiKit::Stretch("TutorialBackground", root.transform()), Color(0, 0, 0, 0), false);
    RectTransform& mask = UiKit::Stretch("MaskUI", root.transform());
    auto& overlay = mask.gameObject().AddComponent<engine::UnmaskOverlay>();
    // The hole for the targets belongs to no HUD control, so it gets a fixed size near the
    // screen's centre, raised by 60. It is a child of the mask, unlike the aim and fire holes,
    // which follow their buttons.
    RectTransform& target =
        UiKit::Place("TargetHole", mask.transform(), kCentre, {0.0f, 60.0f}, {520.0f, 360.0f});
    target.gameObject().SetActive(false);
    RectTransform& aim = HoleOver(c, "AimBtn", "AimHole");
    RectTransform& shoot = HoleOver(c, "AttackBtn", "ShootHole");
    // Registers the three holes once, while they are still inactive. The tutorial then receives
    // each as an object of its own, so a step can open a single hole without touching the
    // overlay's list.
    for (RectTransform* hole : {&target, &aim, &shoot}) {
        overlay.AddHole(*hole);
    }
    tut.maskUI = mask.gameObject();
    tut.unmask_target = target.gameObject();
    tut.unmask_aim = aim.gameObject();
    tut.unmask_shoot = shoot.gameObject();
    Transform& r = root.transform();
    tut.parts_target = TutorialPart(
        "TutorialTarget", r, kTopCentre, {0.0f, -160.0f},
        Loc("Your targets are marked in pink. Find them ahead.", "ピンクの印が標的だ。前方を探せ。",
            "Tus objetivos llevan una marca rosa. Búscalos delante."));
    tut.parts_aim = TutorialPart(
        "TutorialAim", r, kBottomRight, {-820.0f, 300.0f},
        Loc("Press AIM to raise your gun.", "AIMボタンで銃を構えろ。", "Pulsa AIM para levantar el arma."));
    // Uses the same place as the target hint above, (0, -160) from the top centre, so the two
    // hints must not be visible at once.
    tut.parts_direction =
        TutorialPart("TutorialDirection", r, kTopCentre, {0.0f, -160.0f},
                     Loc("Drag the camera stick to put the crosshair on a target.",
                         "カメラスティックで照準を標的に合わせろ。",
                         "Arrastra la palanca de cámara para poner la mira en el objetivo."));
    tut.parts_shoot =
        TutorialPart("TutorialShoot", r, kBottomRight, {-700.0f, 480.0f},
                     Loc("Press FIRE to shoot!", "FIREボタンで撃て！", "¡Pulsa FIRE para disparar!"));
    engine::Button& next = Btn("TutorialNextBtn", r, kBottomCentre, {0.0f, 60.0f}, {300.0f, 90.0f},
                               Loc("Next", "次へ", "Siguiente"));
    next.onClick.push_back([t = Ref<Tutorial_Shoot>(tut)] { t->NextButton(); });
    tut.nextBtn = next.gameObject();
    // The weapon selection has to be in the container before the mission screens are built. The
    // assertion also covers BuildMissionUi, which reads through the same reference at its end.
    ENGINE_ASSERT(c.container.weaponSelectBtn, "the shooting tutorial needs the weapon selection");
    tut.weaponSelectDialog = c.container.weaponSelectBtn->weaponSelectDialog;
    // A player without the attack component still gets the tutorial, but then pressing aim or fire
    // does not report to it. The hooks are assigned, not appended like click handlers, so a later
    // assignment would replace these.
    if (auto* attack = c.player.GetComponent<AttackCtrlPlayer>()) {
        attack->tutorial_AimBtn = [t = Ref<Tutorial_Shoot>(tut)] { t->Tutorial_AimBtn(); };
        attack->tutorial_AttackBtn = [t = Ref<Tutorial_Shoot>(tut)] { t->Tutorial_AttackBtn(); };
    }
    root.gameObject().SetActive(false);
    s.tutorial = &tut;
}

void BuildClearDirection(const MissionUiContext& c, Screens& s) {
    GameObject& host = GameObject::Create("ClearDirection");
    auto& dir = host.AddComponent<ClearDirection>();
    // This camera has no parent and gets the player as a reference instead, so it is not carried
    // along by him as the two front cameras below are.
    GameObject& targetCam = Cam("ClearCamTarget", nullptr, Vector3::zero, Vector3::zero);
    auto& camTarget = targetCam.AddComponent<ClearCam_Target>();
    camTarget.actManager = c.manager;
    camTarget.player = c.player.transform();
    Transform* p = &c.player.transform();
    // The offset puts the camera 3.2 ahead of the player and 1.2 to the side, and the yaw turns it
    // back to him: the direction from there is atan2(1.2, -3.2), about 159 degrees, hence 160.
    // Changing x or z calls for a new yaw.
    auto& human = Cam("ClearCamFrontHuman", p, {-1.2f, 1.5f, 3.2f}, {8.0f, 160.0f, 0.0f})
                      .AddComponent<ClearCam_Front>();
    // The same angle from farther off, to take in a car: atan2(3, -8) is again about 159 degrees.
    // The player is its parent only at first; WireMissionsToCars moves it to the driving rig and
    // keeps these local numbers, so they have to suit the rig as well.
    auto& vehicle = Cam("ClearCamFrontVehicle", p, {-3.0f, 2.5f, 8.0f}, {10.0f, 160.0f, 0.0f})
                        .AddComponent<ClearCam_Front>();
    dir.actManager = c.manager;
    dir.generalSE = c.container.generalSE;
    dir.clearCam_Target = camTarget;
    dir.clearCam_Front_Human = human;
    dir.clearCam_Front_Vehicle = vehicle;
    dir.humanUIHolder = c.hudRoot.transform().Find("SafeArea/HumanUI")->gameObject();
    dir.attackCtrlPlayer = c.player.GetComponent<AttackCtrlPlayer>();
    dir.playerController = c.player.GetComponent<PlayerController>();
    s.direction = &dir;
}

}  // namespace

// The container must already hold the play UI, the sounds, the music player and the weapon
// selection, since the builders copy these references as they stand now; filling them in later
// would not reach the screens.
void BuildMissionUi(const MissionUiContext& c) {
    engine::Canvas& canvas = UiKit::MakeCanvas("MissionUI", 10);
    RectTransform& area = UiKit::Stretch("MissionSafeArea", canvas.transform());
    area.gameObject().AddComponent<SetSafeArea>();
    Screens s;
    // The order follows what each builder reads: the HUD button and the briefing need the list,
    // the description views and the challenge dialog need the briefing, and the clear dialog needs
    // both list and briefing. Moving one ahead of its source would dereference a null pointer.
    BuildList(c, area.transform(), s);
    BuildHudParts(c, s);
    BuildDesc(c, area.transform(), s);
    BuildDescViews(c, s);
    BuildChallengeDialog(c, area.transform(), s);
    BuildClearDialog(c, area.transform(), s);
    BuildTutorial(c, s);
    BuildClearDirection(c, s);
    // These two links wait until here because the tutorial and the clear direction are built after
    // the clear dialog.
    s.clear->shootTutorial = s.tutorial->gameObject();
    s.clear->clearDirection = *s.direction;

    c.manager.clearDialog = *s.clear;
    c.manager.missionDesc = *s.desc;
    c.manager.missionBtn = *s.missionBtn;
    c.manager.tutorial_Shoot = *s.tutorial;
    // WireMissionsToCars later reaches the clear direction through this field, so it has to be set
    // before cars are linked.
    c.manager.clearDirection = *s.direction;
    c.manager.uiInPlay = c.container.uiInPlay;
    c.manager.bgmManager = c.container.bgmManager;
    c.result.clearDialog = *s.clear;
    c.challenges.weaponSelectBtn = c.container.weaponSelectBtn;
    // The challenge manager and the tutorial get the same weapon dialog, both through the
    // container's selection button, so they act on one dialog and not on copies.
    c.challenges.weaponSelectDialog = c.container.weaponSelectBtn->weaponSelectDialog;
}

}  // namespace game
