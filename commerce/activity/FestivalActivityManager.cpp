#include "commerce/activity/FestivalActivityManager.h"

#include "player/GameRequests.h"

namespace {
constexpr std::int16_t kActivity = 3060;
}

void FestivalActivityManager::SendGetGrowUpTaskInfo(std::int8_t state) {
  SendGameRequest(kActivity, 25, true, [state](Corvane::Net::ByteBuffer& b) { b.writeByte(state); });
}
void FestivalActivityManager::SendGetAllActivity() { SendGameRequest(kActivity, 1, true); }
void FestivalActivityManager::SendGetAllNoviceActivity() { SendGameRequest(kActivity, 4, true); }

void FestivalActivityManager::ResetForTests() {
  hasActivity = hasnoviceActivity = needAlert = noviceNeedAlert = false;
  activityIcon.clear();
  activityName.clear();
  activityTimeTips.clear();
  noviceactivityIcon.clear();
  noviceactivityName.clear();
  activityTime = 0;
}
