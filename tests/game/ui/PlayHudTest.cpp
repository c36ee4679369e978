// The play HUD on the real HUD layout: toasts, the life bar, money, the sniper overlay and its hit
// flash, medal colours, the delayed controls dialog, and labels turned to the camera.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/content/Content.h"
#include "game/content/PlayHud.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/TransData.h"
#include "game/ui/LifeGauge.h"
#include "game/ui/Toast.h"
#include "game/ui/UIinPlay.h"
#include "game/ui/WorldSpaceCanvas.h"
#include "tests/common/PlayerAttack.h"
#include "tests/common/TempDir.h"

using engine::Color;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Ref;

namespace {

// Starts from the default definition and changes only the data folder, which points the runtime's
// storage at the folder given.
engine::RuntimeDef WithStore(const std::filesystem::path& folder) {
    engine::RuntimeDef def = engine::DefaultRuntimeDef();
    def.dataDir = folder;
    return def;
}

class PlayHudTest : public ::testing::Test {
  protected:
    // The service is requested for the effect of the call and its result is dropped. This happens
    // in the constructor, before Build stores any preference.
    PlayHudTest() { runtime.Get<engine::PlatformService>(); }

    /// Builds the real HUD after the preferences the set-up reads are stored.
    void Build(int money = 0, int showedControls = 1) {
        game::RegisterContent();
        PlayerPrefs::SetInt("MONEY", money);
        // The default of 1 marks the controls as already shown, so the delayed dialog stays out of
        // tests that are not about it.
        PlayerPrefs::SetInt("SHOWED_CONTROLS", showedControls);
        runtime.BeginBuild();
        hud = game::BuildPlayHud();
        runtime.EndBuild();
        // A plain pointer into the HUD just built. It is valid until that HUD is destroyed, and
        // another Build replaces it.
        ui = hud.uiInPlay.get();
    }

    std::vector<std::string> VisibleTexts() {
        std::vector<std::string> texts;
        // The draw list is read instead of the objects because a replaced toast still exists until
        // the next step but must no longer be drawn. The name filter keeps out other labels, such
        // as the money.
        for (const auto& item : runtime.Get<engine::EventSystem>().BuildDrawList().items) {
            if (item.kind == engine::UIDrawItem::Kind::Text && item.objectName == "ToastTxt") {
                texts.push_back(item.text);
            }
        }
        return texts;
    }
    // Find passes over inactive objects, so a null result means hidden or absent. A misspelled
    // name also gives false, which is why a check for hidden is best paired with one for shown.
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

    // Must stay above `runtime`, whose initializer reads the folder's path. The order also means
    // the folder is destroyed after the runtime that uses it.
    testing_support::TempDir folder{"brakvale-hud"};
    engine::Runtime runtime{WithStore(folder.path())};
    game::PlayHud hud;
    game::UIinPlay* ui = nullptr;
};

TEST_F(PlayHudTest, ANewToastReplacesTheOldOneAtOnce) {
    Build();
    Ref<GameObject> first = ui->ShowToast("first");
    Ref<GameObject> second = ui->ShowToast("second\nline");
    // No step has run yet, so this proves the first toast stops being drawn within the same frame,
    // although its object is only gone after the step below.
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"second\nline"});
    EXPECT_TRUE(ui->toast == second.get());
    runtime.Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(&second->transform().parent()->gameObject(),
              &GameObject::Find("SafeArea")->transform().gameObject());
    // The template's own layout is kept under the safe area.
    EXPECT_FLOAT_EQ(second->GetComponent<engine::RectTransform>()->anchoredPosition.y, -150.0f);

    // Both messages are logged, even though the first was replaced before a frame passed. The size
    // is asserted first because the entries are then indexed.
    const auto logged = runtime.eventLog().Find("toast");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].fields["text"], "first");
    EXPECT_EQ(logged[1].fields["text"], "second\nline");
}

TEST_F(PlayHudTest, AToastLeavesAfterItsDurationAndANewerOneRestartsTheClock) {
    Build();
    Ref<GameObject> a = ui->ShowToast("a");
    runtime.Advance(3.0f);
    ASSERT_TRUE(a);
    Ref<GameObject> b = ui->ShowToast("b");
    runtime.Step();
    EXPECT_FALSE(a);
    // Toast b is now about 3.8 seconds old, while 6.8 seconds have passed since a appeared. A
    // timer left over from a would have removed b by now; the next advance takes b past 4 seconds,
    // and it goes.
    runtime.Advance(3.8f);
    EXPECT_TRUE(b);
    runtime.Advance(0.3f);
    EXPECT_FALSE(b);
    EXPECT_TRUE(VisibleTexts().empty());
}

TEST_F(PlayHudTest, LifeBarColourBands) {
    Build();
    game::LifeGauge& gauge = *hud.lifeGauge;
    // The pairs sit on both sides of each limit: 46 is green and 45 yellow, 21 is yellow and 20
    // red. The upper value of each lower band belongs to that band.
    const std::pair<float, Color> cases[] = {{100.0f, gauge.green}, {46.0f, gauge.green},
                                             {45.0f, gauge.yellow}, {21.0f, gauge.yellow},
                                             {20.0f, gauge.red},    {0.0f, gauge.red}};
    for (auto [life, colour] : cases) {
        gauge.UpdateSlider(life);
        EXPECT_EQ(gauge.fill->color, colour) << life;
        // The slider holds the life itself, not a fraction of it: a life of 46 gives a value of
        // 46.
        EXPECT_FLOAT_EQ(gauge.slider->value(), life);
    }
    // The gauge and the HUD script each keep a reference to the slider, and both must lead to the
    // same one.
    EXPECT_TRUE(gauge.slider == ui->slider_life.get());
}

TEST_F(PlayHudTest, MedalColours) {
    // Gold needs exactly 100 here, 75 to 99 is silver, and 74 or less is bronze.
    Build();
    const std::pair<int, Color> cases[] = {{100, ui->color_gold},
                                           {99, ui->color_silver},
                                           {75, ui->color_silver},
                                           {74, ui->color_bronze},
                                           {0, ui->color_bronze}};
    for (auto [rate, colour] : cases) {
        EXPECT_EQ(ui->GetMedalColor(rate), colour) << rate;
    }
}

TEST_F(PlayHudTest, MoneyIsShownAtSetUpAndOnRequest) {
    Build(1234);
    EXPECT_EQ(ui->moneyTxt->text, "1234");
    // The new amount goes into the store first, because UpdateMoneyDisp takes no argument and has
    // to read it from there.
    PlayerPrefs::SetInt("MONEY", 7);
    ui->UpdateMoneyDisp();
    EXPECT_EQ(GameObject::Find("MoneyTxt")->GetComponent<engine::Text>()->text, "7");
}

TEST_F(PlayHudTest, SniperPartsSwapWithTheNormalOnes) {
    Build();
    EXPECT_FALSE(Shown("SniperSlider"));
    EXPECT_TRUE(Shown("JumpBtn"));
    EXPECT_FALSE(Shown("Crosshair"));  // the attack control shows it while aiming, scope or not
    // One call has to change both groups: the slider and overlay appear as the jump button goes.
    // The call with false must undo all of it.
    ui->SwitchSniperUI(true);
    EXPECT_TRUE(Shown("SniperSlider"));
    EXPECT_TRUE(Shown("ScopeOverlay"));
    EXPECT_FALSE(Shown("JumpBtn"));
    ui->SwitchSniperUI(false);
    EXPECT_FALSE(Shown("SniperSlider"));
    EXPECT_TRUE(Shown("JumpBtn"));
}

TEST_F(PlayHudTest, HitFlashShowsOnlyThroughTheScopeAndClearsAfterHalfASecond) {
    Build();
    ui->ScopeDamagePanel_Disp();  // no attack control: never aiming
    EXPECT_FALSE(Shown("ScopeDamagePanel"));
    // With an attack control present but not aiming through the scope, the flash must still stay
    // hidden. Only setting `sniperAiming` below lets it show.
    auto& attack = testing_support::PlayerAttack();
    ui->attackCtrlPlayer = attack;
    ui->ScopeDamagePanel_Disp();
    EXPECT_FALSE(Shown("ScopeDamagePanel"));
    attack.sniperAiming = true;
    ui->ScopeDamagePanel_Disp();
    EXPECT_TRUE(Shown("ScopeDamagePanel"));
    // The two advances bracket the half second: at 0.45 seconds the panel is still up, and at 0.55
    // it is gone.
    runtime.Advance(0.45f);
    EXPECT_TRUE(Shown("ScopeDamagePanel"));
    runtime.Advance(0.1f);
    EXPECT_FALSE(Shown("ScopeDamagePanel"));
}

TEST_F(PlayHudTest, ControlsDialogOpensTwoSecondsInUntilItHasBeenClosedOnce) {
    // Both stored values run in one runtime: 0 means the controls have not been shown yet, 1 that
    // they have.
    for (int showed : {0, 1}) {
        Build(0, showed);
        // The dialog is created and assigned after the HUD is built, which works because the
        // reference is needed only when the delay ends.
        GameObject& dialog = GameObject::Create("ControlsDialog");
        dialog.SetActive(false);
        ui->controlsDialog = dialog;
        // The checks fall at 1.9 and 2.1 seconds, just before and just after the opening time.
        runtime.Advance(1.9f);
        EXPECT_FALSE(dialog.activeSelf()) << showed;
        runtime.Advance(0.2f);
        EXPECT_EQ(dialog.activeSelf(), showed == 0) << showed;
        // The first pass must leave nothing behind, or the second would run beside an old HUD and
        // dialog. Destruction takes effect in the step that follows.
        engine::Destroy(*hud.root);
        engine::Destroy(dialog);
        runtime.Step();
    }
}

TEST_F(PlayHudTest, SetUpConsumesTheHomeToPlayFlag) {
    // The flag is static and outlives a single HUD, so set-up has to clear it or the next build
    // would see it again.
    game::TransData::fromHomeToPlay = true;
    Build();
    EXPECT_FALSE(game::TransData::fromHomeToPlay);
}

TEST(WorldSpaceCanvasTest, FacesTheOnFootCameraWhileItIsActiveElseTheVehicleCamera) {
    engine::Runtime runtime;
    GameObject& playerCam = GameObject::Create("PlayerCam");
    // The cameras differ widely in yaw, 30 against 200 degrees, so labels that follow the wrong
    // one cannot pass the small tolerance.
    playerCam.transform().SetRotation(engine::Quaternion::Euler(10.0f, 30.0f, 0.0f));
    GameObject& vehicleCam = GameObject::Create("VehicleCam");
    vehicleCam.transform().SetRotation(engine::Quaternion::Euler(5.0f, 200.0f, 0.0f));
    runtime.BeginBuild();
    auto& container = GameObject::Create("AssetContainer").AddComponent<game::AssetContainer>();
    container.playerCam = playerCam;
    container.vehicleCam = vehicleCam;
    GameObject& labels = GameObject::Create("Labels");
    labels.AddComponent<game::WorldSpaceCanvas>();
    runtime.EndBuild();

    runtime.Step();
    EXPECT_LT(engine::Quaternion::Angle(labels.transform().rotation(), playerCam.transform().rotation()),
              0.01f);
    // Hiding the on-foot camera is the only change made; the labels must pick the other camera on
    // the next step without being told.
    playerCam.SetActive(false);
    runtime.Step();
    EXPECT_LT(engine::Quaternion::Angle(labels.transform().rotation(), vehicleCam.transform().rotation()),
              0.01f);
}

}  // namespace
