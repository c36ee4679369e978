#include "game/ui/RadarMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game {

void RadarMarker::Init(engine::Transform& marked, Type kind) {
    target = marked;
    type = kind;
}

void RadarMarker::Update() {
    if (target == nullptr) {
        engine::Destroy(gameObject());
    }
}

}  // namespace game
