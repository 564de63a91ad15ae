#include "core/tools/DateTexts.h"

#include <ctime>

#include "core/boot/ProcessServices.h"
#include "platform/text/DateTimeFormat.h"

namespace {

constexpr const char* kDateTimeFormat = "M/d/yyyy H:mm:ss";

int systemOffsetMinutes(std::int64_t unixSeconds) {
  std::time_t when = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (!localtime_r(&when, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);
}

int offsetMinutesAt(std::int64_t unixSeconds) {
  const auto& offset = processServices().utcOffsetMinutes;
  return offset ? offset(unixSeconds) : systemOffsetMinutes(unixSeconds);
}

}  // namespace

std::string DateTexts::UnixToDatetime(std::int64_t timeStamp) {
  const plat::text::DateTime t = plat::text::DateTime::FromUnixSeconds(timeStamp, offsetMinutesAt(timeStamp));
  // Out of the calendar's range the general formatter reports the error.
  if (!t.IsValid()) return plat::text::toText(t, kDateTimeFormat);
  // kDateTimeFormat written out: rows of dates are shown by the thousand.
  std::string text;
  text.reserve(20);
  plat::text::appendPadded(text, t.month, 1);
  text += '/';
  plat::text::appendPadded(text, t.day, 1);
  text += '/';
  plat::text::appendPadded(text, t.year, 4);
  text += ' ';
  plat::text::appendPadded(text, t.hour, 1);
  text += ':';
  plat::text::appendPadded(text, t.minute, 2);
  text += ':';
  plat::text::appendPadded(text, t.second, 2);
  return text;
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
