// The mission and achievement records: their server records, derived states and claim mark.
#include <gtest/gtest.h>

#include <vector>

#include "core/tables/rows/Progress.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using testing_support::Bytes;

TEST(Mission, ReadsItsSevenByteServerRecord) {
  Bytes b;
  // One byte for canRefresh, one for the type, four for the value with the low byte first (0A 00
  // 00 00 is 10) and one for the claim mark: 1 + 1 + 4 + 1 = 7.
  for (std::uint8_t byte : {0x01, 0x02, 0x0A, 0x00, 0x00, 0x00, 0x00}) b.u8(byte);
  b.u8(0x7F);  // the next record's first byte stays unread
  auto buffer = testing_support::over(b);
  Mission m;
  EXPECT_EQ(m.bytesRead(buffer), &m);
  EXPECT_TRUE(m.canRefresh);
  EXPECT_EQ(m.resType, 2);
  EXPECT_EQ(m.value, 10);
  EXPECT_FALSE(m.isPick);
  EXPECT_EQ(buffer.readByte_(), 0x7F) << "exactly seven bytes read";
}

TEST(Mission, StateFollowsClaimAndGoalReachedOrPassed) {
  struct Case {
    std::int32_t value, needValue;
    bool isPick;
    Mission::MissionState state;
  };
  // The claim mark is decided first, so 1 of 5 with a claim is gotAward. Without it, value >=
  // needValue means finished: 5 of 5 is, 4 of 5 is not.
  const Case cases[] = {
      {0, 0, false, Mission::MissionState::finished},    // no goal: reached at once
      {0, -3, false, Mission::MissionState::finished},
      {3, 0, true, Mission::MissionState::gotAward},
      {5, 5, false, Mission::MissionState::finished},
      {12, 10, false, Mission::MissionState::finished},  // past the goal still claimable
      {4, 5, false, Mission::MissionState::notFinish},
      {1, 5, true, Mission::MissionState::gotAward},
  };
  for (const Case& c : cases) {
    Mission m;
    m.value = c.value;
    m.needValue = c.needValue;
    m.isPick = c.isPick;
    EXPECT_EQ(m.State(), c.state) << c.value << "/" << c.needValue << " pick " << c.isPick;
  }
}

TEST(Mission, SetFinishedMarksTheClaimAndReachesTheGoal) {
  Mission m;
  m.value = 2;
  m.needValue = 9;
  m.SetFinished();
  EXPECT_TRUE(m.isPick);
  EXPECT_TRUE(m.RewardGotten);
  EXPECT_EQ(m.value, 9);
  EXPECT_EQ(m.State(), Mission::MissionState::gotAward);
}

TEST(Achievement, ReadsItsFiveByteRecordAndDerivesItsState) {
  Bytes b;
  // Two records back to back, each a four-byte value and a one-byte claim mark. The second read
  // must start exactly where the first stopped.
  b.i32(5).b(false).i32(5).b(true);
  auto buffer = testing_support::over(b);
  Achievement a;
  // The goal is not part of the record, so it is set by hand and survives both reads.
  a.needValue = 5;
  a.bytesRead(buffer);
  EXPECT_EQ(a.value, 5);
  EXPECT_EQ(a.State(), Achievement::AchievementState::Finished);
  a.bytesRead(buffer);
  EXPECT_EQ(a.State(), Achievement::AchievementState::GotAward);
  // The claim mark outranks progress, so it has to be cleared before the goal can decide the state
  // again.
  a.HasGet = false;
  a.value = 4;
  EXPECT_EQ(a.State(), Achievement::AchievementState::NotFinish);
  a.needValue = 0;
  EXPECT_EQ(a.State(), Achievement::AchievementState::Finished) << "no goal: reached at once";
}

TEST(Mission, CopiesOfARowNeverShareProgress) {
  auto row = std::make_shared<Mission>();
  row->sid = 7;
  row->needValue = 3;
  auto a = std::static_pointer_cast<Mission>(row->Clone());
  auto c = std::static_pointer_cast<Mission>(row->Clone());
  // Changes the value and the claim mark of one copy; the other copy and the row they came from
  // must not notice.
  a->value = 3;
  a->SetFinished();
  EXPECT_EQ(c->value, 0);
  EXPECT_FALSE(c->isPick);
  EXPECT_EQ(row->value, 0);
}

}  // namespace
