/*
 * Converts between Unix seconds and calendar fields by way of a day number that is 0 on
 * 1970-01-01. daysFromCivil and civilFromDays undo each other and count years from 1 March, which
 * puts the leap day last and lets one formula give the month starts. Milliseconds take no part in
 * either direction, so a caller that needs them must carry them over.
 */
#include "platform/text/DateTime.h"

namespace plat::text {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// 0001-01-01 00:00:00 and 9999-12-31 23:59:59 in Unix seconds.
constexpr std::int64_t kMinUnixSeconds = -62135596800;
constexpr std::int64_t kMaxUnixSeconds = 253402300799;

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1970-01-01 of a civil date (era-based, exact for every Gregorian date).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Day of the year from 1 March: 1 April has month index 1, so (153 + 2) / 5 + 0 = 31.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years hold 146097 days. For 1970-01-01 era is 4 and doe 135080, which sum to 719468 and so
  // give 0.
  return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // The corrections remove leap days before dividing by 365. On the last day of an era, 146096,
  // they leave 145999 and so year 399; without the final term it would be 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// Rounds down where plain division rounds toward zero: second -1 belongs to day -1, at 23:59:59.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds, int utcOffsetMinutes) {
  std::int64_t local = seconds;
  // Clamped before the offset is added so that the sum cannot overflow, and again after it because
  // the offset may cross a limit. A clamped time does not convert back to the seconds given.
  if (local > kMaxUnixSeconds) local = kMaxUnixSeconds;
  if (local < kMinUnixSeconds) local = kMinUnixSeconds;
  local += static_cast<std::int64_t>(utcOffsetMinutes) * 60;
  if (local > kMaxUnixSeconds) local = kMaxUnixSeconds;
  if (local < kMinUnixSeconds) local = kMinUnixSeconds;
  DateTime t;
  t.utcOffsetMinutes = utcOffsetMinutes;
  const std::int64_t days = floorDiv(local, kSecondsPerDay);
  const std::int64_t rest = local - days * kSecondsPerDay;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

std::int64_t DateTime::ToUnixSeconds() const {
  return daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second -
         static_cast<std::int64_t>(utcOffsetMinutes) * 60;
}

int DateTime::DayOfWeek() const {
  // Uses the local fields, without the offset. The + 7 lifts a negative remainder: day -1 gives 10
  // % 7 = 3, a Wednesday.
  const std::int64_t days = daysFromCivil(year, month, day);
  // 1970-01-01 was a Thursday (4).
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 &&
         millisecond <= 999 && utcOffsetMinutes >= -14 * 60 && utcOffsetMinutes <= 14 * 60;
}

}  // namespace plat::text
