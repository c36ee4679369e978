/*
 * Reads progress straight from the preference and save stores and writes changes back at once.
 * Constant tables hold the weapon assets, unlock rules and weapon ranges; lookups scan them in
 * order and fall back to a default for an id not listed. The mission tests build on one another:
 * IsNewMission asks IsCanPlay, which picks a rule for Meets, which reads clear counts through
 * IsClearedMission.
 */
#include "game/foundation/TransMethod.h"

#include <array>

#include "engine/core/Assert.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/WeaponId.h"
#include "game/foundation/BuyItemData.h"
#include "game/foundation/SaveKey.h"

namespace game {

using engine::PlayerPrefs;
using engine::SaveStore;

namespace {

// Asset names under "WeaponData/" of the weapons that have one.
struct WeaponAsset {
    int id;
    std::string_view name;
};
constexpr WeaponAsset kWeaponAssets[] = {
    {WeaponId::BareHands, "None"},   {WeaponId::Pistol, "Pistol"},      {WeaponId::Assault, "Assault1"},
    {WeaponId::Shotgun, "Shotgun1"}, {WeaponId::Sniper, "SniperRifle"}, {WeaponId::SMG, "SMG"},
    {WeaponId::RPG, "RPG"},          {WeaponId::Grenade, "Grenade"},    {WeaponId::C4, "C4"},
};

// The unlock table: mission `mission` opens when `need` holds for missions a and b.
struct UnlockRule {
    enum class Need { Always, Cleared, EitherCleared, BothCleared };
    int mission;
    Need need;
    // An operand the rule does not read holds -1: Always reads neither, Cleared reads only `a`.
    int a;
    int b;
};
// clang-format off
constexpr UnlockRule kUnlockRules[] = {
    {0, UnlockRule::Need::Always, -1, -1},
    {2, UnlockRule::Need::Cleared, 0, -1},
    {1, UnlockRule::Need::Cleared, 2, -1},
    {3, UnlockRule::Need::Cleared, 2, -1},
    {4, UnlockRule::Need::Cleared, 2, -1},
    {5, UnlockRule::Need::EitherCleared, 3, 4},
    {6, UnlockRule::Need::EitherCleared, 3, 4},
    {7, UnlockRule::Need::EitherCleared, 3, 4},
    {13, UnlockRule::Need::EitherCleared, 3, 4},
    {12, UnlockRule::Need::BothCleared, 6, 7},
};
// clang-format on
// The rule of every mission not in the table.
constexpr UnlockRule kUnlockOthers = {-1, UnlockRule::Need::Cleared, 5, -1};

// Weapons with a limited reach, in metres; every other id has none (0).
struct WeaponRange {
    int id;
    float range;
};
constexpr WeaponRange kWeaponRanges[] = {
    {WeaponId::Pistol, 30.0f},
    {WeaponId::Shotgun, 30.0f},
    {WeaponId::SMG, 30.0f},
    {WeaponId::Grenade, 15.0f},
};

// The device excluded from rating requests. Build settings: change here only.
constexpr std::string_view kExcludedPlatform = "iPhone";
constexpr std::string_view kExcludedDeviceExact = "HWANE";
constexpr std::string_view kExcludedDevicePart = "P20 lite";

bool IsExcludedDeviceName(const std::string& name) {
    // The first name must match whole and the second may stand anywhere, so "My P20 lite" matches
    // but "HWANE2" does not.
    return name == kExcludedDeviceExact || name.find(kExcludedDevicePart) != std::string::npos;
}

bool Meets(const UnlockRule& rule) {
    switch (rule.need) {
        case UnlockRule::Need::Always:
            return true;
        case UnlockRule::Need::Cleared:
            return TransMethod::IsClearedMission(rule.a);
        case UnlockRule::Need::EitherCleared:
            return TransMethod::IsClearedMission(rule.a) || TransMethod::IsClearedMission(rule.b);
        case UnlockRule::Need::BothCleared:
            return TransMethod::IsClearedMission(rule.a) && TransMethod::IsClearedMission(rule.b);
    }
    // A need outside the enum keeps the mission locked.
    return false;
}

}  // namespace

void TransMethod::ChangeMoney(int amount) {
    PlayerPrefs::SetInt(SaveKey::Money, PlayerPrefs::GetInt(SaveKey::Money) + amount);
}

void TransMethod::AddAmmo(int id, int amount) {
    const std::string key = SaveKey::WithId(SaveKey::Ammo, id);
    // Saving would create the key, and GetAmmoTxt would then show a number for this weapon instead
    // of "-".
    if (!SaveStore::Exists(key)) {
        engine::Log::Warning("AddAmmo: weapon ", id, " has no ammunition key; ", amount, " not added");
        return;
    }
    SaveStore::Save(key, SaveStore::LoadInt(key) + amount);
}

int TransMethod::EmitNoticeSphere(const engine::Transform& t, float radius) {
    int told = 0;
    // The loop goes by collider, so an object with two tagged colliders in reach gets the message
    // twice and adds 2 to the count.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(t.position(), radius)) {
        if (!collider->CompareTag("NPC")) {
            continue;
        }
        collider->gameObject().SendMessage("NoticedPlayer");
        ++told;
    }
    return told;
}

std::string TransMethod::GetAmmoTxt(int id) {
    const std::string key = SaveKey::WithId(SaveKey::Ammo, id);
    if (!SaveStore::Exists(key)) {
        return "-";
    }
    return std::to_string(SaveStore::LoadInt(key));
}

int TransMethod::GetPlayerFigureIndex() {
    // The list size is cast to int below because comparing with an unsigned size would turn a
    // stored -1 into a huge number, and it would come back as 0.
    const int stored = SaveStore::LoadInt(SaveKey::PlayerChara);
    // -1 passes (callers treat it as 0); anything else outside the characters is read as the first.
    return stored >= -1 && stored < static_cast<int>(BuyItemData::price_chara.size()) ? stored : 0;
}

int TransMethod::GetPlayerMatIndex() {
    return SaveStore::LoadInt(SaveKey::PlayerMat);
}

bool TransMethod::IsClearedMission(int id) {
    return SaveStore::LoadInt(SaveKey::MissionKey(id, SaveKey::ClearCount)) != 0;
}

bool TransMethod::IsPlayedMission(int id) {
    return SaveStore::LoadInt(SaveKey::MissionKey(id, SaveKey::PlayCount)) != 0;
}

bool TransMethod::IsCanPlay(int id) {
    for (const UnlockRule& rule : kUnlockRules) {
        if (rule.mission == id) {
            return Meets(rule);
        }
    }
    // Mission 9, for example, has no row above, so it opens once mission 5 is cleared.
    return Meets(kUnlockOthers);
}

bool TransMethod::IsNewMission(int id) {
    return IsCanPlay(id) && !IsClearedMission(id) && !IsPlayedMission(id);
}

std::string TransMethod::GetMDFilePath(int id) {
    const std::string number = std::to_string(id);
    // Id 7 gives "MissionData/MD7/MD7"; the loaders append their own ending, as in
    // "MissionData/MD7/MD7_Info".
    return "MissionData/MD" + number + "/MD" + number;
}

bool TransMethod::MeetRateDialogClearCondition() {
    if (IsP20lite()) {
        return false;
    }
    // The same pair of missions opens 5, 6, 7 and 13 in the unlock table.
    return IsClearedMission(3) || IsClearedMission(4);
}

float TransMethod::GetWeaponRange(int id) {
    for (const WeaponRange& entry : kWeaponRanges) {
        if (entry.id == id) {
            return entry.range;
        }
    }
    // 0 stands for no limit, so a caller has to test for it before comparing a distance with the
    // range.
    return 0.0f;
}

bool TransMethod::IsRagdoll(const engine::GameObject& obj) {
    return engine::Layers::LayerToName(obj.layer()) == "Ragdoll";
}

bool TransMethod::IsHit(int rate) {
    return engine::Random::Range(0, 99) < rate;
}

// The returned view points into string literals of the table, so it stays valid for the whole run.
std::string_view TransMethod::GetWeaponAssetName(int id) {
    for (const WeaponAsset& asset : kWeaponAssets) {
        if (asset.id == id) {
            return asset.name;
        }
    }
    return {};
}

int TransMethod::GetRandomFromList(const std::vector<int>& list) {
    // With an empty list, the draw below could only give an index that does not exist.
    ENGINE_ASSERT(!list.empty(), "GetRandomFromList needs a list with at least one entry");
    // The upper bound is left out of an integer draw, so a list of 3 gives an index from 0 to 2.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

float TransMethod::GetPatrolWPSpeed() {
    // The float arguments select the fractional form of Range; integer ones would draw whole
    // numbers.
    return engine::Random::Range(0.6f, 1.1f);
}

void TransMethod::StopTime() {
    engine::Time::timeScale = 0.0f;
}

void TransMethod::ResumeTime() {
    // Sets the scale outright: one call ends any number of StopTime calls, and a scale other than
    // 1 in force before them does not come back.
    engine::Time::timeScale = 1.0f;
}

void TransMethod::ReloadScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

bool TransMethod::IsP20lite() {
    if (engine::Device::platform() == kExcludedPlatform) {
        return false;
    }
    // The language counts as much as the name: a matching device set to English returns false
    // here.
    if (engine::Device::systemLanguage() != engine::Device::Language::Japanese) {
        return false;
    }
    return IsExcludedDeviceName(engine::Device::deviceName()) ||
           IsExcludedDeviceName(engine::Device::deviceModel());
}

}  // namespace game
