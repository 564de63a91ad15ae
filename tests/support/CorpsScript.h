#pragma once
// The corps road scripted for a stand-in game server, for the player "me" of corps
// "c1" (kept on the login snapshot): the corps information 3021/27 answered by 1168
// (level 2; the members me, an assistant, "lead", the master, and "u2"; three techs;
// two ship types; one ship queued), the applicants 3021/12 by 1113 and then the pushes
// 1112 (the applicant "a1" joins), 1110 ("u2" made commander), 1116 (the lead handed
// to "u2") and 1157 (a notice line); the donation 3021/21 by 1156, the production
// 3021/34 by 1190 (a type-6 ship queued behind the first), the cancellation 3021/26 by
// 1167 (the queue's only ship leaves), the personal tech 3021/45 by 1287, its buff
// times 3021/46 by 1300, the contribution store 3051/1 by 1340 and its exchange 3051/3
// by 1341, and the leave 3021/10 by 1104. The first ship's end, 1175, is pushed by
// whoever plays the road once its time has passed. The same bytes on every run.
// The joining road, for a player without a corps: the list 3021/1 by 1027 (the closed
// corps "c9", the open "c1" and "c5", which takes applications), the search 3021/13 by
// 1115 ("c9" and "c1"), the apply
// 3021/3 by 1029 (joined to "c1"), the allocation 3021/44 by 1289, the mail 3021/39 by
// 1195, the name check 3021/37 by 2025 (accepted), the founding 3021/2 by 1028 (the
// same corps) and the edit 3021/8 by 1103; the corps information there has a mineral
// stock to allocate from, and the player who joins (the "me" of the corps, whatever its
// id) is the assistant. installJoinRoad scripts them over the ones above.
// The officer's road, for "me" as the assistant of "c1": the applicants 3021/12 by 1113
// alone, the appointment 3021/11 by 1109 ("u2" made commander) and the kick 3021/6 by
// 1031 ("u2" leaves), the notice lines 3021/40 by 1196 (three lines, newest first), the
// boss raid's list 3063/1 by 7072 (the boss raid script's engaged raid) and its map
// 3063/4 by 7073, the notice 3021/7 by 1102, a line's removal 3021/42 by 1201, the applicant's acceptance 3021/5 by
// 1030 ("a1"), the tax 3021/20 by 1155 and 1211 (kOfficerTax) and the donation 3021/21
// by 1156; installOfficerRoad scripts them over the ones above.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class CorpsScript {
 public:
  static constexpr const char* kUserId = "me";
  static constexpr const char* kCorpsId = "c1";
  // The queue of the corps information: one ship of type 5, 60 s of 120 left.
  static constexpr std::int8_t kQueuedType = 5;
  static constexpr std::int32_t kQueuedRemain = 60, kQueuedTotal = 120;
  // The ship 3021/34 queues behind it, entering at kProducedEnterTime.
  static constexpr std::int8_t kProducedType = 6;
  static constexpr std::int32_t kProducedEnterTime = 101, kProducedSeconds = 90;
  static constexpr std::int32_t kPersonalTechType = 9, kBuffSeconds = 3600;
  static constexpr std::int32_t kGoodsSid = 7;
  // The joining road: the closed corps of the list, the corps' mineral stock there and
  // the amount allocated from it.
  static constexpr const char* kClosedCorpsId = "c9";
  static constexpr std::int32_t kJoinRoadMineral = 50000, kJoinRoadAllocation = 20000;

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> corpsInfo();
  static std::vector<std::uint8_t> applicants();
  // The pushes after the applicants, in the order they are sent.
  static std::vector<std::vector<std::uint8_t>> memberPushes();
  static std::vector<std::uint8_t> donated();
  static std::vector<std::uint8_t> produced();
  // The queue's head finished; the next ship's timer follows.
  static std::vector<std::uint8_t> shipFinished();
  static std::vector<std::uint8_t> cancelled();
  static std::vector<std::uint8_t> personalTechBought();
  static std::vector<std::uint8_t> buffTimes();
  static std::vector<std::uint8_t> store();
  static std::vector<std::uint8_t> exchanged();
  static std::vector<std::uint8_t> left();
  // The joining road's replies.
  static std::vector<std::uint8_t> corpsList();
  // The corps information of the joining road: "c1" with kJoinRoadMineral in stock and
  // the player of that id its assistant.
  static std::vector<std::uint8_t> joinRoadInfo(const std::string& userId = kUserId);
  static std::vector<std::uint8_t> searched();
  static std::vector<std::uint8_t> joined(const std::string& userId = kUserId);
  static std::vector<std::uint8_t> allocated();
  static std::vector<std::uint8_t> mailed();
  static std::vector<std::uint8_t> nameAccepted();
  static std::vector<std::uint8_t> founded(const std::string& userId = kUserId);
  static std::vector<std::uint8_t> edited();

  // The veteran's road: "lead", the master of "c1", hands the lead to the player who
  // joins: the join 3021/3 answered by 1029 and the push 1116 that says so, and the corps
  // information 3021/27 by 1168 with that player its master, "lead" a member and crystal
  // enough to order a ship; the master's notice 3021/7 by 1102 (kPublished).
  static constexpr const char* kLeaderId = "lead";
  static std::vector<std::uint8_t> leadHanded(const std::string& userId);
  static std::vector<std::uint8_t> handedLeadInfo(const std::string& userId);
  // Scripts those requests, for the joining player of that id, over the joining road's.
  static void installHandedLead(ScriptedServer& server, const std::string& userId);

  // The new player's road on the tour: "c1" has lost its master, "lead" kept as a member and
  // the post empty, which its members may buy: the join 3021/3 answered by 1029 and the
  // corps information 3021/27 by 1168, both with that corps, over the joining road's.
  static void installMasterless(ScriptedServer& server, const std::string& userId);

  // The officer's road: the member appointed and kicked.
  static constexpr const char* kOfficerTarget = "u2";
  static constexpr std::int16_t kAppointedPosition = 3;
  static std::vector<std::uint8_t> appointed();
  static std::vector<std::uint8_t> kicked();
  static constexpr std::int32_t kNoticeLines = 3;
  static constexpr const char* kPublished = "meet at dawn";
  static constexpr const char* kAccepted = "a1";
  static constexpr std::uint8_t kOfficerTax = 50;
  static std::vector<std::uint8_t> noticeLines();
  static std::vector<std::uint8_t> published();
  static std::vector<std::uint8_t> noticeRemoved();
  static std::vector<std::uint8_t> accepted();
  static std::vector<std::uint8_t> taxed();
  static std::vector<std::uint8_t> taxRefreshed();

  // The frames that answer one request; none for a request the road does not script.
  static std::vector<Frame> answer(const ServerRequest& request);
  // Scripts every request above on the server.
  static void install(ScriptedServer& server);
  // The joining road's frames for the joining player of that id; none for a request it
  // does not script.
  static std::vector<Frame> answerJoinRoad(const ServerRequest& request, const std::string& userId = kUserId);
  // Scripts the joining road's requests, for the joining player of that id ("me" without
  // one), as well as the ones above.
  static void installJoinRoad(ScriptedServer& server, const std::string& userId);
  static void installJoinRoad(ScriptedServer& server) { installJoinRoad(server, kUserId); }
  // The officer's road's frames; none for a request it does not script.
  static std::vector<Frame> answerOfficerRoad(const ServerRequest& request);
  // Scripts the officer's road's requests as well as the first ones.
  static void installOfficerRoad(ScriptedServer& server);

  // The workshop road, for "me" as the master of "c1" with the workshop's corps tables
  // (tests/data/corps_workshop): its own login snapshot (coin for speed-ups), the corps
  // information 3021/27 by 1168 (the techs 101, 201 and 501; the scout and the carrier;
  // the scout in production), the applicants 3021/12 by 1113 alone, the buff times
  // 3021/46 by 1300 (the shield's buff running), the shield's upgrade 3021/18 by 1123,
  // the engine's buff 3021/45 by 1287, the carrier's order 3021/34 by 1190, the
  // speed-up 3021/36 by 1192, the carrier's cancellation 3021/26 by 1167, the store
  // 3051/1 by 1340 (goods A to D: locked, unlocked, locked, unlocked) and the exchange
  // 3051/3 by 1341; the scout's end, 1175 (workshopShipFinished), is pushed by whoever
  // plays the road once its time has passed. installWorkshopRoad scripts them over the
  // first ones.
  static constexpr const char* kWorkshopTables = "corps_workshop";
  static constexpr std::int32_t kWorkshopCoin = 5000;
  static constexpr std::int32_t kHeadRemain = 300, kHeadTotal = 600, kHeadLeftAfterSpeedUp = 57;
  static constexpr std::int8_t kScoutType = 5, kCarrierType = 6;
  static constexpr std::int32_t kShieldType = 1, kShieldBuffLeft = 1800, kEngineBuff = 62;
  static constexpr std::int32_t kBoughtGoodsSid = 2, kExchanged = 2;
  static SnapshotValues workshopSnapshot();
  static std::vector<std::uint8_t> workshopInfo();
  static std::vector<std::uint8_t> workshopBuffTimes();
  static std::vector<std::uint8_t> techUpgraded();
  static std::vector<std::uint8_t> engineBought();
  static std::vector<std::uint8_t> carrierOrdered();
  static std::vector<std::uint8_t> speededUp();
  static std::vector<std::uint8_t> carrierCancelled();
  static std::vector<std::uint8_t> workshopShipFinished();
  static std::vector<std::uint8_t> workshopStore();
  static std::vector<std::uint8_t> workshopExchanged();
  // The workshop road's frames; none for a request it does not script.
  static std::vector<Frame> answerWorkshopRoad(const ServerRequest& request);
  static void installWorkshopRoad(ScriptedServer& server);
};

}  // namespace testing_support
