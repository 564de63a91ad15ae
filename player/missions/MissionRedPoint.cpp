/*
 * Passes the dot's state to the red-dot manager, looked up by name on every call.
 */
#include "player/missions/MissionRedPoint.h"

#include "core/GeneralManager.h"

void SetMissionRedPoint(RedPointType type, bool on) {
  if (auto* dots = dynamic_cast<RedPointManager*>(GeneralManager::FindManager("RedPointManager"))) dots->SetRedPoint(type, on);
}
