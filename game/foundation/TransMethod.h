#pragma once
// TransMethod: stateless operations shared across the game: money and ammunition (written to the
// progress store at once), player figure lookups, mission tests and the unlock table, data loaders,
// weapon ranges, hit draws, list helpers, time stop and resume, scene reload.
//
// The data loaders are templates whose record type defaults to the owning subsystem's record
// (WeaponData of combat, MD_Info / MD_Requestor / MD_Act of the missions). The foundation only
// names those records; a caller that uses a loader includes the record's header, and the load is
// compiled there. Loaders return null when the asset is missing or malformed (the error is logged).

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace game {

struct WeaponData;
struct MD_Info;
struct MD_Requestor;
struct MD_Act;

class TransMethod {
  public:
    // --- Progress and money ---
    /// Adds `amount` (may be negative) to the money; no bound either way: callers that charge check
    /// or bound the amount themselves.
    static void ChangeMoney(int amount);
    /// Adds `amount` to the ammunition of weapon `id`. A weapon without an ammunition key (bare
    /// hands, the bat, ids with no weapon) is left without one; the attempt is logged.
    static void AddAmmo(int id, int amount);
    /// The ammunition count of weapon `id` in decimal, or "-" when it has no ammunition key.
    static std::string GetAmmoTxt(int id);
    /// The stored character index when it is one of the characters, else 0. A stored -1 comes back
    /// as -1 (callers treat it as 0); below -1 is read as 0, like an index too large.
    static int GetPlayerFigureIndex();
    /// Always 0: every playable character uses body 0.
    static int GetPlayerBodyIndex() { return 0; }
    /// The stored colour (material) index of the player's character.
    static int GetPlayerMatIndex();

    // --- Missions ---
    static bool IsClearedMission(int id);
    static bool IsPlayedMission(int id);
    /// Whether mission `id` is unlocked: 0 always; 2 after 0; 1, 3, 4 after 2; 5, 6, 7, 13 after 3
    /// or 4; 12 after both 6 and 7; 8, 9, 10, 11, 14 and any other id after 5.
    static bool IsCanPlay(int id);
    /// Unlocked, never cleared and never played.
    static bool IsNewMission(int id);
    /// "MissionData/MD" + id + "/MD" + id.
    static std::string GetMDFilePath(int id);
    template <class Record = MD_Info>
    static std::shared_ptr<const Record> GetMDInfo(int id) {
        return engine::Resources::Load<Record>(GetMDFilePath(id) + "_Info");
    }
    template <class Record = MD_Requestor>
    static std::shared_ptr<const Record> GetMDRequestor(int id) {
        return engine::Resources::Load<Record>(GetMDFilePath(id) + "_Requestor");
    }
    template <class Record = MD_Act>
    static std::shared_ptr<const Record> GetMDAct(int id) {
        return engine::Resources::Load<Record>(GetMDFilePath(id) + "_Act");
    }
    /// False on the rating-excluded device; else whether mission 3 or mission 4 is cleared.
    static bool MeetRateDialogClearCondition();

    // --- World and combat ---
    /// Reach of a weapon's bullets and crosshair in metres: 30 for the pistol, the shotgun and the
    /// SMG, 15 for the grenade, 0 (no limit) for every other weapon.
    static float GetWeaponRange(int id);
    /// Radius of the gunshot notice around a shooter, metres.
    static constexpr float NOTICE_RADIUS = 9.0f;
    /// The gunshot notice: every collider tagged "NPC" overlapping a sphere of `radius` around `t`
    /// sends its object the message "NoticedPlayer", which the NPC controllers answer. Returns how
    /// many colliders were told.
    static int EmitNoticeSphere(const engine::Transform& t, float radius);
    /// The object's layer is the one named "Ragdoll".
    static bool IsRagdoll(const engine::GameObject& obj);
    /// A uniform integer draw from 0 to 98 inclusive is below `rate` (a percentage), so 99 and
    /// above always hit and 0 or below never does.
    static bool IsHit(int rate);
    /// The first female figure index within a body: 4 for body 0, else 0.
    static int GetFirstFemaleIndex(int body) { return body == 0 ? 4 : 0; }
    /// Asset name of weapon `id` under "WeaponData/"; empty for ids that have no asset.
    static std::string_view GetWeaponAssetName(int id);
    /// The weapon record of `id` from "WeaponData/" + its asset name; null where none exists.
    template <class Record = WeaponData>
    static std::shared_ptr<const Record> GetWeaponData(int id) {
        const std::string_view name = GetWeaponAssetName(id);
        if (name.empty()) {
            return nullptr;
        }
        return engine::Resources::Load<Record>("WeaponData/" + std::string(name));
    }

    // --- Lists, time, scenes ---
    /// A uniformly chosen element. The list must not be empty.
    static int GetRandomFromList(const std::vector<int>& list);
    /// A uniform random patrol speed factor from 0.6 to 1.1.
    static float GetPatrolWPSpeed();
    /// Removes the entries whose object has been destroyed.
    template <class T>
    static void CleanList(std::vector<engine::Ref<T>>& list) {
        std::erase_if(list, [](const engine::Ref<T>& entry) { return entry == nullptr; });
    }
    /// Destroys (at the end of the frame) every object in the list: the object itself, or the
    /// object a component belongs to. Entries already gone are skipped.
    template <class T>
    static void DestoryListObj(const std::vector<engine::Ref<T>>& list) {
        for (const engine::Ref<T>& entry : list) {
            if (entry == nullptr) {
                continue;
            }
            if constexpr (std::is_same_v<T, engine::GameObject>) {
                engine::Destroy(*entry.get());
            } else {
                engine::Destroy(entry->gameObject());
            }
        }
    }
    /// Freezes game time (time scale 0): modal screens call it while open.
    static void StopTime();
    /// Back to normal speed (time scale 1).
    static void ResumeTime();
    /// Loads the active scene again by its name, at the end of this frame.
    static void ReloadScene();
    /// The rating-excluded device: not on iPhone, system language Japanese, and a device name or
    /// model equal to "HWANE" or containing "P20 lite".
    static bool IsP20lite();
    /// Writes each element followed by ", " to the developer log and returns that text.
    template <class T>
    static std::string OutputListContent(const std::vector<T>& list) {
        std::ostringstream text;
        for (const T& element : list) {
            text << element << ", ";
        }
        engine::Log::Info(text.str());
        return text.str();
    }
};

}  // namespace game
