#include "core/tables/rows/NumberList.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/text/Parse.h"
#include "platform/text/Split.h"

void ParseNumberList(std::string_view attribute, std::string_view text, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (text.empty()) return;
  const std::vector<std::string> pieces = plat::text::Split(text, U',');
  if (pieces.size() > out.size()) {
    throw std::invalid_argument(fmt::format("{} \"{}\" has more than {} numbers", attribute, text, out.size()));
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::optional<float> value = plat::text::TryParse<float>(pieces[i]);
    if (!value) throw std::invalid_argument(fmt::format("{} \"{}\" is not a list of numbers", attribute, text));
    out[i] = *value;
  }
}
