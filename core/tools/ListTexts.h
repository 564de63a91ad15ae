#pragma once
// The comma-separated values of the configuration tables and small text helpers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ListTexts {
  // None for an empty text. Empty pieces are kept ("1,,2" has three) and white
  // space around a piece is allowed; a piece that is not a number of the type
  // (an empty one included) throws plat::text::FormatError or OverflowError.
  static std::optional<std::vector<std::int32_t>> SplitStringToInts(std::string_view text, char separator);
  static std::optional<std::vector<std::int16_t>> SplitStringToShort(std::string_view text);
  static std::optional<std::vector<float>> SplitStringToFloats(std::string_view text);
  // Every backslash followed by "n" becomes a line break.
  static std::string ContextWrap(std::string_view text);
  // The length for name-length limits: every UTF-16 code unit of a CJK
  // ideograph (U+4E00 to U+9FBB) counts 2, every other unit 1.
  static int GetInputLength(std::string_view text);
};
