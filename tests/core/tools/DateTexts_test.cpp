#include "core/tools/DateTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/boot/ProcessServices.h"
#include "tests/support/ZoneScope.h"

namespace {

// A zone one hour east of universal time in winter and two in summer, to show
// that a moment is shown with the offset of that moment.
int summerZone(std::int64_t unixSeconds) {
  const std::int64_t summerStart = 1711846800;  // 2024-03-31 01:00 universal time
  const std::int64_t summerEnd = 1729990800;    // 2024-10-27 01:00
  return unixSeconds >= summerStart && unixSeconds < summerEnd ? 120 : 60;
}

class DateTextsTest : public ::testing::Test {
 protected:
  DateTextsTest() { processServices().utcOffsetMinutes = summerZone; }
  ~DateTextsTest() override { setProcessServices({}); }
};

TEST_F(DateTextsTest, UnixToDatetimeIsOnATwentyFourHourClock) {
  struct Case {
    std::int64_t timeStamp;
    const char* expected;
    const char* withoutYear;
  };
  const Case cases[] = {
      {1704150309, "1/2/2024 0:05:09", "1/2 0:05:09"},       // 23:05:09 universal: midnight hour locally
      {1704196800, "1/2/2024 13:00:00", "1/2 13:00:00"},
      {1704193200, "1/2/2024 12:00:00", "1/2 12:00:00"},
      {1720000000, "7/3/2024 11:46:40", "7/3 11:46:40"},     // summer: two hours east
      {0, "1/1/1970 1:00:00", "1/1 1:00:00"},
      {-30641676891, "1/2/0999 0:05:09", "1/2 0:05:09"},  // the year always has four digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeStamp);
    EXPECT_EQ(DateTexts::UnixToDatetime(c.timeStamp), c.expected);
    EXPECT_EQ(DateTexts::UnixToDatetimeWithoutYear(c.timeStamp), c.withoutYear);
  }
}

// One batch over moments that stay on a day, leave it and come back, cross midnight
// and the change to summer time within a local day: each text is the one of the moment.
TEST_F(DateTextsTest, ABatchWritesEachMomentsOwnText) {
  struct Case {
    std::int64_t timeStamp;
    const char* expected;
  };
  const Case cases[] = {
      {1704150309, "1/2/2024 0:05:09"},
      {1704150308, "1/2/2024 0:05:08"},
      {1704149999, "1/1/2024 23:59:59"},  // the second before the local midnight
      {1704150000, "1/2/2024 0:00:00"},
      {1704196800, "1/2/2024 13:00:00"},
      {1711846799, "3/31/2024 1:59:59"},  // the local day of the change to summer time
      {1711846800, "3/31/2024 3:00:00"},
      {1711922399, "3/31/2024 23:59:59"},
      {-1, "1/1/1970 0:59:59"},
      {-3601, "12/31/1969 23:59:59"},
      {-30641676891, "1/2/0999 0:05:09"},
      {1704150309, "1/2/2024 0:05:09"},
      {253402300799 + 400 * 86400 + 5, "12/31/9999 23:59:59"},  // past the calendar: its last second
      {253402300799 + 400 * 86400 + 9, "12/31/9999 23:59:59"},
      {-62135596800 - 400 * 86400, "1/1/0001 1:00:00"},  // before it: its first, an hour east
      {-62135596800 - 400 * 86400 + 4, "1/1/0001 1:00:00"},
  };
  DateTexts::Batch batch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeStamp);
    EXPECT_EQ(batch.UnixToDatetime(c.timeStamp), c.expected);
    EXPECT_EQ(DateTexts::UnixToDatetime(c.timeStamp), c.expected);
  }
}

TEST_F(DateTextsTest, DatetimeToUnixReadsTheFieldsAsLocalTime) {
  plat::text::DateTime winter{2024, 1, 2, 0, 5, 9};
  plat::text::DateTime summer{2024, 7, 3, 11, 46, 40};
  EXPECT_EQ(DateTexts::DatetimeToUnix(winter), 1704150309.0);
  EXPECT_EQ(DateTexts::DatetimeToUnix(summer), 1720000000.0);
}

// The device's own zone (no offset service): moments on both sides of its changes,
// also one in the middle of a universal hour, each asked twice (the second from what
// the first kept), and a change of zone between two asks of one moment.
TEST(DateTextsDeviceZone, TheOffsetOfEachMomentAcrossTheZonesChanges) {
  setProcessServices({});
  struct Case {
    const char* zone;
    std::int64_t timeStamp;
    const char* expected;
  };
  const Case cases[] = {
      {"America/New_York", 1710053999, "3/10/2024 1:59:59"},  // the last second before summer time
      {"America/New_York", 1710054000, "3/10/2024 3:00:00"},
      {"America/New_York", 1730613599, "11/3/2024 1:59:59"},
      {"America/New_York", 1730613600, "11/3/2024 1:00:00"},  // back an hour
      {"Australia/Lord_Howe", 1728142199, "10/6/2024 1:59:59"},  // half an hour on, at 15:30 universal
      {"Australia/Lord_Howe", 1728142200, "10/6/2024 2:30:00"},
      {"Australia/Lord_Howe", 1728143999, "10/6/2024 2:59:59"},
      {"Asia/Tokyo", 1710054000, "3/10/2024 16:00:00"},  // the same moment in another zone
      {"America/New_York", 1710054000, "3/10/2024 3:00:00"},
  };
  testing_support::ZoneScope zone("UTC");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.timeStamp));
    testing_support::ZoneScope::set(c.zone);
    EXPECT_EQ(DateTexts::UnixToDatetime(c.timeStamp), c.expected);
    EXPECT_EQ(DateTexts::UnixToDatetime(c.timeStamp), c.expected);
  }
}

}  // namespace
