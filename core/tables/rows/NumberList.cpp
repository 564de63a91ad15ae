/*
 * Turns one attribute's text into floats in the caller's span, parsing into a temporary vector so
 * that out receives numbers only after every check has passed.
 */
#include "core/tables/rows/NumberList.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "core/tables/rows/ConfigTexts.h"

void ParseNumberList(std::string_view attribute, std::string_view text, std::span<float> out) {
  // Zeroing first means a short list leaves a zero tail: "1,2" into four slots gives 1, 2, 0, 0.
  std::fill(out.begin(), out.end(), 0.0f);
  if (text.empty()) return;
  std::vector<float> values;
  try {
    values = config_texts::Floats(text, ConfigTextSource{"", 0, attribute});
  } catch (const ConfigTextError&) {
    throw std::invalid_argument(fmt::format("{} \"{}\" is not a list of numbers", attribute, text));
  }
  // Must precede std::copy, which does not check the room in out.
  if (values.size() > out.size()) {
    throw std::invalid_argument(fmt::format("{} \"{}\" has more than {} numbers", attribute, text, out.size()));
  }
  std::copy(values.begin(), values.end(), out.begin());
}
