/*
 * Shortens large counts to a number and a unit mark. The first two methods choose their units by
 * the display language, while the others use fixed units. Thresholds are tested from the largest
 * down, so the first match decides, and each method has its own limits. Some paths round and
 * others cut, so the same count can read differently from one method to the next.
 */
#include "core/tools/NumberTexts.h"

#include <cmath>
#include <string_view>

#include "core/boot/ProcessServices.h"
#include "platform/text/NumberFormat.h"

namespace {

std::string scaled(std::int64_t count, double unit, std::string_view format, std::string_view mark) {
  return plat::text::toText(static_cast<double>(count) / unit, format) + std::string(mark);
}

std::string tenThousands(double value, std::string_view mark) {
  // The test uses the unrounded value, so 9999.6 stays on this path and is shown as "10,000"
  // without a mark.
  if (value < 10000.0) return plat::text::toText(value, "N0");
  // The original's order of operations, kept for identical rounding.
  double units = value / 1000.0 * 1000.0 / 1000.0 / 10.0;
  return plat::text::toText(units, "N1") + std::string(mark);
}

}  // namespace

std::string NumberTexts::GetNumberAbbreviation(std::int64_t count) {
  if (displayLanguageCode() == "CN") {
    if (count >= 100000 || count <= -100000) {
      // Truncation goes towards zero on both sides: 129,999 gives 12 and -129,999 gives -12.
      auto units = static_cast<std::int64_t>(std::trunc(static_cast<double>(count) / 10000.0));
      return plat::text::toText(units) + "万";
    }
    return plat::text::toText(count, "N0");
  }
  // Two decimals just above a unit's start, one further up: 1,234,567 gives "1.23M" and 12,345,678
  // gives "12.3M". The unit is fixed before rounding, so 999,999 becomes "1,000.0K", not "1.00M".
  // Negative counts match no threshold and are only grouped.
  if (count >= 1000000000) return scaled(count, 1e9, "N2", "BN");
  if (count >= 10000000) return scaled(count, 1e6, "N1", "M");
  if (count >= 1000000) return scaled(count, 1e6, "N2", "M");
  if (count >= 100000) return scaled(count, 1e3, "N1", "K");
  if (count >= 10000) return scaled(count, 1e3, "N2", "K");
  return plat::text::toText(count, "N0");
}

// Integer division cuts the rest off: 1,999,999 gives 199 with "万" in Chinese and 1999 with "K"
// elsewhere. Negative counts come back whole with an empty unit.
std::pair<std::int64_t, std::string> NumberTexts::GetNumberAbbreviationPair(std::int64_t count) {
  if (displayLanguageCode() == "CN") {
    if (count >= 10000000000) return {count / 100000000, "亿"};
    if (count >= 1000000) return {count / 10000, "万"};
    return {count, ""};
  }
  if (count >= 1000000000) return {count / 1000000000, "BN"};
  if (count >= 10000000) return {count / 1000000, "M"};
  if (count >= 100000) return {count / 1000, "K"};
  return {count, ""};
}

std::string NumberTexts::MGetNumberAbbreviation(std::int64_t count) {
  // The cut number is still grouped, so 12,345,678 gives "1,234万".
  if (count >= 10000000000) return plat::text::toText(count / 100000000, "N0") + "亿";
  if (count >= 100000) return plat::text::toText(count / 10000, "N0") + "万";
  return plat::text::toText(count, "N0");
}

std::string NumberTexts::GEtNumberAbbreviationToW(double value) { return tenThousands(value, "W"); }
std::string NumberTexts::GEtNumberAbbreviationToWan(double value) { return tenThousands(value, "万"); }
