// Damaged 1601 bodies written by the scenario, played on the replay stage through the
// real readers (the sides' readers live in the fleet library, so the stage lives here):
// each is refused with the dispatch's log line, or plays to its end marker, or stops at
// the step cap with the record reader's warning; none crashes or hangs. The bodies come
// from outside (a pushed reply, a chat link, a file).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReplayStage.h"

namespace damaged_replay_bodies {

using testing_support::BattleScenario;
using testing_support::LogCapture;
using testing_support::NamedSide;
using testing_support::OutpostWithStationRow;
using testing_support::RaidersWithShipRow;
using testing_support::RecordBytes;
using testing_support::RecordEntry;
using testing_support::ReplayStage;
using testing_support::ScenarioSide;
using testing_support::WithoutShips;
using Bytes = std::vector<std::uint8_t>;

constexpr int kStepCap = 120;
constexpr std::int32_t kMarkerFrame = 40;
constexpr const char* kRefused = "msg parser error id: 1601";

// How a body ends on the stage.
enum class End { Refused, Marker, Cap };

const char* endName(End end) {
  switch (end) {
    case End::Refused: return "refused";
    case End::Marker: return "its end marker";
    case End::Cap: return "the step cap";
  }
  return "?";
}

End endOf(const ReplayStage::Played& played) {
  if (!played.replaying) return End::Refused;
  return played.left ? End::Marker : End::Cap;
}

std::vector<RecordEntry> jumpThenEnd(plat::Vector3 point = {0, 0, 10}) {
  return {RecordEntry::Jump(10, 0, false, point), RecordEntry::End(kMarkerFrame)};
}

// The entries under another count.
Bytes counted(std::int32_t count, const std::vector<RecordEntry>& entries) {
  Corvane::Net::ByteBuffer b;
  b.writeInt(count);
  const Bytes all = RecordBytes(entries);
  b.writeBytes({all.data() + 4, all.size() - 4});
  return b.byteArry();
}

BattleScenario scenario(ScenarioSide attacker = NamedSide("raiders"), ScenarioSide defender = NamedSide("outpost")) {
  return BattleScenario(7, std::move(attacker), std::move(defender));
}

class DamagedReplayBodies : public ::testing::Test {
 protected:
  ReplayStage stage;
  LogCapture log;
};

TEST_F(DamagedReplayBodies, EachGivesAClearLineOrPlaysToADefinedEnd) {
  ASSERT_TRUE(stage.ready());
  const ScenarioSide unknownShip = RaidersWithShipRow(9999);
  const ScenarioSide unknownStation = OutpostWithStationRow(9999);
  const ScenarioSide noFleet = WithoutShips(NamedSide("raiders"));
  const ScenarioSide noStationShips = WithoutShips(NamedSide("outpost"));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    Bytes body;
    std::optional<End> end;  // none: any end but a crash
    const char* line;  // a fragment of the line it logs, or none
  };
  const Case cases[] = {
      {"intact", scenario().body1601(RecordBytes(jumpThenEnd())), End::Marker, nullptr},
      {"n = -1", scenario().body1601(counted(-1, jumpThenEnd())), End::Cap, "negative action count -1"},
      {"n = 10^9", scenario().body1601(counted(1000000000, jumpThenEnd())), End::Marker, "cut to 100000"},
      {"unknown type",
       scenario().body1601(RecordBytes({RecordEntry::Jump(10, 0, false, {0, 0, 10}), RecordEntry{200, 0.0f, 12, {}},
                                        RecordEntry::End(kMarkerFrame)})),
       End::Cap, "unknown action type 200"},
      {"NaN jump point", scenario().body1601(RecordBytes(jumpThenEnd({nan, 0, 10}))), End::Marker, "non-finite"},
      {"unknown ship row", scenario(unknownShip).body1601(RecordBytes(jumpThenEnd())), End::Refused,
       "unknown ship row 9999"},
      // An unknown station's block is skipped: the record after it plays to its marker.
      {"unknown station row", scenario(NamedSide("raiders"), unknownStation).body1601(RecordBytes(jumpThenEnd())),
       End::Marker, "unknown colonize station row 9999"},
      {"empty sides", scenario(noFleet, noStationShips).body1601(RecordBytes(jumpThenEnd())), End::Marker, nullptr},
  };
  for (const Case& c : cases) {
    log.clear();
    const ReplayStage::Played played = stage.Play(c.body, kStepCap);
    if (c.line) { EXPECT_TRUE(log.contains(c.line)) << c.name; }
    EXPECT_LE(played.steps, kStepCap) << c.name;
    if (!c.end) continue;
    EXPECT_EQ(endName(endOf(played)), std::string(endName(*c.end))) << c.name;
    if (c.end == End::Marker) { EXPECT_EQ(played.steps, kMarkerFrame) << c.name; }
    if (std::string(c.name) == "intact") { EXPECT_GT(played.units, 1u) << "both sides spawned"; }
    if (c.end == End::Refused) { EXPECT_TRUE(log.contains(kRefused)) << c.name; }
  }
}

TEST_F(DamagedReplayBodies, ABodyCutAnywhereIsRefusedOrPlaysItsRecordsRestToADefinedEnd) {
  ASSERT_TRUE(stage.ready());
  const Bytes record = RecordBytes(jumpThenEnd());
  const Bytes body = scenario().body1601(record);
  const std::size_t recordAt = body.size() - record.size();
  // Every cut: each field boundary among them. A cut before the record's entries fails
  // the reply; a cut among them ends the record where the cut is.
  constexpr std::size_t kCountBytes = 4;
  for (std::size_t cut = 0; cut < body.size(); ++cut) {
    log.clear();
    const ReplayStage::Played played = stage.Play({body.data(), cut}, kStepCap);
    const std::string at = "cut at " + std::to_string(cut) + " of " + std::to_string(body.size());
    if (cut < recordAt + kCountBytes) {
      EXPECT_EQ(endOf(played), End::Refused) << at;
      EXPECT_TRUE(log.contains(kRefused)) << at;
      continue;
    }
    ASSERT_TRUE(played.replaying) << at;
    EXPECT_TRUE(log.contains("battle record:")) << at;
    // The marker is the last entry: any cut loses it.
    EXPECT_EQ(endOf(played), End::Cap) << at;
  }
}

}  // namespace damaged_replay_bodies
