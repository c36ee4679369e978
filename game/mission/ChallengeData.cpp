/*
 * Looks up a challenge's label and key suffix by its type number, when the object is built.
 */
#include "game/mission/ChallengeData.h"

#include "game/foundation/DynamicLocalizer.h"
#include "game/foundation/SaveKey.h"

namespace game {

namespace {

struct Labels {
    const char* en;
    const char* jp;
    const char* es;
};

// Rows follow the order of ChallengeData::Type, since the type number is the index. A new type
// needs its row at the same position.
constexpr std::array<Labels, ChallengeData::TYPE_COUNT> kLabels{{
    {"Unarmed", "手", "Sin armas"},
    {"Pistol", "ピストル", "Pistola"},
    {"Assault rifle", "アサルトライフル", "Fusil de asalto"},
    {"Shotgun", "ショットガン", "Escopeta"},
    {"Sniper rifle", "スナイパーライフル", "Fusil de francotirador"},
    {"SMG", "サブマシンガン", "SMG"},
    {"Grenade", "手榴弾", "Granada"},
    {"Remote control bomb", "リモコン爆弾", "Bomba de control remoto"},
}};

}  // namespace

ChallengeData::ChallengeData(Type type) {
    const int index = static_cast<int>(type);
    // The int constructor casts without checking, so a value such as 8 can arrive here and must
    // not index the tables.
    if (index < 0 || index >= TYPE_COUNT) {
        return;
    }
    const Labels& l = kLabels[static_cast<std::size_t>(index)];
    label = DynamicLocalizer::Get(l.en, l.jp, l.es);
    savekey = std::string(SaveKey::Only_ByChallengeType[static_cast<std::size_t>(index)]);
}

}  // namespace game
