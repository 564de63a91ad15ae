#pragma once
// The strategic map's manager: the one sender of map requests and the one
// handler of map replies, which it applies to the map model Slg. The registry
// makes one instance (Find). Reply handlers read a record whole before they
// apply it: a malformed one is logged and changes nothing. The map's screens and
// war state above the model are reached through MapView, the matching screens
// through MatchView, the main view through Hooks. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "player/map/GridPostion.h"

namespace Proto {
class LOGIC_CLIENT_PLAYER_ENTER_SLG;
class LOGIC_CLIENT_SLG_MARCH;
}  // namespace Proto

class SlgManager : public IManager {
 public:
  // Serial number of the last area push applied; 0 after Slg::CleanAll and each map opening.
  static inline std::int32_t Info_num = 0;

  SlgManager();

  // The registered instance, or null (before the registry is filled, or in a
  // test that did not install it).
  static SlgManager* Find();
  // The registered instance between its Initialize and UnInitialize, or null: the map
  // units' descents send their marches only to a manager that runs.
  static SlgManager* Running();

  void Initialize() override;
  void UnInitialize() override;
  void RegistNetHandler() override;

  // Requests.
  void SlgInfo(bool isWorldSLG);
  // 5500/12 in a drill war, else 5500/2, empty; the war type is None before it leaves.
  void ExitSLG();
  void GetPersonalReport();
  void GetCorpsReport();
  void GetRankReport();
  void GetAward(bool isWorldSLG);
  void GetSlgState(bool isWorldSLG);
  void GetSlgEndInfo(bool isWorldSLG);
  void ApplySlg(bool isWorldSLG);
  void SendGetSlgApplyList(bool isWorldSLG);
  void UpdateATK(std::int32_t uid, std::int32_t type, std::int32_t fighteType);
  void UpdateSoloATK(std::int32_t uid, std::int32_t type, std::int32_t fighteType);
  void RemoveFleet(std::int32_t fleetID, std::int32_t type);
  void GetEnergy();
  void GETATKCOUNT();
  void SendGetOurView();
  void SendGetStartBattleCountdown();
  // 5502/3 with is_add false and kind 0, only when the model holds a mark on the cell.
  void CancelMark(std::int32_t x, std::int32_t y);

  // Marches. 5501/8, the one sender of a march; a given playDown flag (the map
  // unit's descent) is cleared first.
  void SendMarchReq(std::int32_t type, std::int32_t uid, std::int32_t x, std::int32_t y, std::int32_t tarPosx,
                    std::int32_t tarPosy, bool* playDown = nullptr);
  // 5501/9, the state of a leg past its end.
  void SendMarchCheckReq(std::int32_t type, std::int32_t uid);
  // 5501/12, watched: the march turns back.
  void SendMarchBackReq(std::int32_t type, std::int32_t uid);

  // Fleets on the map: 5501/7, /4, /10, /11 (plain uid and type, watched), /18 (watched).
  void AddATK();
  void AddColon(std::int32_t colonID);
  void SendRefreshMineral();
  void SaveFormationType(std::int32_t uid, std::int8_t type);
  void BUYATKCOUNT();

  // Marks, radars, buildings and skills. Cells go out as signed 8-bit values (boards
  // hold at most 100 rows). Fortress and star gate use the sub ids 5 and 6 in a drill
  // war, the radar slg_type 2 there.
  void MarkUnit(std::int32_t x, std::int32_t y, bool add, std::int32_t type);
  void UseRader(std::int32_t x, std::int32_t y);
  void CreatFortress(std::int32_t x, std::int32_t y);
  void CreatStarGate(std::int32_t x, std::int32_t y);
  void SoloUseSkill(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t uid);

  // The view window: the corners without sending; the camera's check (a corner
  // cell changed and more than 0.5 s of the monotonic clock passed); the request.
  void UpdateCamPos();
  void UpdateGridInfo();
  void SendRefreshMap();
  GridPostion GetGridPos(float x, float y) const;

  // Reply handlers, given the whole reply (the id first).
  void SLG_STATE_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_ENTER_INFO_RSP(Corvane::Net::ByteBuffer& reply);
  void REFRESH_INFO_MARCH(Corvane::Net::ByteBuffer& reply);
  void SLG_END_INFO_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_GET_AWARD_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_MAIN_INFO_RSP(Corvane::Net::ByteBuffer& reply);
  void GET_PERSONAL_REPORT_RSP(Corvane::Net::ByteBuffer& reply);
  void GET_CORPS_REPORT_RSP(Corvane::Net::ByteBuffer& reply);
  void GET_RANK_REPORT_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_RED_NOTICE(Corvane::Net::ByteBuffer& reply);
  void CORPS_SIGNUP_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_APPLY_RSP(Corvane::Net::ByteBuffer& reply);
  void GET_SLGAPPLIYLIST_RSP(Corvane::Net::ByteBuffer& reply);
  void GET_STARTBATTLE_COUNTDOWN_RSP(Corvane::Net::ByteBuffer& reply);
  // Marches.
  void SLG_GETMARCH_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_GETMARCH_BACK_RSP(Corvane::Net::ByteBuffer& reply);
  // A 4009 reply with move_time 0; true when it was a jump through a star gate or wormhole.
  bool ScynFleet(const Proto::LOGIC_CLIENT_SLG_MARCH& reply);
  // Fleets on the map.
  void SLG_ADD_ATK_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_SYNC_FORMATION(Corvane::Net::ByteBuffer& reply);
  void SLG_ADD_COLON_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_SYNC_COLON(Corvane::Net::ByteBuffer& reply);
  void SLG_REMOVEFLEET_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_RefreshMineral_Rsp(Corvane::Net::ByteBuffer& reply);
  void ChangeFormationType_Rsp(Corvane::Net::ByteBuffer& reply);
  void SLG_BUY_ATK_COUNT_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_GET_ATK_COUNT_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_SYCNCORPSHIP_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_SYCN_RES(Corvane::Net::ByteBuffer& reply);
  // Marks, radars, buildings and skills.
  void SLG_MARK_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_CREATMARKPOINT_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_SCAN_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_CREATFORTRESS_RSP(Corvane::Net::ByteBuffer& reply);
  void SLG_CREATSTARGATE_RSP(Corvane::Net::ByteBuffer& reply);
  void USE_SKILL_RSP(Corvane::Net::ByteBuffer& reply);

  // The reply ids this manager binds, in binding order.
  static const std::vector<std::int16_t>& BoundReplies();

  GridPostion m_minGrid;
  GridPostion m_maxGrid;
  // Viewport corners: bottom left and top right.
  const float m_minPos[3] = {0.0f, 0.0f, 0.0f};
  const float m_maxPos[3] = {1.0f, 1.0f, 0.0f};
  // Monotonic seconds (the timer clock) of the last window request.
  float lastRefreshTime = 0.0f;
  bool moveorattack = true;
  // The war whose war-end pop-up an area push has opened: once a war.
  std::string warEndOpenedFor;

 private:
  struct EnterTail;
  bool running_ = false;
  // The detail steps of 4001 on a message and its tail read whole before.
  void Detail(const Proto::LOGIC_CLIENT_PLAYER_ENTER_SLG& message, const EnterTail& tail);
};

// Registers the manager's factory with the registry.
bool InstallSlgManager();
