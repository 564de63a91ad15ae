/*
 * Turns a DateTime into text by expanding a pattern token by token. toText rejects an impossible
 * date, replaces a one-letter format by its full pattern and passes that to formatCustom, which
 * advances by the length appendToken reports. Names and separators are fixed English text, so the
 * result does not depend on the locale. Malformed patterns throw FormatError.
 */
#include "platform/text/DateTimeFormat.h"

#include <charconv>
#include <cstdlib>

#include "platform/text/TextErrors.h"

namespace plat::text {
namespace {

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr int kMaxFractionDigits = 7;
constexpr int kMaxYearDigits = 16;

[[noreturn]] void invalidFormat(std::string_view why) {
  throw FormatError("Input string was not in a correct format: " + std::string(why));
}

std::size_t repeatCount(std::string_view f, std::size_t i) {
  std::size_t n = 1;
  while (i + n < f.size() && f[i + n] == f[i]) ++n;
  return n;
}

void appendDigits(std::string& out, long long value, std::size_t minDigits) { appendPadded(out, value, minDigits); }

void appendOffset(std::string& out, int offsetMinutes, std::size_t tokenLen) {
  // The sign comes from the whole offset, since -30 minutes has 0 hours and would lose it. For
  // -330 the lengths 1, 2 and 3 give "-5", "-05" and "-05:30"; the shorter two drop the minutes.
  out.push_back(offsetMinutes < 0 ? '-' : '+');
  const int total = std::abs(offsetMinutes);
  appendDigits(out, total / 60, tokenLen == 1 ? 1 : 2);
  if (tokenLen >= 3) {
    out.push_back(':');
    appendDigits(out, total % 60, 2);
  }
}

// Copies a quoted literal starting at the quote f[i]; returns its length.
std::size_t appendQuoted(std::string& out, std::string_view f, std::size_t i) {
  const char quote = f[i];
  std::size_t k = i + 1;
  while (k < f.size() && f[k] != quote) {
    // A backslash inside quotes lets the quote character itself be copied.
    if (f[k] == '\\' && k + 1 < f.size()) ++k;
    out.push_back(f[k++]);
  }
  if (k >= f.size()) invalidFormat("no closing quote");
  // The length includes both quotes.
  return k + 1 - i;
}

// Declared ahead because appendToken calls it for '%'.
std::string formatCustom(const DateTime& t, std::string_view f);

// Expands one custom token at f[i] into out; returns the characters used.
std::size_t appendToken(std::string& out, const DateTime& t, std::string_view f, std::size_t i) {
  const char c = f[i];
  const std::size_t n = repeatCount(f, i);
  // Longer runs are consumed whole but pad to two digits at most, so "HHHH" prints like "HH".
  const std::size_t two = n > 2 ? 2 : n;
  switch (c) {
    case 'g':
      out += "A.D.";
      return n;
    case 'h':
      appendDigits(out, t.hour % 12 == 0 ? 12 : t.hour % 12, two);
      return n;
    case 'H':
      appendDigits(out, t.hour, two);
      return n;
    case 'm':
      appendDigits(out, t.minute, two);
      return n;
    case 's':
      appendDigits(out, t.second, two);
      return n;
    case 'f':
    case 'F': {
      if (n > kMaxFractionDigits) invalidFormat("too many fraction digits");
      // Milliseconds become seven fraction digits, then are cut to n without rounding: 987 ms with
      // "ff" gives 9870000, then 98.
      long long fraction = static_cast<long long>(t.millisecond) * 10000;
      for (std::size_t k = n; k < kMaxFractionDigits; ++k) fraction /= 10;
      std::size_t digits = n;
      if (c == 'F') {
        // 'F' drops trailing zeros: 120 ms with "FFF" prints "12". If nothing remains, a point
        // just written goes too, so "ss.FFF" ends at the seconds.
        while (digits > 0 && fraction % 10 == 0) {
          fraction /= 10;
          --digits;
        }
        if (digits == 0) {
          if (!out.empty() && out.back() == '.') out.pop_back();
          return n;
        }
      }
      // Padding restores the leading zeros: 5 ms with "fff" is "005".
      appendDigits(out, fraction, digits);
      return n;
    }
    case 't': {
      const char* designator = t.hour < 12 ? "AM" : "PM";
      out += n == 1 ? std::string(1, designator[0]) : std::string(designator);
      return n;
    }
    case 'd':
      if (n <= 2) {
        appendDigits(out, t.day, n);
      } else {
        out += n == 3 ? kDayAbbreviations[t.DayOfWeek()] : kDayNames[t.DayOfWeek()];
      }
      return n;
    case 'M':
      if (n <= 2) {
        appendDigits(out, t.month, n);
      } else {
        // The index stays in the table because toText has already checked the month.
        out += n == 3 ? kMonthAbbreviations[t.month - 1] : kMonthNames[t.month - 1];
      }
      return n;
    case 'y':
      if (n <= 2) {
        // 2005 gives "5" for "y" and "05" for "yy"; longer runs print the full year, padded but
        // never cut.
        appendDigits(out, t.year % 100, n);
      } else {
        appendDigits(out, t.year, n > kMaxYearDigits ? kMaxYearDigits : n);
      }
      return n;
    case 'z':
      appendOffset(out, t.utcOffsetMinutes, n > 3 ? 3 : n);
      return n;
    case 'K':
      // Prints what "zzz" does but uses one character, so "KK" writes the offset twice.
      appendOffset(out, t.utcOffsetMinutes, 3);
      return 1;
    case ':':
    case '/':
      out.push_back(c);
      return 1;
    case '\'':
    case '"':
      return appendQuoted(out, f, i);
    case '%':
      // '%' makes a single letter a custom token: "%d" is the day alone, while "d" is a standard
      // pattern. Refusing a second '%' keeps the recursion one level deep.
      if (i + 1 >= f.size() || f[i + 1] == '%') invalidFormat("'%' without a format letter");
      out += formatCustom(t, f.substr(i + 1, 1));
      return 2;
    case '\\':
      if (i + 1 >= f.size()) invalidFormat("'\\' at the end");
      out.push_back(f[i + 1]);
      return 2;
    default:
      out.push_back(c);
      return 1;
  }
}

std::string formatCustom(const DateTime& t, std::string_view f) {
  std::string out;
  out.reserve(f.size() + 8);
  // Every token uses at least one character or throws, so the loop ends.
  for (std::size_t i = 0; i < f.size();) i += appendToken(out, t, f, i);
  return out;
}

// An empty result marks an unknown letter, which toText reports.
std::string_view standardPattern(char c) {
  switch (c) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: return {};
  }
}

}  // namespace

void appendPadded(std::string& out, long long value, std::size_t minDigits) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto size = static_cast<std::size_t>(end - digits);
  // Zeros go in front of any minus sign, so padding suits non-negative values only; appendOffset
  // writes its sign separately for this reason.
  if (size < minDigits) out.append(minDigits - size, '0');
  out.append(digits, size);
}

std::string toText(const DateTime& value, std::string_view format) {
  // Must come before any formatting, since month and weekday index the name tables.
  if (!value.IsValid()) throw ArgumentError("The date and time are not a valid calendar value.");
  if (format.empty()) format = "G";
  if (format.size() == 1) {
    const std::string_view pattern = standardPattern(format[0]);
    if (pattern.empty()) invalidFormat("unknown standard date format '" + std::string(format) + "'");
    // 'U' shares its pattern with 'F' and differs only in this shift to universal time.
    if (format[0] == 'U') {
      DateTime universal = DateTime::FromUnixSeconds(value.ToUnixSeconds());
      // Unix seconds carry no milliseconds, so they are copied across.
      universal.millisecond = value.millisecond;
      return formatCustom(universal, pattern);
    }
    return formatCustom(value, pattern);
  }
  return formatCustom(value, format);
}

}  // namespace plat::text
