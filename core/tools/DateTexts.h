#pragma once
// Local date and time texts of Unix timestamps, on a 24-hour clock:
// month/day/four-digit year, one space, hours (no leading zero), minutes and
// seconds: "1/2/2024 0:05:09".
#include <cstdint>
#include <string>

#include "platform/text/DateTime.h"

struct DateTexts {
  // The moment in the device's time zone (its offset at that moment).
  static std::string UnixToDatetime(std::int64_t timeStamp);
  // The same less the "/" before the year and the year ("1/2 0:05:09").
  static std::string UnixToDatetimeWithoutYear(std::int64_t timeStamp);
  // Whole seconds from the epoch to a local date and time, cut toward zero
  // (the fields are read as local time; their own offset is not used).
  static double DatetimeToUnix(const plat::text::DateTime& local);

  // UnixToDatetime for many moments in a row (a list's rows): the zone setting is
  // read once, when the batch is made, and a day's date part is written once while
  // the moments stay on that day. The texts are UnixToDatetime's.
  class Batch {
   public:
    Batch();
    std::string UnixToDatetime(std::int64_t timeStamp);

   private:
    bool hasDay_ = false;
    std::int64_t day_ = 0;  // local days since the epoch of dayText_
    std::string dayText_;   // "M/d/yyyy "
  };
};
