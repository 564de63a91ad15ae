#include "commerce/activity/FestivalActivityManager.h"

#include "net/ProtoBody.h"
#include "player/GameRequests.h"
#include "proto/Client.pb.h"
#include "ui/shell/UIManager.h"

namespace {
constexpr std::int16_t kActivity = 3060;

void sendMessage(std::uint8_t sub, bool watched, const google::protobuf::MessageLite& message) {
  SendGameRequest(kActivity, sub, watched, [&message](Corvane::Net::ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}
}  // namespace

void FestivalActivityManager::SendGetGrowUpTaskInfo(std::int8_t state) {
  SendGameRequest(kActivity, 25, true, [state](Corvane::Net::ByteBuffer& b) { b.writeByte(state); });
}
void FestivalActivityManager::SendGetAllActivity() { SendGameRequest(kActivity, 1, true); }
void FestivalActivityManager::SendGetAllNoviceActivity() { SendGameRequest(kActivity, 4, true); }

void FestivalActivityManager::Send_Get_Award(const std::string& actName, std::int32_t missionSid, std::int32_t count) {
  Proto::CLIENT_LOGIC_GET_TASK_AWARD message;
  message.set_act_name(actName);
  message.set_mission_sid(missionSid);
  message.set_count(count);
  sendMessage(3, true, message);
}

void FestivalActivityManager::SendGetBlueMapAward(std::int32_t missionSid, std::int32_t shipType,
                                                  const std::string& actName) {
  Proto::CLIENT_LOGIC_SET_TASK_TARGET message;
  message.set_mission_sid(missionSid);
  message.set_target_type(static_cast<std::int8_t>(shipType));
  message.set_act_name(actName);
  sendMessage(24, false, message);
}

void FestivalActivityManager::SendGetOneActivity(const std::string& actName) {
  Proto::CLIENT_LOGIC_GET_ACTIVITY_TASK_INFO message;
  message.set_actname(actName);
  sendMessage(2, true, message);
}

void FestivalActivityManager::CreateAwardPage(const Corvane::UI::UIArgs& args) {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->PopUnderRoot("POP_GetAwardSuccess", args);
}

void FestivalActivityManager::ResetForTests() {
  hasActivity = hasnoviceActivity = needAlert = noviceNeedAlert = false;
  activityIcon.clear();
  activityName.clear();
  activityTimeTips.clear();
  noviceactivityIcon.clear();
  noviceactivityName.clear();
  activityTime = 0;
  noviceActivityInfo.Clear();
}
