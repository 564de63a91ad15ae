/*
 * Writes a decimal digit string through one section of a pattern in two passes. scanSection first
 * gathers the counts that later characters decide; formatCustom then scales and rounds the digits
 * and walks the section again to write them. Both passes have to step over quotes, escapes and
 * exponents alike, or the places counted would not match the places filled. Rounding may leave no
 * digits, and then the zero section is chosen and scanned afresh.
 */
#include "platform/text/CustomNumberFormat.h"

#include <vector>

namespace plat::text::detail {
namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // ‰
constexpr int kMaxExponentDigits = 10;

bool isPerMille(std::string_view f, std::size_t i) { return f.substr(i, kPerMille.size()) == kPerMille; }

// Skips a quoted literal whose opening quote q was at i - 1.
std::size_t skipQuoted(std::string_view f, std::size_t i, char q) {
  // The step is in the condition, so i ends just past the closing quote. An unclosed quote runs to
  // the end of the pattern.
  while (i < f.size() && f[i++] != q) {
  }
  return i;
}

// Start of the section'th ";"-separated section, or 0 when it is absent or empty.
std::size_t findSection(std::string_view f, int section) {
  if (section == 0) return 0;
  std::size_t i = 0;
  while (i < f.size()) {
    const char c = f[i++];
    if (c == '\'' || c == '"') {
      i = skipQuoted(f, i, c);
    } else if (c == '\\') {
      if (i < f.size()) ++i;
    } else if (c == ';') {
      if (--section != 0) continue;
      // Falling back to 0 means the first section is used: "0.0;" formats a negative number with
      // "0.0", and formatCustom then adds the minus sign itself.
      if (i < f.size() && f[i] != ';') return i;
      return 0;
    }
  }
  return 0;
}

// What one section asks for, from a first pass over it.
struct SectionShape {
  // Positions count digit places from the left of the section. "#,##0.0#" gives digitCount 6,
  // decimalPos 4, firstDigit 3 (places before the first '0') and lastDigit 5 (places up to and
  // including the last '0').
  int digitCount = 0;
  int decimalPos = -1;
  int firstDigit = 0x7FFFFFFF;
  int lastDigit = 0;
  bool scientific = false;
  int thousandPos = -1;
  int thousandCount = 0;
  bool thousandSeps = false;
  int scaleAdjust = 0;
};

SectionShape scanSection(std::string_view f, std::size_t i) {
  SectionShape s;
  while (i < f.size() && f[i] != ';') {
    if (isPerMille(f, i)) {
      s.scaleAdjust += 3;
      i += kPerMille.size();
      continue;
    }
    const char c = f[i++];
    switch (c) {
      case '#':
        ++s.digitCount;
        break;
      case '0':
        if (s.firstDigit == 0x7FFFFFFF) s.firstDigit = s.digitCount;
        ++s.digitCount;
        s.lastDigit = s.digitCount;
        break;
      case '.':
        if (s.decimalPos < 0) s.decimalPos = s.digitCount;
        break;
      case ',':
        // A comma counts only after a digit place and before the point. Commas side by side add
        // up; one at a new place proves the earlier one was a group separator. So "0,," divides by
        // a million, "#,##0" groups, and "#,##0," does both.
        if (s.digitCount > 0 && s.decimalPos < 0) {
          if (s.thousandPos >= 0) {
            if (s.thousandPos == s.digitCount) {
              ++s.thousandCount;
              break;
            }
            s.thousandSeps = true;
          }
          s.thousandPos = s.digitCount;
          s.thousandCount = 1;
        }
        break;
      case '%':
        s.scaleAdjust += 2;
        break;
      case '\'':
      case '"':
        i = skipQuoted(f, i, c);
        break;
      case '\\':
        if (i < f.size()) ++i;
        break;
      case 'E':
      case 'e':
        // An exponent needs at least one '0' after the letter and optional sign; otherwise the
        // letter is plain text.
        if ((i < f.size() && f[i] == '0') ||
            (i + 1 < f.size() && (f[i] == '+' || f[i] == '-') && f[i + 1] == '0')) {
          while (++i < f.size() && f[i] == '0') {
          }
          s.scientific = true;
        }
        break;
      default:
        break;
    }
  }
  if (s.decimalPos < 0) s.decimalPos = s.digitCount;
  if (s.thousandPos >= 0) {
    if (s.thousandPos == s.decimalPos) {
      s.scaleAdjust -= s.thousandCount * 3;  // "0," divides by a thousand
    } else {
      s.thousandSeps = true;
    }
  }
  return s;
}

}  // namespace

std::string formatCustom(Digits number, std::string_view f) {
  // No digits means the value is zero, which takes the third section whatever its sign.
  std::size_t section = findSection(f, number.digits.empty() ? 2 : number.negative ? 1 : 0);
  SectionShape s;
  // Runs at most twice: a repeat happens only once the digits are empty, and that path always
  // reaches the break.
  while (true) {
    s = scanSection(f, section);
    if (!number.digits.empty()) {
      number.scale += s.scaleAdjust;
      // Number of digits to keep. For 12.345 in "0.00" it is 2 + 3 - 1 = 4. A scientific pattern
      // keeps one digit per place, whatever the size of the number.
      const int keep = s.scientific ? s.digitCount : number.scale + s.digitCount - s.decimalPos;
      roundDigits(number, keep);
      if (number.digits.empty()) {
        const std::size_t zeroSection = findSection(f, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      number.scale = 0;
    }
    break;
  }

  // Both now count from the decimal point, positive to the left. "0.0#" gives 1 and -1: zeros are
  // forced from one place before the point to one place after it.
  const int firstDigit = s.firstDigit < s.decimalPos ? s.decimalPos - s.firstDigit : 0;
  const int lastDigit = s.lastDigit > s.decimalPos ? s.decimalPos - s.lastDigit : 0;
  // digPos is the place about to be written, reaching 0 at the point. adjust is the surplus of
  // integer digits over places: 1234 in "0.0" gives 3, to be written ahead of the first place; 5
  // in "000" gives -2, two places without a digit.
  int digPos = 0;
  int adjust = 0;
  if (s.scientific) {
    digPos = s.decimalPos;
  } else {
    digPos = number.scale > s.decimalPos ? number.scale : s.decimalPos;
    adjust = number.scale - s.decimalPos;
  }

  // Positions (digits left of the decimal point) after which a group
  // separator goes, nearest the point last so the walk can pop them.
  std::vector<int> separators;
  if (s.thousandSeps) {
    // Leading places that have no digit are left out, unless a '0' forces them. 1234567 gets
    // separators at 3 and 6, while 123 gets none because the test below is strict.
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    for (int at = 3; numDigits > at; at += 3) separators.push_back(at);
  }
  auto afterDigit = [&](std::string& out) {
    if (s.thousandSeps && digPos > 1 && !separators.empty() && digPos == separators.back() + 1) {
      out.push_back(',');
      separators.pop_back();
    }
  };

  std::string out;
  // The negative section brings its own sign, such as parentheses, so the minus is added only with
  // the first section.
  if (number.negative && section == 0) out.push_back('-');
  bool decimalWritten = false;
  std::size_t cur = 0;
  const std::string& dig = number.digits;
  auto nextDigit = [&]() -> char { return cur < dig.size() ? dig[cur++] : '\0'; };

  std::size_t i = section;
  while (i < f.size() && f[i] != ';') {
    if (isPerMille(f, i)) {
      out += kPerMille;
      i += kPerMille.size();
      continue;
    }
    char c = f[i++];
    // The point triggers this as well, so ".00" writes 12.5 as "12.50".
    if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
      // More integer digits than the pattern has places: write the extra ones first.
      while (adjust > 0) {
        const char d = nextDigit();
        // Digits can run out before the point: "12" with scale 4 is written as 1200.
        out.push_back(d != '\0' ? d : '0');
        afterDigit(out);
        --digPos;
        --adjust;
      }
    }
    switch (c) {
      case '#':
      case '0': {
        if (adjust < 0) {
          ++adjust;
          // Once a '0' has been passed, a '#' prints zeros too: "0#" writes 5 as "05".
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          const char d = nextDigit();
          // With the digits used up, zeros continue through the last '0' place and later '#'
          // places stay blank.
          c = d != '\0' ? d : digPos > lastDigit ? '0' : '\0';
        }
        if (c != '\0') {
          out.push_back(c);
          afterDigit(out);
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point needs a forced decimal or a remaining digit with a place for it, so "0.##"
        // writes 5 as "5".
        if (lastDigit < 0 || (s.decimalPos < s.digitCount && cur < dig.size())) {
          out.push_back('.');
          decimalWritten = true;
        }
        break;
      case '%':
        out.push_back('%');
        break;
      case ',':
        break;
      case '\'':
      case '"': {
        const std::size_t start = i;
        while (i < f.size() && f[i] != c) ++i;
        out.append(f.substr(start, i - start));
        if (i < f.size()) ++i;
        break;
      }
      case '\\':
        if (i < f.size()) out.push_back(f[i++]);
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int minDigits = 0;
        if (s.scientific) {
          if (i < f.size() && f[i] == '0') {
            ++minDigits;
          } else if (i + 1 < f.size() && f[i] == '+' && f[i + 1] == '0') {
            positiveSign = true;
          } else if (i + 1 < f.size() && f[i] == '-' && f[i + 1] == '0') {
          } else {
            out.push_back(c);
            break;
          }
          while (++i < f.size() && f[i] == '0') ++minDigits;
          if (minDigits > kMaxExponentDigits) minDigits = kMaxExponentDigits;
          // 12345 in "0.00E+00" has scale 5 and one place before the point, so the exponent is 4.
          // Zero has no leading digit to measure from and gets 0.
          const int exponent = dig.empty() ? 0 : number.scale - s.decimalPos;
          appendExponent(out, exponent, c, minDigits, positiveSign);
          // Only the first exponent is computed; a later one is copied as text by the branch
          // below.
          s.scientific = false;
        } else {
          out.push_back(c);
          if (i < f.size()) {
            if (f[i] == '+' || f[i] == '-') out.push_back(f[i++]);
            while (i < f.size() && f[i] == '0') out.push_back(f[i++]);
          }
        }
        break;
      }
      default:
        out.push_back(c);
        break;
    }
  }
  return out;
}

}  // namespace plat::text::detail
