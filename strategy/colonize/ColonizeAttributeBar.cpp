/*
 * Formats one BuildingInfo line into bound texts and fills. The constructor stores the line and
 * calls Refresh, so a bar is complete when it joins a list; Refresh reads only the stored line and
 * can be repeated in either form.
 */
#include "strategy/colonize/ColonizeAttributeBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/tools/NumberTexts.h"
#include "platform/text/Utf.h"

namespace {

// The first code point of the name, whole (never half of a surrogate pair).
std::string BarFirstLetter(const std::string& name) {
  // An empty name has no code point to decode and gives an empty letter.
  if (name.empty()) return {};
  std::size_t pos = 0;
  std::string letter;
  plat::text::AppendUtf8(letter, plat::text::DecodeUtf8(name, pos));
  return letter;
}

}  // namespace

ColonizeAttributeBar::ColonizeAttributeBar(BuildingInfo line, bool repair) : info(std::move(line)) {
  registerProperty("Name", NameProperty);
  registerProperty("Letter", LetterProperty);
  registerProperty("Percent", PercentProperty);
  registerProperty("NextPercent", NextPercentProperty);
  registerProperty("Offset", OffsetProperty);
  Refresh(repair);
}

std::shared_ptr<ColonizeAttributeBar> ColonizeAttributeBar::BlankSample() {
  return std::make_shared<ColonizeAttributeBar>(BuildingInfo({}, {}, 0.0f, 0.0f, 0, 0.0f), false);
}

void ColonizeAttributeBar::Refresh(bool repair) {
  NameProperty.set(info.m_name);
  LetterProperty.set(BarFirstLetter(info.m_name));
  PercentProperty.set(info.m_percent);
  const std::string value = NumberTexts::GetNumberAbbreviation(info.m_value);
  if (repair) {
    OffsetProperty.set(value);
    // A new repair bar keeps NextPercent at its initial 0.
    return;
  }
  NextPercentProperty.set(info.m_nextPercent);
  // The gain is shown truncated (1.9 shows +1), capped where an int32 ends.
  if (info.m_offset > 0.0f && std::isfinite(info.m_offset)) {
    // The limit is compared as a double because a float cannot hold 2147483647 and would round it
    // up to 2147483648. An infinite gain never gets here and shows the value alone.
    const auto gain = static_cast<std::int64_t>(std::trunc(std::min<double>(info.m_offset, 2147483647.0)));
    OffsetProperty.set(value + " [34BB45]+" + NumberTexts::GetNumberAbbreviation(gain) + "[-]");
  } else {
    OffsetProperty.set(value);
  }
}
