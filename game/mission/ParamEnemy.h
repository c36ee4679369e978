#pragma once
// ParamEnemy: the combat parameters of one kind of fighter, a data asset of its own
// ("ParamEnemy/" + name) shared by mission placements, the street population and the wanted level.
// InitFighter applies it to a fighter right after the fighter is created.
//
//   {"weapon": 1, "life": 100, "moveSpeed": 2.6, "attackInterval": 2.0, "accuracy": 40}

#include "engine/core/JsonReader.h"
#include "game/combat/WeaponId.h"

namespace game {

struct ParamEnemy {
    /// Weapon id the fighter equips (0 .. WeaponId::Max).
    int weapon = WeaponId::Pistol;
    /// Starting life (> 0).
    float life = 100.0f;
    /// Agent speed while chasing, m/s (> 0).
    float moveSpeed = 2.5f;
    /// Mean seconds between shots (> 0).
    float attackInterval = 2.0f;
    /// Hit chance of each shot in percent, 0 .. MAX_ACCURACY (which always hits).
    int accuracy = 50;
    static constexpr int MAX_ACCURACY = 99;

    /// Every field is required; throws AssetError (file and field) on a missing or wrong field, a
    /// weapon id outside 0 .. WeaponId::Max, a non-positive life, speed or interval, or an accuracy outside 0
    /// .. 99.
    void Read(const engine::JsonReader& r);
};

}  // namespace game
