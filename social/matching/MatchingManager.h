#pragma once
// The 3v3 team matching feature: the room (its state, members and matching
// time) with every room request, reply and push; the seasons and finished wars
// (the held history with the season's name and time, the season-award table,
// the match score and segment) and the match store's requests; the openers of
// the feature's pop-ups. State lives in the class for the process; the
// registered instance binds the reply handlers. Main thread only.
//
// Held messages are never copied: screens read them through these fields and
// keep what they show by shared pointer, so a replaced record stays valid for
// a screen that still holds it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "proto/MatchObj.pb.h"
#include "proto/SeasonClientProto.pb.h"
#include "proto/SlgClient.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "ui/shell/UIArgs.h"

// The states of a 3v3 room; the numbers travel in the room refresh (3918).
enum class Matching3v3StateType : std::int32_t {
  NONE = 0,             // not in a room
  WAITPLAYERJOIN = 1,   // in a room, waiting for members or the start of matching
  MATCHING = 2,         // queued for an opposing team
  MATCHINGSUCCESS = 3,  // an opposing team was found; the ready check is open
  WAITPLAYERREADY = 4,  // the player confirmed and waits for the others
  WAITGAMEBEGAIN = 5,   // the ready check passed; the war is about to begin
  INGAME = 6,           // the room's war is running
};

class MatchingManager : public IManager {
 public:
  using PlayerList = std::vector<std::shared_ptr<Proto::PlayerMatchInfo>>;
  using History = Proto::LOGIC_CLIENT_MELEE_HISTORY;
  // One finished war as the result screen takes it; the arguments of the
  // result screen (Matching3v3Result) are [WarEntry, bool fromHistory].
  using WarEntry = std::shared_ptr<const Proto::WarEndSettleInfo>;

  void Initialize() override {}
  // The way back to login: the season pop-up flag clears, and no room
  // survives a relogin (state NONE, the member list emptied).
  void UnInitialize() override;
  // One handler for each of 3901-3916, 3918, 3948-3950 and 1371-1375.
  void RegistNetHandler() override;

  // The room's members in the server's order, the player's own entry included.
  static inline PlayerList match3v3PlayerList;
  // Seconds of matching already elapsed, from the room refresh.
  static inline std::int32_t matchingTimer = 0;
  // The season-settlement pop-up is open; it clears the flag when it hides.
  static inline bool hasMatchSeasonPage = false;
  // The player's 3v3 history (newest first) with the current season's name and
  // time; null until the first one arrives (3950, or a 3949 or 1375 before it).
  static inline std::shared_ptr<History> warEndSettleInfo;
  // The season-award table; null until the first 1373.
  static inline std::shared_ptr<const Proto::LOGIC_CLIENT_SHOW_GALAXY_SEASON_REWARD> seasonAwardInfo;

  static Matching3v3StateType m_curRoomState() { return roomState_; }
  // WAITGAMEBEGAIN marks the 3v3 card pop-up as due (Slg3v3Manager::needExtract)
  // on every set; only a change is stored and announced (E_MAT3V3_STATE_CHANGE).
  static void m_curRoomState(Matching3v3StateType state);

  // The ishost flag of the first member with that user id; false for none.
  static bool IsRoomHost(const std::string& userId);

  // Room requests on 3055, each a size and its message, unwatched.
  static void SendGet3v3State();                                                       // 1
  static void SendCorpsShot();                                                         // 2
  static void SendJoinRoom(const std::string& invitename, const std::string& roomuid);  // 3
  static void SendGetFriendList(std::int32_t status);                                  // 4
  static void SendInvatate(std::int32_t status, const std::string& userid);            // 5
  static void SendRespond(bool accept, const std::string& roomid, const std::string& userid);  // 6
  static void SendOutPeople(const std::string& userId);                                // 7
  static void SendExitRoom(const std::string& userid);                                 // 8
  static void SendBegainMatch();                                                       // 9
  static void CancelMatch();                                                           // 10
  static void SendReady(bool isready);                                                 // 11
  static void SendReadyCountdownOver();                                                // 12
  static void IntoGame();                                                              // 13
  static void SendGetRoomPlayerList();                                                 // 14, a size of 0
  // 3055/14 with nothing after the sub id: the season-award table.
  static void SendGetAwardInfo();
  // The match store: 5505/1 (the type as one byte) and 5505/3, both watched.
  static void SendGetStoreInfo(std::uint8_t storeType);
  static void SendBuyGoods(std::int32_t sid, std::int32_t count, std::int32_t storeType);
  // 5500/17, no body, unwatched.
  static void SendGetPLayerIsInRoom();
  // Reply 3948: one bool, announced as E_GetPLayerIsInRoom_Rsp.
  static void GetPLayerIsInRoom_Rsp(Corvane::Net::ByteBuffer& reply);

  // Enters the result screen with [entry, true] for each held history entry
  // with the uid (the first one shows: entering the current panel again does
  // nothing). Nothing without a held history.
  static void LookOneHistory(const std::string& uid);

  // Openers: each loads its pop-up by tag name beside the panels and shows it
  // with the arguments.
  static void CreateInvatationPage(const Corvane::UI::UIArgs& args);    // Pop_Invatation
  static void CreateMatchingSucPage(const Corvane::UI::UIArgs& args);   // POP_MatchingSuccess
  static void CreateMatchingShips(const Corvane::UI::UIArgs& args);     // POP_Matching3v3Ships
  static void CreateMatchAwardView(const Corvane::UI::UIArgs& args);    // POP_MatchAward_View
  static void CreateMatchMissionView(const Corvane::UI::UIArgs& args);  // POP_MatchMission_View
  static void CreateMatchStoreView(const Corvane::UI::UIArgs& args);    // POP_MatchStore_View
  // At most one open: does nothing while hasMatchSeasonPage is set.
  static void CreateSeasonInfoPage(const Corvane::UI::UIArgs& args);    // POP_MatchSeasonInfo
  static void CreateExtractTenBluePrint(const Corvane::UI::UIArgs& args);  // POP_ExtractTenBlueprint
  static void CreateGuidePage(const Corvane::UI::UIArgs& args);         // POP_Match3V3Guide

  static void ResetForTests();

 private:
  static inline Matching3v3StateType roomState_ = Matching3v3StateType::NONE;
};
