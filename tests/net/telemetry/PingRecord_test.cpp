#include "net/telemetry/PingRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Corvane::Net::PingRecord;

TEST(PingRecord, WarnsFromTheEleventhWhenHalfAreHigh) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> lastTen;
    bool warns;
  };
  const Case cases[] = {
      {"five high", {101, 101, 101, 101, 101, 50, 50, 50, 50, 50}, true},
      {"four high", {101, 101, 101, 101, 50, 50, 50, 50, 50, 50}, false},
      {"100 is not high", {100, 100, 100, 100, 100, 50, 50, 50, 50, 101}, false},
      {"no answer counts as 999", {-1, -5, -1, -1, -1, 0, 0, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PingRecord record;
    // The first ten never warn, even when all are high; the first of them is then dropped.
    EXPECT_FALSE(record.Add(900));
    for (std::size_t i = 0; i + 1 < c.lastTen.size(); ++i) EXPECT_FALSE(record.Add(c.lastTen[i]));
    EXPECT_EQ(record.Add(c.lastTen.back()), c.warns);
    ASSERT_EQ(record.samples().size(), PingRecord::kHeld);
    EXPECT_EQ(record.samples().front(), c.lastTen.front() < 0 ? 999 : c.lastTen.front());
  }
}

}  // namespace
