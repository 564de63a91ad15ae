#include "player/missions/MissionManager.h"

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "player/GameRequests.h"
#include "player/Player.h"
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

bool InstallMissionManager() {
  return GeneralManager::SetFactory("MissionManager", [] { return std::make_unique<MissionManager>(); });
}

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
