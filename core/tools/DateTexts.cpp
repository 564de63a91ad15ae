#include "core/tools/DateTexts.h"

#include <array>
#include <cstdlib>
#include <ctime>

#include "core/boot/ProcessServices.h"
#include "platform/text/DateTimeFormat.h"

namespace {

constexpr const char* kDateTimeFormat = "M/d/yyyy H:mm:ss";

int zoneOffsetMinutes(std::int64_t unixSeconds) {
  std::time_t when = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (!localtime_r(&when, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);
}

// The device zone's offsets by universal hour, for texts shown by the thousand.
// An hour is kept only when its first and last second have the same offset: a
// zone changes its offset at most once within an hour (its changes are months
// apart), so the offset then holds for the whole hour. The table is emptied when
// the zone setting ("TZ") has changed at the last `readZone`, as the C library
// reads it again then.
class ZoneHours {
 public:
  void readZone() {
    const char* zone = std::getenv("TZ");
    if ((zone != nullptr) != hasZone_ || (zone && zone_ != zone)) {
      hasZone_ = zone != nullptr;
      zone_ = zone ? zone : "";
      for (Hour& h : hours_) h.known = false;
    }
  }

  int offsetAt(std::int64_t unixSeconds) {
    // Outside the calendar's range (years 1 to 9999, with a margin) the hour's ends
    // cannot be formed safely; asked directly.
    if (unixSeconds < -kFarSeconds || unixSeconds > kFarSeconds) return zoneOffsetMinutes(unixSeconds);
    const std::int64_t hour = unixSeconds >= 0 ? unixSeconds / 3600 : (unixSeconds - 3599) / 3600;
    Hour& slot = hours_[static_cast<std::uint64_t>(hour) % hours_.size()];
    if (slot.known && slot.hour == hour) return slot.offset;
    const int first = zoneOffsetMinutes(hour * 3600);
    if (first != zoneOffsetMinutes(hour * 3600 + 3599)) return zoneOffsetMinutes(unixSeconds);
    slot = {true, hour, first};
    return first;
  }

 private:
  static constexpr std::int64_t kFarSeconds = std::int64_t{400} * 366 * 24 * 3600 * 25;
  struct Hour {
    bool known = false;
    std::int64_t hour = 0;
    int offset = 0;
  };
  std::array<Hour, 256> hours_{};
  std::string zone_;
  bool hasZone_ = false;
};

ZoneHours& zoneHours() {
  thread_local ZoneHours hours;
  return hours;
}

// The offset at a moment: the offset service's when there is one, else the device
// zone's as of its last read.
int offsetMinutesAtLastRead(std::int64_t unixSeconds) {
  const auto& offset = processServices().utcOffsetMinutes;
  return offset ? offset(unixSeconds) : zoneHours().offsetAt(unixSeconds);
}

int offsetMinutesAt(std::int64_t unixSeconds) {
  zoneHours().readZone();
  return offsetMinutesAtLastRead(unixSeconds);
}

constexpr std::int64_t kSecondsPerDay = 86400;
// A day inside the calendar's ends (0001-01-01 and 9999-12-31 23:59:59): no offset
// takes a moment between them out of the calendar, where its fields would be clamped.
constexpr std::int64_t kFirstPlainSecond = -62135596800 + kSecondsPerDay;
constexpr std::int64_t kLastPlainSecond = 253402300799 - kSecondsPerDay;

// The day's text and then "H:mm:ss" (hours without a leading zero), made in one go.
std::string withTimeOfDay(const std::string& day, int hour, int minute, int second) {
  char time[8];
  std::size_t n = 0;
  if (hour >= 10) time[n++] = static_cast<char>('0' + hour / 10);
  time[n++] = static_cast<char>('0' + hour % 10);
  for (const int part : {minute, second}) {
    time[n++] = ':';
    time[n++] = static_cast<char>('0' + part / 10);
    time[n++] = static_cast<char>('0' + part % 10);
  }
  std::string text;
  text.reserve(day.size() + n);
  text.append(day).append(time, n);
  return text;
}

}  // namespace

std::string DateTexts::UnixToDatetime(std::int64_t timeStamp) { return Batch().UnixToDatetime(timeStamp); }

DateTexts::Batch::Batch() { zoneHours().readZone(); }

// kDateTimeFormat written out: rows of dates are shown by the thousand.
std::string DateTexts::Batch::UnixToDatetime(std::int64_t timeStamp) {
  const int offset = offsetMinutesAtLastRead(timeStamp);
  // Inside the calendar and with a valid offset nothing is clamped: the day and the
  // time of day follow from the local seconds.
  const bool plain = timeStamp >= kFirstPlainSecond && timeStamp <= kLastPlainSecond && offset >= -14 * 60 &&
                     offset <= 14 * 60;
  const std::int64_t local = plain ? timeStamp + std::int64_t{offset} * 60 : 0;
  const std::int64_t day = local >= 0 ? local / kSecondsPerDay : (local + 1) / kSecondsPerDay - 1;
  if (plain && hasDay_ && day == day_) {
    const auto rest = static_cast<int>(local - day * kSecondsPerDay);
    return withTimeOfDay(dayText_, rest / 3600, rest / 60 % 60, rest % 60);
  }
  const plat::text::DateTime t = plat::text::DateTime::FromUnixSeconds(timeStamp, offset);
  // Out of the calendar's range the general formatter reports the error.
  if (!t.IsValid()) return plat::text::toText(t, kDateTimeFormat);
  dayText_.clear();
  plat::text::appendPadded(dayText_, t.month, 1);
  dayText_ += '/';
  plat::text::appendPadded(dayText_, t.day, 1);
  dayText_ += '/';
  plat::text::appendPadded(dayText_, t.year, 4);
  dayText_ += ' ';
  hasDay_ = plain;
  day_ = day;
  return withTimeOfDay(dayText_, t.hour, t.minute, t.second);
}

std::string DateTexts::UnixToDatetimeWithoutYear(std::int64_t timeStamp) {
  std::string text = UnixToDatetime(timeStamp);
  std::size_t slash = text.rfind('/');
  if (slash != std::string::npos) text.erase(slash, 5);
  return text;
}

double DateTexts::DatetimeToUnix(const plat::text::DateTime& local) {
  plat::text::DateTime fields = local;
  fields.utcOffsetMinutes = 0;
  const std::int64_t asUniversal = fields.ToUnixSeconds();
  // The zone's offset at the moment the local time names: first guessed from
  // the fields read as universal time, then taken at the moment that gives.
  std::int64_t moment = asUniversal - std::int64_t{offsetMinutesAt(asUniversal)} * 60;
  moment = asUniversal - std::int64_t{offsetMinutesAt(moment)} * 60;
  return static_cast<double>(moment);
}
