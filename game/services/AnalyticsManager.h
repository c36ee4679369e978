#pragma once
// AnalyticsManager: the game's four analytics events, recorded through the runtime's analytics
// service. Nothing is recorded inside development tools (CannotSend).
//
//   "PlayMissionID"  {"ID": "<id>"}                  a mission starts (retries included)
//   "MissionStep"    {"ID<id>": "Start" | "Clear"}    right after it, and at a clear
//   "ClearTime"      {"ID<id>": <whole seconds>}      right after the "Clear" step
//   "NonActGameOver" {"NonActGameOver": "NonActGameOver"}  a death outside a mission

#include <string>

namespace game {

class AnalyticsManager {
  public:
    static void SendPlayMissionID(int id);
    static void SendMissionStep(int id, const std::string& step);
    /// `time` in seconds, truncated to whole seconds.
    static void SendClearTime(int id, float time);
    static void SendNonActGameOver();
    /// True inside development tools (the editor flag of the device).
    static bool CannotSend();
};

}  // namespace game
