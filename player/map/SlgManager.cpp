/*
 * Connects the map manager to the registry and the network. Installation supplies the factory and
 * the outside hooks, registration ties the reply ids of one table to member handlers, and the
 * small requests here go out under a main id and a sub id with few or no fields. Initialize and
 * UnInitialize bracket the time in which Running hands the manager out, while Find ignores that
 * state. The war's own state lives in the Slg singleton, which is emptied when the manager shuts
 * down. No request here returns a result: whatever the server answers comes in through the bound
 * handlers.
 */
#include "player/map/SlgManager.h"

#include <utility>

#include "core/GeneralManager.h"
#include "core/timer/TimerClock.h"
#include "net/ProtoBody.h"
#include "core/tables/rows/UnitServices.h"
#include "player/GameRequests.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "player/map/SlgRequests.h"
#include "proto/SlgClient.pb.h"

using Corvane::Net::ByteBuffer;

namespace {

using namespace slg_requests;

// Shared body of UpdateATK and UpdateSoloATK, which differ only in the sub id and in whether the
// request is watched. Mind the field names: type travels as the building type and fighteType as
// the ship type.
void sendShipType(std::uint8_t sub, bool watched, std::int32_t uid, std::int32_t type, std::int32_t fighteType) {
  Proto::CLIENT_LOGIC_UPDATE_FORMATION_SHIP_TYPE message;
  message.set_uid(uid);
  message.set_building_type(type);
  message.set_ship_type(fighteType);
  sendMessage(kFleetMain, sub, message, watched);
}

}  // namespace

SlgManager::SlgManager() = default;


// The cast gives null both for a null entry and for an object of another class held under this
// name.
SlgManager* SlgManager::Find() { return dynamic_cast<SlgManager*>(GeneralManager::FindManager("SlgManager")); }

SlgManager* SlgManager::Running() {
  SlgManager* manager = Find();
  return manager && manager->running_ ? manager : nullptr;
}

void SlgManager::Initialize() {
  m_minGrid = GridPostion(0, 0);
  m_maxGrid = GridPostion(0, 0);
  // Starting the clock at now makes the camera check's 0.5 s wait count from here.
  lastRefreshTime = timerNow();
  running_ = true;
}

void SlgManager::UnInitialize() {
  // Dropped before the model is emptied, so whoever asks Running during the clean-up already gets
  // null.
  running_ = false;
  Slg::instance().CleanAll();
}

namespace {

using Handler = void (SlgManager::*)(ByteBuffer&);
// One row serves both RegistNetHandler and BoundReplies, so the bound ids and the reported ids
// cannot drift apart.
struct Binding {
  std::int16_t id;
  Handler handler;
};

// The replies in their binding order.
constexpr Binding kBindings[] = {
    {2051, &SlgManager::SLG_CREATMARKPOINT_RSP},
    {2047, &SlgManager::SLG_SYCNCORPSHIP_RSP},
    {2043, &SlgManager::SLG_SYCN_RES},
    {4009, &SlgManager::SLG_GETMARCH_RSP},
    {4025, &SlgManager::SLG_GETMARCH_BACK_RSP},
    {4013, &SlgManager::SLG_CREATFORTRESS_RSP},
    {4014, &SlgManager::SLG_CREATSTARGATE_RSP},
    {4008, &SlgManager::SLG_ADD_COLON_RSP},
    {4005, &SlgManager::SLG_REMOVEFLEET_RSP},
    {1163, &SlgManager::CORPS_SIGNUP_RSP},
    {4001, &SlgManager::SLG_ENTER_INFO_RSP},
    {4002, &SlgManager::SLG_ADD_ATK_RSP},
    {4012, &SlgManager::REFRESH_INFO_MARCH},
    {4015, &SlgManager::GET_PERSONAL_REPORT_RSP},
    {4016, &SlgManager::GET_CORPS_REPORT_RSP},
    {4017, &SlgManager::GET_RANK_REPORT_RSP},
    {4018, &SlgManager::SLG_MARK_RSP},
    {4019, &SlgManager::SLG_MAIN_INFO_RSP},
    {4006, &SlgManager::SLG_SYNC_FORMATION},
    {4007, &SlgManager::SLG_SYNC_COLON},
    {4020, &SlgManager::SLG_SCAN_RSP},
    {4022, &SlgManager::SLG_RefreshMineral_Rsp},
    {4023, &SlgManager::SLG_STATE_RSP},
    {4024, &SlgManager::SLG_END_INFO_RSP},
    {4021, &SlgManager::SLG_GET_AWARD_RSP},
    {1304, &SlgManager::ChangeFormationType_Rsp},
    {4026, &SlgManager::SLG_RED_NOTICE},
    {4518, &SlgManager::USE_SKILL_RSP},
    {4520, &SlgManager::SLG_GET_ATK_COUNT_RSP},
    {4519, &SlgManager::SLG_BUY_ATK_COUNT_RSP},
    {1365, &SlgManager::SLG_APPLY_RSP},
    {1367, &SlgManager::GET_SLGAPPLIYLIST_RSP},
    {1351, &SlgManager::GET_STARTBATTLE_COUNTDOWN_RSP},
};

}  // namespace

const std::vector<std::int16_t>& SlgManager::BoundReplies() {
  // Built on the first call and kept for the life of the program, so callers may hold on to the
  // reference.
  static const std::vector<std::int16_t> ids = [] {
    std::vector<std::int16_t> out;
    for (const Binding& binding : kBindings) out.push_back(binding.id);
    return out;
  }();
  return ids;
}

void SlgManager::RegistNetHandler() {
  // The id passed to the lambda is ignored because the row has already chosen the handler: 4009
  // leads straight to SLG_GETMARCH_RSP. The lambda keeps a plain this pointer, so a binding must
  // not be called once the manager is gone.
  for (const Binding& binding : kBindings) {
    const Handler handler = binding.handler;
    GeneralManager::RegistProtocal(binding.id,
                                   [this, handler](std::int16_t, ByteBuffer& reply) { (this->*handler)(reply); });
  }
}

void SlgManager::SlgInfo(bool isWorldSLG) { sendFlag(kMapMain, 1, isWorldSLG); }

void SlgManager::ExitSLG() {
  Slg& slg = Slg::instance();
  // Asked before CurSlgType is cleared below, so that the answer concerns the war being left.
  const std::uint8_t sub = slg.InDrillWar() ? 12 : 2;
  slg.CurSlgType = SlgType::None;
  if (auto* listener = Corvane::Net::NetEventListner::Instance()) listener->StopLeftTimeCounts();
  sendBare(kMapMain, sub);
}

// One call asks for all three reports, with the sub ids 5, 6 and 7; the other two can also be
// asked for alone.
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

// Only asks for the removal. The mark stays in the model until SLG_MARK_RSP handles a reply with
// is_add false.
void SlgManager::CancelMark(std::int32_t x, std::int32_t y) {
  if (Slg::instance().slgMark.contains(GridPostion::KeyOf(x, y))) MarkUnit(x, y, false, 0);
}

bool InstallSlgManager() {
  Corvane::Net::InstallNetEventListner();
  // The hook looks the manager up at each call instead of capturing it, so it can be set before
  // the factory has made one; without a manager the check is dropped.
  FleetMarch::sendMarchCheck = [](std::int32_t kind, std::int32_t uid) {
    if (SlgManager* manager = SlgManager::Find()) manager->SendMarchCheckReq(kind, uid);
  };
  unitServices().inMapWar = [] { return Slg::instance().InSlg(); };
  return GeneralManager::SetFactory("SlgManager", [] { return std::make_unique<SlgManager>(); });
}
