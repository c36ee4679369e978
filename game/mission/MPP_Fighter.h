#pragma once
// MPP_Fighter: a placed mission fighter: its looks, behaviour type, patrol speed and the combat
// parameters, named by their ParamEnemy asset.
//
//   {"pos": [0, 0, 15], "body": 0, "figure": 2, "sex": 1, "type": 1, "param": "Act_Pistol"}

#include <memory>
#include <string>

#include "game/mission/MPP.h"
#include "game/mission/ParamEnemy.h"

namespace game {

struct MPP_Fighter : MPP {
    /// Appearance, as the requestor's (-1 = random figure).
    int body = 0;
    int figure = -1;
    /// CharaSetter::Sex: Random 0, Male 1, Female 2, None 3.
    int sex = 0;
    /// FighterCtrl::Type: Walker 0, Chaser 1, Defender 2.
    int type = 0;
    /// Patrol speed in m/s; 0 keeps the fighter template's.
    float patrolSpeed = 0.0f;
    /// Name of the ParamEnemy asset ("ParamEnemy/" + paramName).
    std::string paramName;
    /// The parameters found under paramName when the record was read (never null in a read record).
    std::shared_ptr<const ParamEnemy> param;

    /// "param" is required and must name an existing ParamEnemy; type 0 .. 2, sex 0 .. 3, patrol
    /// speed >= 0.
    void Read(const engine::JsonReader& r);
};

}  // namespace game
