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
#include <cstdint>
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

  // The frames that answer one request; none for a request the road does not script.
  static std::vector<Frame> answer(const ServerRequest& request);
  // Scripts every request above on the server.
  static void install(ScriptedServer& server);
};

}  // namespace testing_support
