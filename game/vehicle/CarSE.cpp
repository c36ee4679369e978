/*
 * Sets the engine sound's volume each frame from who is driving the car. Start gathers the
 * components on the car body, and Volume picks the rule for the body's current state: silent when
 * free, on or off for traffic, proportional to speed for the player.
 */
#include "game/vehicle/CarSE.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/vehicle/NPCarController.h"
#include "game/vehicle/PlayerCarController.h"
#include "game/vehicle/VehicleBody.h"
#include "game/vehicle/VehicleStatus.h"

namespace game {

namespace {
// The driving controllers are looked for on the body's parent; a body without a parent yields
// null, which Volume treats as silence.
template <class T>
T* OnParent(const engine::Component& c) {
    engine::Transform* parent = c.transform().parent();
    return parent ? parent->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

void CarSE::Start() {
    aud_drive = GetComponent<engine::AudioSource>();
    vehicleBody = GetComponent<VehicleBody>();
    vehicleStatus = GetComponent<VehicleStatus>();
    engine::CheckRequired(*this, aud_drive && vehicleBody && vehicleStatus,
                          "the car body's audio source, VehicleBody and VehicleStatus");
    if (vehicleBody->state == VehicleBody::State::NPC) {
        npcarController = OnParent<NPCarController>(*this);
    }
}

void CarSE::Update() {
    aud_drive->volume = Volume();
}

float CarSE::Volume() {
    switch (vehicleBody->state) {
        case VehicleBody::State::Free:
            return 0.0f;
        case VehicleBody::State::NPC:
            return npcarController && !engine::Mathf::Approximately(npcarController->currentSpeed, 0.0f)
                       ? maxVol_drive_NPC
                       : 0.0f;
        case VehicleBody::State::Player:
            // Looked up on demand, since a car can become the player's long after Start; once
            // found, it is kept.
            if (!pcc) {
                pcc = OnParent<PlayerCarController>(*this);
            }
            // Also guards the division below against a top speed of zero.
            if (!pcc || !(vehicleStatus->speed_player_max_fwd > 0.0f)) {
                return 0.0f;
            }
            // Abs makes reversing sound like driving forward: at speed -10 with a top speed of 20
            // the volume is half of maxVol_drive_Player.
            return engine::Mathf::Abs(pcc->currentSpeed) / vehicleStatus->speed_player_max_fwd *
                   maxVol_drive_Player;
    }
    return 0.0f;
}

}  // namespace game
