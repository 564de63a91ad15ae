#pragma once
// Around the battle session: the ready countdown, the supporting fleets that
// join a battle, and the small replies that update the session or the player.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/timer/TimeEvent.h"
#include "net/ByteBuffer.h"
#include "platform/math/Vector3.h"

class AtkFleet;

// The ready countdown: when it runs out it asks the ready panel to start the
// battle (E_STARTBATTLE_COUNTDOWN), unless the mode is PVE or Drill or the
// session has ended.
class BattleCountdown : public TimeEvent {
 public:
  TimeEvent& InitEvent(std::int32_t timer, std::int32_t alltime) override;
  void StartBattle();
  // The session's countdown, made on first use.
  static std::shared_ptr<TimeEvent> Get();
};

// One supporting side: its fleet and, per formation in order, where that
// formation jumps in.
class BattleSupporter {
 public:
  std::shared_ptr<AtkFleet> fleet;
  std::vector<plat::Vector3> jumpPoints;

  // The fleet's supporter layout (ships by type, then formations), then float x, y, z
  // of one jump point per formation.
  static std::shared_ptr<BattleSupporter> bytesReadSupporter(Corvane::Net::ByteBuffer& buffer);
};

// Reply handlers, each given the body after the reply id.
namespace BattleTimerReplies {
// 1128: the coin after a battle buff was bought, or a refusal's warning.
void BATTLE_BUFF_RSP(Corvane::Net::ByteBuffer& body);
// 1130: one supporter, broadcast as E_BattleSupport.
void SEND_FIRST_GUIDE_DATA_RECV_COMMAND(Corvane::Net::ByteBuffer& body);
// 3211: whether the piloted flagship may be used.
void ON_PUSH_DRIVESHIP_USEABLE(Corvane::Net::ByteBuffer& body);
// 1346: PvP open, or locked with its reason.
void REFRESH_PVP_STATE(Corvane::Net::ByteBuffer& body);
// 1237: E_REFRESH_BATTLEDATA with a x 5, floor(b x 100) and c.
void REFRESH_BATTLEDATA(Corvane::Net::ByteBuffer& body);
// 2017: a refusal's warning, nothing else.
void MATCH_ATTACK_FORMATION(Corvane::Net::ByteBuffer& body);
}  // namespace BattleTimerReplies

// Registers the six replies above with the manager registry's reply table.
void InstallBattleTimerReplies();
