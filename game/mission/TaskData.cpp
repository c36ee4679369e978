/*
 * Gives a task its label and save-key suffix according to its type; the label is fixed at
 * construction, so a later language change needs a new TaskData.
 */
#include "game/mission/TaskData.h"

#include "game/foundation/DynamicLocalizer.h"
#include "game/foundation/SaveKey.h"

namespace game {

TaskData::TaskData(Type type) {
    if (type == Type::NoDamage) {
        label = DynamicLocalizer::Get("No damage", "ノーダメージ", "Sin daños");
        savekey = std::string(SaveKey::NoDamage);
    } else {
        label = DynamicLocalizer::Get("Attack 70m or more away", "遠距離(70m以上)で倒す",
                                      "A 70m o más de distancia");
        savekey = std::string(SaveKey::Range_Long);
    }
}

}  // namespace game
