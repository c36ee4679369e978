#pragma once
// ActionBtn: the context action button of the play HUD, on the button's object ("ActionBtn"). A spot
// (ActionObj) the player walks into opens it with the spot's label; pressing it runs the spot's
// action (ActionObj::Act, which calls the operations below); leaving any spot, a warp or an exploding
// car closes it. The button is shown exactly while a spot is offered, and the spot entered last wins.
// Leaving a spot while another one entered earlier still holds the player offers that one again
// (overlapping spots: the bed beside the wardrobe, an item lying at a door), so a spot the player
// stands in is never left without its button.
//
// A refusal (sleeping or changing during a mission, picking up while eating, no clerk) shows a toast
// and keeps the button. Delayed steps (the sleep's blackout and reload) are calls on this component,
// which keep running while the button's object is hidden.

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/player/ActionObj.h"

namespace engine {
class CharacterController;
class Text;
}  // namespace engine

namespace game {

class AttackCtrlPlayer;
class CharaAnim;
class EquipWeapon;
class GeneralSE;
class PlayerController;
class PlayerItem;
class StageGenerator;
class BuyDialog;
class StageManager;
class UIinPlay;

class ActionBtn : public engine::Behaviour {
  public:
    /// A text in the three languages (English, Japanese, Spanish).
    struct Texts {
        std::string_view en, jp, es;
    };
    /// The button's label for each ActionObj::Type, indexed by its value.
    static constexpr std::array<Texts, ActionObj::TYPE_COUNT> LABELS{{
        {"Sleep", "寝る", "Dormir"},
        {"Talk", "話す", "Hablar"},
        {"Talk", "話す", "Hablar"},
        {"Change", "キャラ変更", "Cambiar"},
        {"Up", "上へ", "Arriba"},
        {"Down", "下へ", "Abajo"},
        {"Pick up", "拾う", "Recojer"},
        {"Get in", "乗る", "Subir"},
        {"Talk", "話す", "Hablar"},
    }};
    static constexpr Texts TOAST_SLEEP_IN_MISSION{"You cannot go to bed during the mission.",
                                                  "ミッション中は寝られない",
                                                  "No puede dormir durante una misión."};
    static constexpr Texts TOAST_CHANGE_IN_MISSION{"You cannot change during the mission.",
                                                   "ミッション中は着がえられない",
                                                   "No puede cambiar durante una misión."};
    static constexpr Texts TOAST_EATING{"I am eating.", "食事中です", "Estoy comiendo."};
    static constexpr Texts TOAST_NO_CLERK{"There is no clerk.", "店員がいない", "No hay vendedor."};
    static constexpr Texts TOAST_CANNOT_TALK{"The person cannot talk anymore.", "もう話すことはできない",
                                             "Ya no puede hablar."};

    /// Where the sleeping figure lies on the bed (local to the bed, metres; angles zero).
    static constexpr engine::Vector3 SLEEP_POS{0.0f, 0.91f, -0.044f};
    /// Seconds from lying down to the black panel, and from the panel to the reload.
    static constexpr float SLEEP_BLACKOUT_DELAY = 0.5f;
    static constexpr float SLEEP_RELOAD_DELAY = 2.5f;
    /// Clock minutes a night's sleep moves forward at the next stage start.
    static constexpr int SLEEP_MINUTES = 360;

    /// The spot offered, or none.
    engine::Ref<ActionObj> actionObj;
    /// The button's label (set by the HUD).
    engine::Ref<engine::Text> btnTxt;
    /// The player's figure and its parts (SetPlayer fills them).
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::CharacterController> cc;
    engine::Ref<CharaAnim> playerAnim;
    engine::Ref<EquipWeapon> equipWeapon;
    engine::Ref<AttackCtrlPlayer> attackCtrlPlayer;
    engine::Ref<PlayerItem> playerItem;
    engine::Ref<PlayerController> playerController;
    /// The on-foot camera pivot (set with the player).
    engine::Ref<engine::Transform> mainCamParent;
    /// The bed, the camera shown while sleeping and the full-screen black panel (set by the scene).
    engine::Ref<engine::Transform> bed;
    engine::Ref<engine::GameObject> sleepCam;
    engine::Ref<engine::GameObject> blackout;
    /// The scene's single instances (set by the scene).
    engine::Ref<StageManager> stageManager;
    engine::Ref<StageGenerator> stageGenerator;
    engine::Ref<UIinPlay> uiInPlay;
    engine::Ref<GeneralSE> generalSE;
    /// The shop the counters open (ActionObj_Buy).
    engine::Ref<BuyDialog> buyDialog;
    /// Starts the music fade-out when the player lies down (wired to the music manager; may be empty).
    std::function<void()> bgmFadeOut;

    /// Wires the button to the player's figure: fetches its parts and its camera pivot, and makes
    /// the figure's RefHolder and controller point at this button. Call once at scene set-up.
    void SetPlayer(engine::GameObject& figure, engine::Transform& camParent);

    /// Remembers `spot`, shows the button and labels it by the spot's kind.
    void Open(ActionObj& spot);
    /// The player left `spot`: offers again the latest entered spot that still holds the player, or
    /// closes the button when none does.
    void Leave(ActionObj& spot);
    /// Forgets every spot and hides the button (an action done, a warp, a car blown up).
    void Close();
    /// The press: the offered spot's action. A talk whose person is gone shows TOAST_CANNOT_TALK;
    /// any other spot that is gone just closes the button.
    void OnClick();
    /// True while a spot is offered (the button is shown).
    bool IsOpen() const { return offered_.has_value(); }

    // --- Actions the spots run (ActionObj::Act and its overrides) ---
    /// Refused during a mission; otherwise closes the button and sleeps (full life, lying on the bed,
    /// the sleep camera, the clock SLEEP_MINUTES forward at the next start, black, reload).
    void Sleep();
    /// Refused during a mission; otherwise saves the player's place for the next load and leaves
    /// for the scene "Edit".
    void EditChara();
    /// Puts the player (capsule off around the move) and the camera pivot at `to`, then closes.
    void Move(const engine::Transform& to);
    /// Refused while eating; otherwise stops aiming, releases any held item and picks up the item
    /// holder on the spot's parent, then closes.
    void PickUp();
    /// The named person on the spot's parent says a line, then the button closes.
    void Talk();
    /// Shows `texts` in the player's language as a toast.
    void Toast(const Texts& texts) const;

  private:
    void LieDown();
    /// The kind offered while shown (kept when the spot's object is destroyed under it).
    std::optional<ActionObj::Type> offered_;
    /// Spots entered and not left since the last Close, in entry order.
    std::vector<engine::Ref<ActionObj>> around_;
};

}  // namespace game
