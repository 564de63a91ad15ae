/*
 * Runs the ready countdown and handles six small server replies about supporters, coins, PvP and
 * battle data. Each handler reads its body strictly in the order the fields arrive, then writes
 * session or player state, broadcasts an event or shows a warning. A reply id reaches its handler
 * only once InstallBattleTimerReplies has bound it.
 */
#include "battle/session/BattleTimers.h"

#include <cmath>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BindReply.h"
#include "core/Messenger.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerView.h"
#include "player/fleets/AtkFleet.h"

using Corvane::Net::ByteBuffer;

namespace {

void warn(const std::string& key) {
  if (PlayerView* view = playerView().For("PopWarning")) view->PopWarning(localizedKey(key));
}

}  // namespace

TimeEvent& BattleCountdown::InitEvent(std::int32_t timer, std::int32_t alltime) {
  // The action holds a bare this, so it must not be called after the countdown is gone. Mode and
  // session state are looked at when the time runs out, not here.
  timeOverAction = [this] { StartBattle(); };
  return TimeEvent::InitEvent(timer, alltime);
}

void BattleCountdown::StartBattle() {
  const BattleType mode = BattleManager::battleMode;
  if (mode == BattleType::PVE || mode == BattleType::Drill) return;
  if (BattleManager::sceneState == BattleState::BATTLE_END) return;
  Messenger::Broadcast(EGameEvent::E_STARTBATTLE_COUNTDOWN);
}

std::shared_ptr<TimeEvent> BattleCountdown::Get() {
  if (!BattleManager::_battleCountdown) BattleManager::_battleCountdown = std::make_shared<BattleCountdown>();
  return BattleManager::_battleCountdown;
}

std::shared_ptr<BattleSupporter> BattleSupporter::bytesReadSupporter(ByteBuffer& buffer) {
  auto supporter = std::make_shared<BattleSupporter>();
  auto fleet = std::make_shared<AtkFleet>();
  fleet->supportBytesRead(buffer);
  // Counted before the move below empties the local pointer. The array's size is used when there
  // is an array, the dictionary's otherwise; two formations mean six floats follow.
  const std::size_t formations = fleet->formations ? fleet->formations->size() : fleet->formationsDic.size();
  supporter->fleet = std::move(fleet);
  // Each point is read before it is kept, so a count the bytes cannot hold fails
  // the read instead of reserving for it.
  for (std::size_t i = 0; i < formations; ++i) {
    plat::Vector3 point;
    point.x = buffer.readFloat();
    point.y = buffer.readFloat();
    point.z = buffer.readFloat();
    supporter->jumpPoints.push_back(point);
  }
  return supporter;
}

namespace BattleTimerReplies {

void BATTLE_BUFF_RSP(ByteBuffer& body) {
  if (body.readBool()) {
    // The short and the int are read only to get past them to the coin.
    body.readShort();
    body.readInt();
    const std::int32_t coin = body.readInt();
    if (Player::player) Player::player->Coin(coin);
    return;
  }
  warn(body.readUTF());
  body.readInt();
}

void SEND_FIRST_GUIDE_DATA_RECV_COMMAND(ByteBuffer& body) {
  std::shared_ptr<BattleSupporter> supporter = BattleSupporter::bytesReadSupporter(body);
  Messenger::Broadcast(EGameEvent::E_BattleSupport, supporter);
}

void ON_PUSH_DRIVESHIP_USEABLE(ByteBuffer& body) {
  BattleSceneBehaviour::IsDriveShipUseable = body.readBool();
  Messenger::Broadcast(EGameEvent::E_RefreshDriveShipUseable);
}

void REFRESH_PVP_STATE(ByteBuffer& body) {
  const bool open = body.readBool();
  // The reason is in the body only when PvP is locked; on opening, the previous text stays in
  // place.
  if (!open) BattleManager::pvpLockedTips = body.readUTF();
  BattleManager::pvpIsOpen = open;
}

void REFRESH_BATTLEDATA(ByteBuffer& body) {
  const std::int32_t a = body.readByte_();
  const float b = body.readFloat();
  const std::int32_t c = body.readByte_();
  // In the float the server sent: 0.29 shows 29, where the product in double is 28.99...
  const float hundredths = std::floor(b * 100.0f);
  // Casting NaN, an infinity or a value outside the int32 range is undefined, so anything not
  // finite or not below 2.0e9 in size becomes 0. Floor goes downwards for negatives too: -0.125
  // gives -12.5 and then -13.
  const std::int32_t scaled = std::isfinite(hundredths) && std::fabs(hundredths) < 2.0e9
                                  ? static_cast<std::int32_t>(hundredths)
                                  : 0;
  Messenger::Broadcast(EGameEvent::E_REFRESH_BATTLEDATA, a * 5, scaled, c);
}

void MATCH_ATTACK_FORMATION(ByteBuffer& body) {
  if (!body.readBool()) warn(body.readUTF());
}

}  // namespace BattleTimerReplies

void InstallBattleTimerReplies() {
  BindReply(1128, &BattleTimerReplies::BATTLE_BUFF_RSP);
  BindReply(1130, &BattleTimerReplies::SEND_FIRST_GUIDE_DATA_RECV_COMMAND);
  BindReply(1237, &BattleTimerReplies::REFRESH_BATTLEDATA);
  BindReply(1346, &BattleTimerReplies::REFRESH_PVP_STATE);
  BindReply(2017, &BattleTimerReplies::MATCH_ATTACK_FORMATION);
  BindReply(3211, &BattleTimerReplies::ON_PUSH_DRIVESHIP_USEABLE);
}
