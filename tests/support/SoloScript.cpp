#include "tests/support/SoloScript.h"

#include <memory>

#include "tests/support/MapWarScript.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/SoloWire.h"

namespace testing_support {

std::vector<std::uint8_t> SoloScript::state(std::int32_t value) { return matchReply(4507, soloState(value)).data(); }

std::vector<std::uint8_t> SoloScript::matchingStarted() { return matchReply(4501, soloStarted(30)).data(); }

std::vector<std::uint8_t> SoloScript::rivalFound() {
  return matchReply(4504, soloFound(10, {soloOpponent(kRival)})).data();
}

std::vector<std::uint8_t> SoloScript::confirmed() {
  return matchReply(4502, soloConfirmed(true, true, false)).data();
}

std::vector<std::uint8_t> SoloScript::rivalReady() {
  Proto::LOGIC_CLIENT_MODIFY_READY_STATE m;
  m.set_username(kRival);
  m.set_ready(true);
  return matchReply(4505, m).data();
}

std::vector<std::uint8_t> SoloScript::entered() { return matchReply(4506, soloEntered(true, false)).data(); }

std::vector<std::uint8_t> SoloScript::cancelled() {
  Proto::LOGIC_CLIENT_CANCEL_MATCH m;
  *m.mutable_resultinfo() = matchOk();
  return matchReply(4503, m).data();
}

std::vector<std::uint8_t> SoloScript::settled() {
  return matchReply(4509, soloSettlement(1, {soloPlayer(kUserId, 12, 100, 50, {{501, 2}}, true), soloPlayer(kRival, -12)}))
      .data();
}

std::vector<std::uint8_t> SoloScript::warRecorded() {
  Proto::LOGIC_CLIENT_SEND_NEW_SOLO_END_INFO m;
  m.set_rank(8);
  m.set_join_count(3);
  m.set_win_count(2);
  m.set_segment_sid(2);
  m.set_score(312);
  *m.mutable_client_solo_info() = soloWar("role_rival", 12, 1, "corps_rival");
  return matchReply(4508, m).data();
}

std::vector<std::uint8_t> SoloScript::standing() {
  Proto::LOGIC_CLIENT_REFRESH_PROPERTIES m;
  m.set_corps_name("Nova");
  m.set_solo_segment_sid(2);
  m.set_solo_score(312);
  m.set_solo_rank(8);
  m.set_solo_join_count(3);
  m.set_win_count(2);
  *m.add_client_solo_info() = soloWar("role_rival", 12, 1, "corps_rival");
  *m.add_client_solo_info() = soloWar("role_old", -8, 2);
  return matchReply(1322, m).data();
}

void SoloScript::install(ScriptedServer& server) {
  auto asked = std::make_shared<int>(0);
  server.on(5500, 13, [asked](const ServerRequest&) {
    return std::vector<Frame>{framedPayload(state((*asked)++ == 0 ? 0 : 1))};
  });
  server.onFrames(3050, 1, {framedPayload(matchingStarted()), framedPayload(rivalFound())});
  server.onFrames(3050, 2, {framedPayload(confirmed()), framedPayload(rivalReady()), framedPayload(entered())});
  server.onFrames(3050, 3, {framedPayload(cancelled())});
  server.onFrames(5500, 11, {framedPayload(MapWarScript::entry()), framedPayload(settled()),
                             framedPayload(warRecorded()), framedPayload(standing())});
}

}  // namespace testing_support
