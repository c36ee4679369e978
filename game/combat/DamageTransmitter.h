#pragma once
// DamageTransmitter: on a secondary collider tagged "DamageTransmitter" (a car's extra box, a part of
// a large target); passes every attack it receives on to another object's status.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

struct AttackedData;
class ObjStatus;

class DamageTransmitter : public engine::Component {
  public:
    /// The status that takes the attacks (set by the template; required).
    engine::Ref<ObjStatus> receiver;

    /// receiver.Attacked with the same record, through its virtual extensions.
    void Attacked(const AttackedData& data) const;
};

}  // namespace game
