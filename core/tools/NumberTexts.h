#pragma once
// Short texts of large counts for the screens, in the display language's units
// ("12.3M", "1.23BN", "12万"). Groups of three are separated by ",", decimals
// by "."; decimals are rounded half away from zero on 15 significant digits.
#include <cstdint>
#include <string>
#include <utility>

struct NumberTexts {
  // "CN": counts of 100,000 or more (or -100,000 or less) in whole units of
  // ten thousand ("12万"), else grouped; other languages: BN, M and K with one
  // or two decimals from 10,000 on, else grouped.
  static std::string GetNumberAbbreviation(std::int64_t count);
  // The count cut to whole units and the unit text ("" below the first unit).
  static std::pair<std::int64_t, std::string> GetNumberAbbreviationPair(std::int64_t count);
  // In Chinese units whatever the language: 亿 from 10^10, 万 from 100,000.
  static std::string MGetNumberAbbreviation(std::int64_t count);
  // From 10,000 on, in units of ten thousand with one decimal and the mark
  // "W" (or "万"); below, grouped without decimals.
  static std::string GEtNumberAbbreviationToW(double value);
  static std::string GEtNumberAbbreviationToWan(double value);
};
