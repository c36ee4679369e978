#pragma once
// The mission screens' item templates and the requestor figure:
//   "UI/MissionItem"   one mission of the list (ListItem_Mission), renamed "MissionItem_<id>"
//   "UI/TaskItem"      one task or challenge mark (ListItem_Task)
//   "UI/ChallengeItem" one challenge with its play button (ListItem_Challenge), the button renamed
//                      "ChallengePlayBtn_<type>"
//   "NPC/Requestor"    the standing figure of the briefing (looks from TempAppearParam)
//   "Things/Burger"    the flying burger (BurgerCtrl), a mission thing

namespace game {

inline constexpr const char* MISSION_ITEM_TEMPLATE = "UI/MissionItem";
inline constexpr const char* TASK_ITEM_TEMPLATE = "UI/TaskItem";
inline constexpr const char* CHALLENGE_ITEM_TEMPLATE = "UI/ChallengeItem";
inline constexpr const char* REQUESTOR_TEMPLATE = "NPC/Requestor";
inline constexpr const char* BURGER_TEMPLATE = "Things/Burger";

/// Registers the five templates (once per program; RegisterContent calls it).
void RegisterMissionTemplates();

}  // namespace game
