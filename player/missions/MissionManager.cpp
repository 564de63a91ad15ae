#include "player/missions/MissionManager.h"

#include <algorithm>
#include <tuple>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/ServerText.h"

namespace {

void receiveMailAward(Corvane::Net::ByteBuffer& b) {
  if (!b.readBool()) {
    PopServerWarning(b.readUTF());
    return;
  }
  const std::int32_t uid = b.readInt();
  if (!Player::player) return;
  for (const auto& mail : Player::player->Mails()) {
    if (mail && mail->uid == uid) {
      mail->isReceive = true;
      Messenger::Broadcast(EGameEvent::E_RECEIVEMAIL_RSP, mail);
      return;
    }
  }
}

}  // namespace

void MissionManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(1291, [](std::int16_t, Corvane::Net::ByteBuffer& b) { receiveMailAward(b); });
}

void MissionManager::SendReceiveMailAward(std::int32_t mailUid) {
  SendGameRequest(3005, 3, true, [mailUid](Corvane::Net::ByteBuffer& b) { b.writeInt(mailUid); });
}

void MissionManager::GetAward(std::int16_t missionSid) {
  SoundKit::playSound("SE_button_reward");
  SendGameRequest(3016, 1, true, [missionSid](Corvane::Net::ByteBuffer& b) { b.writeShort(missionSid); });
}

bool InstallMissionManager() {
  return GeneralManager::SetFactory("MissionManager", [] { return std::make_unique<MissionManager>(); });
}

namespace {

// Where a mission's state sorts: what can be collected first, what is collected last.
int StateRank(Mission::MissionState state) {
  switch (state) {
    case Mission::MissionState::finished: return 0;
    case Mission::MissionState::notFinish: return 1;
    case Mission::MissionState::havemission: return 2;
    case Mission::MissionState::gotAward: return 3;
  }
  return 4;
}

}  // namespace

bool MissionManager::IsNewPlayerGuide() {
  const auto& player = Player::player;
  if (!player || player->Level() > 10 || !player->Missions()) return false;
  for (const auto& [sid, mission] : *player->Missions()) {
    if (mission && mission->type == kMainMission) return true;
  }
  return false;
}

bool MissionManager::BackToMainScreen() {
  if (localGuideMissionDic.contains(kBattleGuideLocalMission)) return true;
  const auto& player = Player::player;
  if (!player || !player->Missions()) return false;
  for (std::int16_t sid : kBattleGuideMissions) {
    if (player->Missions()->contains(sid)) return true;
  }
  return false;
}

void MissionManager::SortMissionList(bool chapter) {
  MissionList& list = chapter ? chapterMissionList : dailyMissionList;
  list.clear();
  const auto& player = Player::player;
  if (!player || !player->Missions()) return;
  for (const auto& [sid, mission] : *player->Missions()) {
    if (!mission || (mission->type == kChapterMission) != chapter) continue;
    list.push_back(mission);
  }
  std::stable_sort(list.begin(), list.end(), [](const std::shared_ptr<Mission>& a, const std::shared_ptr<Mission>& b) {
    return std::tuple(StateRank(a->State()), a->sid) < std::tuple(StateRank(b->State()), b->sid);
  });
}

void MissionManager::ShowMission() {
  if (showMissionHook) showMissionHook();
}

bool MissionManager::HasMatchMissionAlert() {
  return std::any_of(dailyMissionList.begin(), dailyMissionList.end(), [](const std::shared_ptr<Mission>& m) {
    return m && m->subType == kMatchDailySubType && !m->RewardGotten &&
           m->State() == Mission::MissionState::finished;
  });
}
