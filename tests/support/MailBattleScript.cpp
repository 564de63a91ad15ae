#include "tests/support/MailBattleScript.h"

#include "tests/support/BattleScenario.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

namespace {

std::vector<std::uint8_t> mailBattleReply(std::int16_t id, bool withSuccess, const std::vector<std::uint8_t>& body) {
  Bytes b;
  b.i16(id);
  if (withSuccess) b.b(true);
  return b.append(body).data();
}

// The replayed battle: the report's two sides as fleets without ships.
BattleScenario mailReplayScenario() {
  return BattleScenario(MailBattleScript::kSeed, WithoutShips(NamedSide("raiders")), WithoutShips(NamedSide("vanguard")));
}

// The opponent's station as a defender; the attacker is not sent.
BattleScenario mailOpponentScenario() {
  return BattleScenario(MailBattleScript::kSeed, NamedSide("raiders"), WithoutShips(NamedSide("outpost")));
}

}  // namespace

std::vector<std::uint8_t> MailBattleScript::replay() {
  return mailBattleReply(1601, false, mailReplayScenario().body1601(RecordBytes({RecordEntry::End(kReplayEnd)})));
}

// 1147 is 1007's body after a success flag.
std::vector<std::uint8_t> MailBattleScript::revenge() {
  return mailBattleReply(1147, true, mailOpponentScenario().body1007());
}

std::vector<std::uint8_t> MailBattleScript::colonizeShip() {
  return mailBattleReply(1299, false, mailOpponentScenario().body1299());
}

void MailBattleScript::install(ScriptedServer& server) {
  server.onFrames(3020, 2, {framedPayload(replay())});
  server.onFrames(3006, 17, {framedPayload(revenge())});
  server.onFrames(3042, 3, {framedPayload(colonizeShip())});
}

}  // namespace testing_support
