/*
 * Forwards each attack record unchanged to receiver, and drops it when receiver is empty.
 */
#include "game/combat/DamageTransmitter.h"

#include "game/combat/ObjStatus.h"

namespace game {

void DamageTransmitter::Attacked(const AttackedData& data) const {
    if (receiver) {
        receiver->Attacked(data);
    }
}

}  // namespace game
