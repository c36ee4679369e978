/*
 * Turns the game's events into custom analytics events that carry one key and one value each. The
 * public senders build the name, key and value and hand them to Send, which drops the event when
 * CannotSend is true, so a new sender that goes through Send needs no check of its own.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/Device.h"

namespace game {

namespace {

// Puts the mission id into the key itself: id 7 gives "ID7".
std::string IdKey(int id) {
    return "ID" + std::to_string(id);
}

void Send(const std::string& name, const std::string& key, engine::AnalyticsValue value) {
    if (AnalyticsManager::CannotSend()) {
        return;
    }
    engine::Analytics::CustomEvent(name, {{key, std::move(value)}});
}

}  // namespace

void AnalyticsManager::SendPlayMissionID(int id) {
    Send("PlayMissionID", "ID", std::to_string(id));
}

void AnalyticsManager::SendMissionStep(int id, const std::string& step) {
    Send("MissionStep", IdKey(id), step);
}

void AnalyticsManager::SendClearTime(int id, float time) {
    // The cast drops the fraction, so 83.9 seconds is sent as 83.
    Send("ClearTime", IdKey(id), static_cast<int>(time));
}

void AnalyticsManager::SendNonActGameOver() {
    Send("NonActGameOver", "NonActGameOver", std::string("NonActGameOver"));
}

bool AnalyticsManager::CannotSend() {
    return engine::Device::isEditor();
}

}  // namespace game
