/*
 * Builds a banner and a full-screen card on first use and runs the card's timing. A request passes
 * from HouseAds::Show to ShowCard, which only records it; the next Update puts the card up and
 * stops game time, and later updates count unscaled seconds. A button or the end of the countdown
 * leads to End, which restores the time scale and reports the result once. The flags showing_ and
 * pending_ tell apart no card, a card asked for and a card on screen.
 */
#include "app/desktop/HouseAds.h"

#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/UiKit.h"
#include "game/foundation/DynamicLocalizer.h"

namespace desktop {

using engine::Color;
using engine::Vector2;
using game::UiKit;
using ShowResult = engine::SecondaryAdProvider::ShowResult;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
const Color kCardColor(0.05f, 0.07f, 0.12f, 1.0f);
const Color kDeepAccent(0.72f, 0.30f, 0.02f, 1.0f);

// The text starts empty; Begin fills the headline and ShowTime the countdown.
engine::Text& Caption(engine::Transform& parent, const char* name, Vector2 anchor, Vector2 position,
                      Vector2 size, float fontSize) {
    return UiKit::Label(UiKit::Place(name, parent, anchor, position, size), "", fontSize);
}

}  // namespace

void HouseAdView::ShowCard(bool rewarded, std::function<void(ShowResult)> onEnd) {
    rewarded_ = rewarded;
    onEnd_ = std::move(onEnd);
    showing_ = true;
    pending_ = true;
}

void HouseAdView::Begin() {
    pending_ = false;
    shownFor_ = 0.0f;
    // The scale has to be saved before it is zeroed, since End writes this value back.
    scaleBefore_ = engine::Time::timeScale;
    engine::Time::timeScale = 0.0f;
    headlineTxt->text =
        game::DynamicLocalizer::Get("BRAKVALE\nThe whole city is yours. Tell your friends!",
                                    "BRAKVALE\n街はすべてキミのもの。友だちにも教えよう!",
                                    "BRAKVALE\nLa ciudad entera es tuya. ¡Cuéntaselo a tus amigos!");
    card->SetActive(true);
    closeBtn->SetActive(false);
    skipBtn->SetActive(rewarded_);
    countdownTxt->gameObject().SetActive(rewarded_);
    ShowTime();
}

void HouseAdView::End(ShowResult result) {
    if (!showing_) {
        return;
    }
    // Cleared before the callback runs, so that the callback can ask for another card at once. It
    // also makes a second End for the same card do nothing.
    showing_ = false;
    // A card ended while still pending never stopped time, so restoring here would write back a
    // scale saved for an earlier card.
    if (!pending_) {
        card->SetActive(false);
        engine::Time::timeScale = scaleBefore_;
    }
    pending_ = false;
    // Moved out and cleared before the call: a callback that starts a new card stores a new
    // onEnd_, which clearing afterwards would erase.
    auto onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) {
        onEnd(result);
    }
}

void HouseAdView::Update() {
    if (!showing_) {
        return;
    }
    if (pending_) {
        Begin();
        return;
    }
    // Scaled time stands still while the card is up, so a count based on it would never end.
    shownFor_ += engine::Time::unscaledDeltaTime;
    ShowTime();
}

void HouseAdView::ShowTime() {
    if (!rewarded_) {
        closeBtn->SetActive(shownFor_ >= HouseAds::CLOSE_DELAY);
        return;
    }
    // After 3.2 s of the 5 s, 1.8 is left and the text shows 2. Rounding up means 0 is never
    // shown, because at 0 the card ends instead.
    const float left = HouseAds::REWARD_SECONDS - shownFor_;
    if (left <= 0.0f) {
        End(ShowResult::Finished);
        return;
    }
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
    countdownTxt->text = game::DynamicLocalizer::Get(
        "Reward in " + seconds + " s", "あと " + seconds + " 秒で報酬", "Recompensa en " + seconds + " s");
}

HouseAdView& HouseAds::View() {
    if (view_) {
        return *view_;
    }
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.BeginBuild();
    engine::Canvas& canvas = UiKit::MakeCanvas("HouseAdsUI", 200);
    engine::DontDestroyOnLoad(canvas.gameObject());
    auto& view = canvas.gameObject().AddComponent<HouseAdView>();

    engine::RectTransform& banner = UiKit::Place("HouseAdBanner", canvas.transform(), {0.5f, 0.0f},
                                                 Vector2::zero, {1920.0f, UiKit::kBannerHeight});
    UiKit::Fill(banner, kCardColor, false);
    UiKit::Label(UiKit::Stretch("HouseAdBannerTxt", banner.transform()),
                 {"BRAKVALE — the whole city is yours", "BRAKVALE — 街はすべてキミのもの",
                  "BRAKVALE — la ciudad entera es tuya"},
                 34.0f);
    banner.gameObject().SetActive(false);
    view.banner = banner.gameObject();

    engine::RectTransform& card = UiKit::Stretch(HouseAdView::CARD, canvas.transform());
    UiKit::Fill(card, kCardColor);
    view.headlineTxt =
        Caption(card.transform(), "HouseAdHeadlineTxt", kCentre, {0.0f, 80.0f}, {1600.0f, 300.0f}, 64.0f);
    view.countdownTxt =
        Caption(card.transform(), "HouseAdCountdownTxt", kCentre, {0.0f, -160.0f}, {900.0f, 90.0f}, 44.0f);
    // The button callbacks outlive this call, so they hold a Ref copy and not the local reference.
    engine::Ref<HouseAdView> v = view;
    engine::RectTransform& close =
        UiKit::Place("AdCloseBtn", card.transform(), {1.0f, 1.0f}, {-60.0f, -60.0f}, {220.0f, 100.0f});
    UiKit::MakeButton(close, kDeepAccent, {"CLOSE", "閉じる", "CERRAR"}, 40.0f).onClick.push_back([v] {
        v->End(ShowResult::Finished);
    });
    view.closeBtn = close.gameObject();
    engine::RectTransform& skip =
        UiKit::Place("AdSkipBtn", card.transform(), {1.0f, 0.0f}, {-60.0f, 60.0f}, {260.0f, 100.0f});
    UiKit::MakeButton(skip, Color(1.0f, 1.0f, 1.0f, 0.2f), {"SKIP", "スキップ", "SALTAR"}, 40.0f)
        .onClick.push_back([v] { v->End(ShowResult::Skipped); });
    view.skipBtn = skip.gameObject();
    // Hidden until Begin. GamePauseKey takes finding this object as the sign that a card covers
    // the screen.
    card.gameObject().SetActive(false);
    view.card = card.gameObject();
    runtime.EndBuild();
    view_ = view;
    return view;
}

void HouseAds::ShowBanner() {
    View().banner->SetActive(true);
}

void HouseAds::HideBanner() {
    View().banner->SetActive(false);
}

bool HouseAds::IsReady(std::string_view /*placement*/) const {
    // Reads view_ directly so that asking does not build the UI. With no view yet the answer is
    // ready; a pending card already counts as busy.
    return !(view_ && view_->showing());
}

void HouseAds::Show(std::string_view placement, std::function<void(ShowResult)> onResult) {
    // A refused request is answered inside this call, and the card on show keeps its own callback.
    if (!IsReady(placement)) {
        if (onResult) {
            onResult(ShowResult::Failed);
        }
        return;
    }
    // An empty placement gives the plain card with a close button, any other the rewarded
    // countdown.
    View().ShowCard(!placement.empty(), std::move(onResult));
}

}  // namespace desktop
