/*
 * Checks the research rules: how long a level takes, what the next level needs, and what happens
 * when a research ends. The events are read from byte buffers laid out like the server's entries,
 * and the rig's clock is moved forward to make them finish. Workers are counted in SCVManager,
 * which is shared state, so the test that needs exact numbers sets them first.
 */
#include "base/techs/TechRules.h"

#include <gtest/gtest.h>

#include "tests/base/buildings/BuildingRig.h"
#include "tests/support/LogCapture.h"

namespace {

using base_testing::BuildingRig;
using base_testing::Bytes;

TEST(TechRules, ResearchTimeIsShortenedOnlyByCorpsTechNine) {
  BuildingRig rig;
  const auto& first = *rig.tables->techSample.get(301);
  EXPECT_EQ(TechRules::LevelUpTime(first), 90);  // 90.5 truncated, no corps
  // The hook answers only for key 9, so a rule that asked for another key would get no bonus and
  // the time would not be shortened.
  TechRules::corpsTechPercent = [](std::int32_t key) -> std::optional<float> {
    if (key == 9) return 0.25f;
    return std::nullopt;
  };
  EXPECT_EQ(TechRules::LevelUpTime(*rig.tables->techSample.get(302)), 75);
  TechRules::corpsTechPercent = [](std::int32_t) -> std::optional<float> { return std::nullopt; };
  EXPECT_EQ(TechRules::LevelUpTime(first), 90);
}

TEST(TechRules, NextLevelNeeds) {
  BuildingRig rig;
  const auto& first = *rig.tables->techSample.get(301);
  const auto& top = *rig.tables->techSample.get(302);
  EXPECT_EQ(TechRules::nextTech(first)->sid, 302);
  EXPECT_EQ(TechRules::GetLevelUpMetal(first), 400);
  EXPECT_EQ(TechRules::GetBuildLevelLimit(first), 3);
  EXPECT_EQ(TechRules::nextTech(top), nullptr);
  // Without a next row the needs read as 0 instead of failing.
  EXPECT_EQ(TechRules::GetLevelUpMetal(top), 0);
  EXPECT_EQ(TechRules::GetBuildLevelLimit(top), 0);
}

TEST(TechRules, AFinishedResearchSendsOnceAndKeepsItsWorker) {
  BuildingRig rig;
  SCVManager::TotalCount(2);
  SCVManager::AvaliableCount(2);
  Bytes entry;
  // An entry is the 16-bit row id followed by its timer.
  entry.i16(301).timer(20, 40);
  std::vector<std::uint8_t> bytes = entry.data();
  Corvane::Net::ByteBuffer buffer(std::move(bytes));
  auto event = rig.player().AddTechUpgradeEvent(buffer);
  ASSERT_NE(event, nullptr);
  // Reading the entry takes one of the two workers.
  EXPECT_EQ(SCVManager::AvaliableCount(), 1);
  rig.advanceTo(31.0f);
  ASSERT_EQ(rig.count(3009, 12), 1u);
  // The row's type (7) as a 16-bit value, unwatched.
  EXPECT_EQ(rig.sent.back().bytes, (std::vector<std::uint8_t>{0xC1, 0x0B, 12, 7, 0}));
  EXPECT_FALSE(rig.sent.back().watched);
  // Moving the clock on must not send the message a second time.
  rig.advanceTo(60.0f);
  EXPECT_EQ(rig.count(3009, 12), 1u);
  EXPECT_EQ(SCVManager::AvaliableCount(), 1);  // only the worker refresh frees it
}

TEST(TechRules, AResearchOfAVanishedRowLogsAndSendsNothing) {
  BuildingRig rig;
  TechUpgradeEvent event;
  event.techSid = 999;
  // The capture has to exist before the call so that it sees the error, which must name the
  // missing row.
  testing_support::LogCapture log;
  TechRules::ResearchDone(event);
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_EQ(log.count(plat::LogLevel::Error, "999"), 1);
}

TEST(TechRules, ASnapshotEntryWithRowZeroTakesNoWorker) {
  BuildingRig rig;
  Bytes entry;
  // The entry ends after the id, so the reader must stop at row zero without looking for a timer.
  entry.i16(0);
  std::vector<std::uint8_t> bytes = entry.data();
  Corvane::Net::ByteBuffer buffer(std::move(bytes));
  EXPECT_EQ(rig.player().AddTechUpgradeEvent(buffer), nullptr);
  EXPECT_EQ(SCVManager::AvaliableCount(), SCVManager::TotalCount());
}

}  // namespace
