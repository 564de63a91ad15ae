#include "player/map/SlgManager.h"

#include <utility>

#include "core/GeneralManager.h"
#include "core/timer/TimerClock.h"
#include "net/ProtoBody.h"
#include "core/tables/rows/UnitServices.h"
#include "player/GameRequests.h"
#include "player/PlayerServices.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "proto/SlgClient.pb.h"

using Corvane::Net::ByteBuffer;

namespace {

constexpr std::int16_t kMapMain = 5500;
constexpr std::int16_t kFleetMain = 5501;
constexpr std::int16_t kBuildingMain = 5502;
constexpr std::int16_t kSkillMain = 5504;
constexpr std::int16_t kStartTimeMain = 3048;

void sendBare(std::int16_t main, std::uint8_t sub, bool watched = false) { SendGameRequest(main, sub, watched); }

void sendFlag(std::int16_t main, std::uint8_t sub, bool flag, bool watched = false) {
  SendGameRequest(main, sub, watched, [flag](ByteBuffer& b) { b.writeBool(flag); });
}

void sendMessage(std::int16_t main, std::uint8_t sub, const google::protobuf::MessageLite& message,
                 bool watched = false) {
  SendGameRequest(main, sub, watched, [&message](ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}

void sendShipType(std::uint8_t sub, bool watched, std::int32_t uid, std::int32_t type, std::int32_t fighteType) {
  Proto::CLIENT_LOGIC_UPDATE_FORMATION_SHIP_TYPE message;
  message.set_uid(uid);
  message.set_building_type(type);
  message.set_ship_type(fighteType);
  sendMessage(kFleetMain, sub, message, watched);
}

}  // namespace

SlgManager::SlgManager() = default;

SlgManager* SlgManager::Find() { return dynamic_cast<SlgManager*>(GeneralManager::FindManager("SlgManager")); }

void SlgManager::Initialize() {
  m_minGrid = GridPostion(0, 0);
  m_maxGrid = GridPostion(0, 0);
  lastRefreshTime = timerNow();
}

void SlgManager::UnInitialize() { Slg::instance().CleanAll(); }

namespace {

using ReplyHandler = void (SlgManager::*)(ByteBuffer&);

// The replies in the order they are bound.
constexpr std::pair<std::int16_t, ReplyHandler> kReplyTable[] = {
    {1163, &SlgManager::CORPS_SIGNUP_RSP},
    {4001, &SlgManager::SLG_ENTER_INFO_RSP},
    {4012, &SlgManager::REFRESH_INFO_MARCH},
    {4015, &SlgManager::GET_PERSONAL_REPORT_RSP},
    {4016, &SlgManager::GET_CORPS_REPORT_RSP},
    {4017, &SlgManager::GET_RANK_REPORT_RSP},
    {4019, &SlgManager::SLG_MAIN_INFO_RSP},
    {4023, &SlgManager::SLG_STATE_RSP},
    {4024, &SlgManager::SLG_END_INFO_RSP},
    {4021, &SlgManager::SLG_GET_AWARD_RSP},
    {4026, &SlgManager::SLG_RED_NOTICE},
    {1365, &SlgManager::SLG_APPLY_RSP},
    {1367, &SlgManager::GET_SLGAPPLIYLIST_RSP},
    {1351, &SlgManager::GET_STARTBATTLE_COUNTDOWN_RSP},
};

}  // namespace

const std::vector<std::int16_t>& SlgManager::BoundReplies() {
  static const std::vector<std::int16_t> ids = [] {
    std::vector<std::int16_t> list;
    for (const auto& entry : kReplyTable) list.push_back(entry.first);
    return list;
  }();
  return ids;
}

void SlgManager::RegistNetHandler() {
  for (const auto& entry : kReplyTable) {
    const ReplyHandler handler = entry.second;
    GeneralManager::RegistProtocal(entry.first, [this, handler](std::int16_t, ByteBuffer& reply) { (this->*handler)(reply); });
  }
}

void SlgManager::SlgInfo(bool isWorldSLG) { sendFlag(kMapMain, 1, isWorldSLG); }

void SlgManager::ExitSLG() {
  Slg& slg = Slg::instance();
  const std::uint8_t sub = slg.InDrillWar() ? 12 : 2;
  slg.CurSlgType = SlgType::None;
  if (auto* listener = Corvane::Net::NetEventListner::Instance()) listener->StopLeftTimeCounts();
  sendBare(kMapMain, sub);
}

void SlgManager::GetPersonalReport() {
  sendBare(kMapMain, 5);
  GetCorpsReport();
  GetRankReport();
}

void SlgManager::GetCorpsReport() { sendBare(kMapMain, 6); }

void SlgManager::GetRankReport() { sendBare(kMapMain, 7); }

void SlgManager::GetAward(bool isWorldSLG) { sendFlag(kMapMain, 8, isWorldSLG); }

void SlgManager::GetSlgState(bool isWorldSLG) { sendFlag(kMapMain, 9, isWorldSLG); }

void SlgManager::GetSlgEndInfo(bool isWorldSLG) { sendFlag(kMapMain, 10, isWorldSLG); }

void SlgManager::ApplySlg(bool isWorldSLG) { sendFlag(kMapMain, 15, isWorldSLG, true); }

void SlgManager::SendGetSlgApplyList(bool isWorldSLG) { sendFlag(kMapMain, 16, isWorldSLG); }

void SlgManager::UpdateATK(std::int32_t uid, std::int32_t type, std::int32_t fighteType) {
  sendShipType(3, true, uid, type, fighteType);
}

void SlgManager::UpdateSoloATK(std::int32_t uid, std::int32_t type, std::int32_t fighteType) {
  sendShipType(13, false, uid, type, fighteType);
}

void SlgManager::RemoveFleet(std::int32_t fleetID, std::int32_t type) {
  Proto::CLIENT_LOGIC_REMOVE_FORMATION message;
  message.set_uid(fleetID);
  message.set_formation_type(type);
  sendMessage(kFleetMain, 6, message);
}

void SlgManager::GetEnergy() { sendBare(kFleetMain, 14); }

void SlgManager::GETATKCOUNT() { sendBare(kFleetMain, 19); }

void SlgManager::SendGetOurView() { sendBare(kSkillMain, 3); }

void SlgManager::SendGetStartBattleCountdown() { sendBare(kStartTimeMain, 2); }

void SlgManager::CancelMark(std::int32_t x, std::int32_t y) {
  if (!Slg::instance().slgMark.contains(GridPostion::KeyOf(x, y))) return;
  Proto::CLIENT_LOGIC_MARK message;
  message.set_x(x);
  message.set_y(y);
  message.set_is_add(false);
  sendMessage(kBuildingMain, 3, message);
}

bool InstallSlgManager() {
  Corvane::Net::InstallNetEventListner();
  unitServices().inMapWar = [] { return Slg::instance().InSlg(); };
  playerServices().slgColonizeStation = [](std::int32_t uid) -> std::shared_ptr<ColonizeStation> {
    std::shared_ptr<FleetColon> colon = Slg::instance().GetFleetColon(uid);
    return colon ? colon->colonieStation : nullptr;
  };
  return GeneralManager::SetFactory("SlgManager", [] { return std::make_unique<SlgManager>(); });
}
