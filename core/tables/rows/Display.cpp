/*
 * Finds the tip row for an icon and the colour for an attribute value. Tips come from one map for
 * the whole process, which GetTipInfoByIconName has InitTipInfoDic refill when the loaded tables
 * are no longer the ones it was built from. Colours are worked out from a row's range texts, and
 * the last match is stored in the row, so an answer can depend on earlier calls.
 */
#include "core/tables/rows/Display.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "core/ColorTexts.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Items.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/log/Log.h"

namespace {

// The transparent comparator lets find take a string_view without building a string. The source is
// weak, so remembering it does not keep replaced tables alive.
struct TipInfoDic {
  std::map<std::string, std::shared_ptr<const TipInfo>, std::less<>> byIcon;
  // The tables the map was built from: tables loaded anew replace it.
  std::weak_ptr<const SampleFactory> source;
};

TipInfoDic& tipInfoDic() {
  static TipInfoDic dic;
  return dic;
}

}  // namespace

void TipInfo::InitTipInfoDic() {
  TipInfoDic& dic = tipInfoDic();
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  // Cleared before the check for tables, so that without tables the map is empty and not left with
  // old rows.
  dic.byIcon.clear();
  dic.source = tables;
  if (!tables) return;
  for (std::size_t i = 0; i < tables->tipInfoSameple.Count(); ++i) {
    std::shared_ptr<const TipInfo> row = tables->tipInfoSameple.Item(i);
    if (!dic.byIcon.try_emplace(row->icon, row).second) {
      plat::log::info(fmt::format("the key '{}' has exist in the tipDic", row->icon));
    }
  }
}

std::shared_ptr<const TipInfo> TipInfo::GetTipInfoByIconName(std::string_view iconName) {
  TipInfoDic& dic = tipInfoDic();
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  // Once the old tables are gone, lock() gives null, which differs from any loaded tables. A plain
  // address could match new tables placed at the same spot.
  if (dic.byIcon.empty() || dic.source.lock() != tables) InitTipInfoDic();
  auto it = dic.byIcon.find(iconName);
  return it == dic.byIcon.end() ? nullptr : it->second;
}

// 1.234 at a scale of 100 becomes 123.4, then 124, then 1.24. Negative values move towards zero:
// -1.25 at 10 gives -1.2.
float CeilAtScale(float value, float scale) {
  const float scaled = value * scale;
  return std::ceil(scaled) / scale;
}

// The research multiplier is divided out first: 151 with a multiplier of 1.25 is 120.8, and
// accuracy "0" raises it to 121. The returned reference is to this row's own color, so a later
// call can change it under the caller.
const std::string& PropertyColor::GetColorEnum(float value, std::int32_t blueprintProperty, std::int32_t level,
                                               float researchAddValue, std::string_view accuracy) {
  const float base = value / researchAddValue;
  float a = 0.0f;
  if (accuracy == "0") a = std::ceil(base);
  else if (accuracy == "1") a = CeilAtScale(base, 10.0f);
  else if (accuracy == "3") a = CeilAtScale(base, 1000.0f);
  else a = CeilAtScale(base, 100.0f);
  const std::string* ranges = nullptr;
  switch (blueprintProperty) {
    case 11: ranges = &atkRange; break;
    case 12: ranges = &lifeRange; break;
    case 13: ranges = &speedRange; break;
    case 15: ranges = &attackDistanceRange; break;
    case 16: ranges = &attackSpeed; break;
    default: return color;
  }
  // Levels below 2 must stop here: level - 2 would turn negative and wrap to a huge index.
  if (ranges->empty() || level < 2) return color;
  const auto pieces = plat::text::Split(*ranges, U';');
  // Level 2 takes piece 0 and level 5 piece 3; with only three pieces level 5 takes the last one,
  // index 2.
  const std::size_t index = std::min(static_cast<std::size_t>(level - 2), pieces.size() - 1);
  const auto bounds = plat::text::Split(pieces[index], U',');
  const auto low = plat::text::TryParse<float>(bounds.front());
  const auto high = bounds.size() > 1 ? plat::text::TryParse<float>(bounds[1]) : std::nullopt;
  // Both bounds are exclusive: for "10,20" the values 10 and 20 do not match. A missing or
  // unreadable bound also leaves the stored colour.
  if (!low || !high || !(*low < a && a < *high)) return color;
  color = level > 8 ? std::string(ColorTexts::Blueprint_property_Red) : std::string(BlueprintGradeColor(level));
  return color;
}

const plat::refl::Fields<PropertyColor>& PropertyColor::fields() {
  static const plat::refl::Fields<PropertyColor> f = plat::refl::Fields<PropertyColor>(std::string(kClassName))
                                                          .base<Sample>()
                                                          .field("shipSid", &PropertyColor::shipSid)
                                                          .field("attackDistanceRange", &PropertyColor::attackDistanceRange)
                                                          .field("speedRange", &PropertyColor::speedRange)
                                                          .field("atkRange", &PropertyColor::atkRange)
                                                          .field("lifeRange", &PropertyColor::lifeRange)
                                                          .field("attackSpeed", &PropertyColor::attackSpeed)
                                                          .field("colortype", &PropertyColor::colortype)
                                                          .field("color", &PropertyColor::color);
  return f;
}
