/*
 * Loads production queues into the shared ammo pipeline, moves the rig's clock forward and checks
 * which unit reports go out and how much time is left. A queue block enters through the snapshot
 * section. The pipeline then times the unit at the head of its list, sends request 3009/34 when
 * that unit is done and drops the entry after its last unit. The pipeline and the unit count are
 * static state of AmmoManager, so the tests reach the queue through AmmoManager::ammoPipeline().
 */
#include "battle/ammo/AmmoFactoryPipeline.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/ammo/AmmoRig.h"

namespace {

using ammo_testing::AmmoRig;
using ammo_testing::Bytes;

class AmmoFactoryPipelineTest : public ::testing::Test {
 protected:
  void readQueue(const std::vector<ammo_testing::QueueEntry>& entries) {
    Bytes block;
    ammo_testing::queueBlock(block, entries);
    ammo_testing::readBlock(block, snapshotSections().ammoPipelines);
  }
  AmmoRig rig;
};

TEST_F(AmmoFactoryPipelineTest, EachFinishedUnitIsReportedAndTheQueueRunsToIdle) {
  readQueue({{7, 2, 1, 10, 4, 20}, {3, 1, 2, 5, 0, 5}});
  AmmoFactoryPipeline& queue = AmmoManager::ammoPipeline();
  // Four of the first unit's ten seconds have already passed, so 6 are left, then 10 for the
  // second unit of type 7 and 5 for type 3, 21 in all.
  EXPECT_FLOAT_EQ(queue.GetRemainTime(), 6 + 10 + 5);
  std::vector<std::int8_t> removed;
  auto handle = Messenger::AddListener(EGameEvent::E_RemoveAmmoPipe, Listener<ProducePipeline::Entry>(this, "removed", [&](const ProducePipeline::Entry& e) {
                                         removed.push_back(e->m_type);
                                       }));
  rig.advanceTo(rig.now + 6.0f);
  ASSERT_EQ(rig.sent.count(3009, 34), 1u);
  EXPECT_EQ(rig.sent.sent[0].body, (std::vector<std::uint8_t>{0x07, 0x00, 0x00, 0x00}));
  EXPECT_FALSE(rig.sent.sent[0].watched);
  rig.advanceTo(rig.now + 10.0f);
  // The entry of type 7 holds two units, so it is removed only with the second one, 16 seconds in.
  EXPECT_EQ(removed, std::vector<std::int8_t>{7});
  rig.advanceTo(rig.now + 5.0f);
  EXPECT_EQ(rig.sent.count(3009, 34), 3u);
  EXPECT_EQ(removed, (std::vector<std::int8_t>{7, 3}));
  EXPECT_TRUE(queue.buildList.empty());
  EXPECT_FLOAT_EQ(queue.GetRemainTime(), 0.0f);
  rig.advanceTo(rig.now + 100.0f);
  EXPECT_EQ(rig.sent.count(3009, 34), 3u);
}

TEST_F(AmmoFactoryPipelineTest, TheUnitReportOfType7IsItsGoldenBytes) {
  std::vector<std::vector<std::uint8_t>> wire;
  SetGameRequestSender([&wire](Corvane::Net::ByteBuffer& b, std::int16_t, std::int32_t) { wire.push_back(b.byteArry()); });
  readQueue({{7, 1, 1, 10, 0, 10}});
  rig.advanceTo(rig.now + 10.0f);
  ASSERT_EQ(wire.size(), 1u);
  // 0xC1 0x0B is 3009 with the low byte first, 0x22 is 34, and the last four bytes are type 7 as a
  // 32-bit integer.
  EXPECT_EQ(wire[0], (std::vector<std::uint8_t>{0xC1, 0x0B, 0x22, 0x07, 0x00, 0x00, 0x00}));
}

TEST_F(AmmoFactoryPipelineTest, AReplacedQueueGoesSilent) {
  readQueue({{7, 3, 1, 10, 0, 30}});
  readQueue({{2, 1, 1, 50, 0, 50}});
  // The first queue would have reported at 10 and 20 seconds, while the second needs 50 for its
  // only unit, so silence here can only come from the replaced timer.
  rig.advanceTo(rig.now + 20.0f);
  EXPECT_EQ(rig.sent.count(3009, 34), 0u) << "the first queue's unit timer stopped";
  rig.advanceTo(rig.now + 40.0f);
  ASSERT_EQ(rig.sent.count(3009, 34), 1u);
  EXPECT_EQ(rig.sent.last(3009, 34)->body, (std::vector<std::uint8_t>{0x02, 0x00, 0x00, 0x00}));

  readQueue({{4, 2, 1, 10, 0, 20}});
  Bytes finish;
  ammo_testing::ownedWeapons(finish.b(true).i32(5), {});
  rig.reply(1059, finish);
  rig.advanceTo(rig.now + 50.0f);
  EXPECT_EQ(rig.sent.count(3009, 34), 1u) << "finishing now stops the unit timer";
}

TEST_F(AmmoFactoryPipelineTest, CancelledUnitsRestartProductionWithTheNextEntry) {
  readQueue({{1, 1, 1, 100, 0, 100}, {2, 2, 2, 10, 0, 20}});
  AmmoFactoryPipeline& queue = AmmoManager::ammoPipeline();
  EXPECT_FALSE(queue.DeletePipeData(5));
  EXPECT_TRUE(queue.DeletePipeData(1));
  ASSERT_EQ(queue.buildList.size(), 1u);
  // Type 1 needed 100 seconds. Removing the running entry starts type 2 at once, so its first unit
  // is due after ten.
  rig.advanceTo(rig.now + 10.0f);
  ASSERT_EQ(rig.sent.count(3009, 34), 1u);
  EXPECT_EQ(rig.sent.last(3009, 34)->body[0], 2);

  auto more = std::make_shared<PipelineData>();
  more->m_type = 6;
  more->m_buildCount = 1;
  more->m_buildTime = 4;
  queue.AddBuildData(more);
  queue.CalculationTotalTime();
  EXPECT_FLOAT_EQ(queue.GetRemainTime(), 10.0f + 4.0f);
}

TEST_F(AmmoFactoryPipelineTest, AReadQueueCountsItsUnitsOnceAndAnEmptyRecordAddsNone) {
  AmmoManager::currentCount = 0;
  readQueue({{7, 2, 1, 10, 0, 20}, {3, 4, 2, 5, 0, 20}});
  EXPECT_EQ(AmmoManager::currentCount, 6);
  Bytes empty;
  ammo_testing::queueBlock(empty, {});
  // Calls bytesRead directly, because the snapshot section restarts the count from zero and would
  // not show whether the kept list was added again.
  ammo_testing::readBlock(empty, [](Corvane::Net::ByteBuffer& b) { AmmoManager::ammoPipeline().bytesRead(b); });
  EXPECT_EQ(AmmoManager::currentCount, 6) << "the kept list is not counted again";
  EXPECT_EQ(AmmoManager::ammoPipeline().buildList.size(), 2u);
}

}  // namespace
