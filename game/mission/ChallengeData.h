#pragma once
// ChallengeData: one weapon challenge: its label in the current language and its save-key suffix.
// The type order addresses the challenge keys and MD_Info's task_Only_* flags.

#include <array>
#include <string>
#include <string_view>

namespace game {

class ChallengeData {
  public:
    enum class Type {
        Unarmed = 0,
        Pistol = 1,
        Assault = 2,
        Shotgun = 3,
        Sniper = 4,
        SMG = 5,
        Grenade = 6,
        C4 = 7
    };
    static constexpr int TYPE_COUNT = 8;
    /// Weapon id each challenge forces, by type.
    static constexpr std::array<int, TYPE_COUNT> WEAPON_IDS = {0, 1, 3, 5, 7, 8, 12, 14};

    /// The label in the current language.
    std::string label;
    /// "?tag=Task_Only_<weapon>".
    std::string savekey;

    /// Both stay empty for a type outside 0 .. 7.
    explicit ChallengeData(Type type);
    explicit ChallengeData(int type) : ChallengeData(static_cast<Type>(type)) {}
};

}  // namespace game
