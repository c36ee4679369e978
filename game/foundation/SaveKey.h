#pragma once
// SaveKey: the names of every progress key. Fixed keys are used as they stand; prefix keys take an
// id in plain decimal ("Ammo?tag=10"); mission keys are Mission + mission id + one suffix
// ("Mission/M9?tag=ClearCount"). Keys with "?tag=" live in engine::SaveStore, the others in
// engine::PlayerPrefs. Keys are never renamed: a stored game depends on every byte of them.

#include <array>
#include <string>
#include <string_view>

namespace game {

struct SaveKey {
    // Save store, fixed.
    static constexpr std::string_view PlayerLife = "PlayerParam?tag=Life";
    static constexpr std::string_view PlayerChara = "PlayerParam?tag=Chara";
    static constexpr std::string_view PlayerMat = "PlayerParam?tag=Mat";
    // Preference store.
    static constexpr std::string_view Money = "MONEY";
    static constexpr std::string_view Time = "TIME";
    static constexpr std::string_view Weapon_Current = "WEAPON_CURRENT";
    static constexpr std::string_view Showed_Controls = "SHOWED_CONTROLS";
    static constexpr std::string_view RateCount = "RATE_COUNT";
    static constexpr std::string_view Record_StarLevel = "RECORD_STARLEVEL";
    // Save store, prefixes completed by an id.
    static constexpr std::string_view HaveChara = "HaveChara?tag=";
    static constexpr std::string_view HaveWeapon = "HaveWeapon?tag=";
    static constexpr std::string_view Ammo = "Ammo?tag=";
    // Save store, per mission: Mission + id + one suffix.
    static constexpr std::string_view Mission = "Mission/M";
    static constexpr std::string_view PlayCount = "?tag=PlayCount";
    static constexpr std::string_view ClearCount = "?tag=ClearCount";
    static constexpr std::string_view MinClearTime = "?tag=MinClearTime";
    static constexpr std::string_view NoDamage = "?tag=Task_NoDamage";
    static constexpr std::string_view Range_Long = "?tag=Task_Range_Long";
    static constexpr std::string_view Only_Unarmed = "?tag=Task_Only_Unarmed";
    static constexpr std::string_view Only_Pistol = "?tag=Task_Only_Pistol";
    static constexpr std::string_view Only_Assault = "?tag=Task_Only_Assault";
    static constexpr std::string_view Only_Shotgun = "?tag=Task_Only_Shotgun";
    static constexpr std::string_view Only_Sniper = "?tag=Task_Only_Sniper";
    static constexpr std::string_view Only_SMG = "?tag=Task_Only_SMG";
    static constexpr std::string_view Only_Grenade = "?tag=Task_Only_Grenade";
    static constexpr std::string_view Only_C4 = "?tag=Task_Only_C4";

    /// The weapon-challenge suffixes indexed by challenge type: Unarmed 0, Pistol 1, Assault 2,
    /// Shotgun 3, Sniper 4, SMG 5, Grenade 6, C4 7.
    static constexpr std::array<std::string_view, 8> Only_ByChallengeType = {
        Only_Unarmed, Only_Pistol, Only_Assault, Only_Shotgun, Only_Sniper, Only_SMG, Only_Grenade, Only_C4,
    };

    /// A prefix key completed by an id: WithId(HaveChara, 2) is "HaveChara?tag=2".
    static std::string WithId(std::string_view prefix, int id);
    /// "Mission/M" + missionId + suffix: MissionKey(10, ClearCount) is "Mission/M10?tag=ClearCount".
    static std::string MissionKey(int missionId, std::string_view suffix);
};

}  // namespace game
