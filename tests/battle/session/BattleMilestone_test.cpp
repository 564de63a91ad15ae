// A recorded battle and its replay from the record's bytes: the live battle writes every
// death into its record, the end marker goes 30 frames and 2.0 s after the last step, the
// record travels as bytes, and the driver's replay (gated until its sides are in) repeats
// the battle hash for hash at every live step, carries a fleet jump out at its frame and
// leaves at the marker. After a formation preview and another battle the same holds.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/record/ReplayServices.h"
#include "net/ByteBuffer.h"
#include "tests/support/Skirmish.h"

namespace {

using namespace testing_support;

constexpr std::int32_t kJumpFrame = 10;
constexpr int kPerSide = 10;
constexpr int kCap = 1500;
constexpr std::uint32_t kSeed = 707;

struct Milestone {
  SkirmishResult live;
  SkirmishResult replay;
  std::int32_t endFrame = 0;
  float endOffset = 0.0f;
  // Deaths recorded of each side.
  int attackerDeaths = 0;
  int defenderDeaths = 0;
  // Frames at which the replay carried out the jump and left.
  std::vector<std::int32_t> jumpFrames;
  std::int32_t leftAt = -1;
};

// The live battle's record with the end marker as the upload adds it, written as bytes.
std::vector<std::uint8_t> uploadBytes(BattleRecord& record, Milestone& m) {
  auto end = std::make_shared<ReplayEnd>();
  record.addReAction(end);
  end->frame += 30;
  end->timeOffset += 2.0f;
  m.endFrame = end->frame;
  m.endOffset = end->timeOffset;
  // A fleet jump at frame 10 (the attackers' ships are in already, so it only reports).
  record.actions.push_front(std::make_shared<FleetJumpReAction>(0, true, plat::Vector3{1, 0, 2}));
  record.actions.front()->frame = kJumpFrame;
  Corvane::Net::ByteBuffer bytes;
  record.bytesWrite(bytes);
  return bytes.byteArry();
}

Milestone fightAndReplay(Skirmish& skirmish) {
  Milestone m;
  // Every death names its ship by its formation cell, which the replay finds without a
  // colonize station.
  BattleManager::battleMode = BattleType::AtkFleet_Drill;
  skirmish.Build({kSeed, kPerSide});
  m.live = skirmish.Run(kCap);
  std::shared_ptr<BattleRecord> written = skirmish.record();
  for (const auto& action : written->actions) {
    if (const auto* death = dynamic_cast<const DestoryAction*>(action.get())) {
      ++(death->isAttacker ? m.attackerDeaths : m.defenderDeaths);
    }
  }
  const std::vector<std::uint8_t> bytes = uploadBytes(*written, m);
  skirmish.Clear();

  Corvane::Net::ByteBuffer read{std::vector<std::uint8_t>(bytes)};
  std::shared_ptr<BattleRecord> replayed = BattleRecord::bytesRead(read);
  ReplayServices& services = replayServices();
  services.initAttack = [&m](std::int32_t, const plat::Vector3&, bool) {
    m.jumpFrames.push_back(BattleSceneBehaviour::battleFrame);
  };
  services.quitBattleScreen = [&m] { m.leftAt = BattleSceneBehaviour::battleFrame; };
  skirmish.Build({kSeed, kPerSide, replayed});
  m.replay = skirmish.Run(m.live.steps);
  for (int i = 0; i < 2 * (m.endFrame - m.live.steps) && m.leftAt < 0; ++i) skirmish.Step();
  skirmish.Clear();
  services = {};
  BattleManager::battleMode = BattleType::NONE;
  return m;
}

void expectReplayed(const Milestone& m) {
  ASSERT_GT(m.live.steps, 0);
  EXPECT_GT(m.attackerDeaths, 0);
  EXPECT_GT(m.defenderDeaths, 0);
  EXPECT_EQ(FirstDifferingStep(m.live.stepHashes, m.replay.stepHashes), 0) << "live " << m.live.steps << " steps, replay " << m.replay.steps;
  EXPECT_EQ(m.live.outcome, m.replay.outcome);
  EXPECT_EQ(m.endFrame, m.live.steps + 1 + 30) << "the marker follows the last step by 30 frames";
  EXPECT_EQ(m.jumpFrames, (std::vector<std::int32_t>{kJumpFrame}));
  EXPECT_EQ(m.leftAt, m.endFrame) << "the replay leaves at its marker";
}

TEST(BattleMilestone, AReplayFromTheRecordsBytesRepeatsTheBattleAndLeavesAtItsMarker) {
  BattleRig rig;
  Skirmish skirmish(rig);
  Milestone first = fightAndReplay(skirmish);
  expectReplayed(first);

  // A formation preview's rented and returned models and another battle change nothing.
  skirmish.Preview(6);
  Milestone again = fightAndReplay(skirmish);
  expectReplayed(again);
  EXPECT_EQ(again.live.stepHashes, first.live.stepHashes);
  EXPECT_FLOAT_EQ(again.endOffset, first.endOffset);
}

}  // namespace
