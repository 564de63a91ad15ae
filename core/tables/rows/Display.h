#pragma once
// Configuration rows: texts and colours for the screens.
// The fields of each class come with the feature that reads them.
#include <memory>
#include <string>
#include <string_view>

#include "core/tables/Sample.h"

class TipInfo : public Row<TipInfo> {
 public:
  static constexpr std::string_view kClassName = "TipInfo";

  std::string tip;   // the tip shown for the icon
  std::string icon;  // the icon name the tip belongs to

  static const plat::refl::Fields<TipInfo>& fields() {
    static const plat::refl::Fields<TipInfo> f = plat::refl::Fields<TipInfo>(std::string(kClassName))
                                                     .base<Sample>()
                                                     .field("tip", &TipInfo::tip)
                                                     .field("icon", &TipInfo::icon);
    return f;
  }

  // The tip row of the icon in the process's tip table, or none. The map by
  // icon is built on the first lookup, and again while it is empty; the first
  // row of an icon wins, each later one is logged.
  static std::shared_ptr<const TipInfo> GetTipInfoByIconName(std::string_view iconName);
  static void InitTipInfoDic();
};

// The ceiling of value × scale divided by scale, in float32 throughout (0.3 at a
// scale of 10 stays 0.3).
float CeilAtScale(float value, float scale);

// The attribute value ranges of a ship kind by blueprint grade; the row id is the
// ship kind's first-level row id. Ranges are "low,high" pieces separated by ";",
// one a grade from grade 2.
class PropertyColor : public Row<PropertyColor> {
 public:
  static constexpr std::string_view kClassName = "PropertyColor";

  std::int16_t shipSid = 0;
  std::string attackDistanceRange;
  std::string speedRange;
  std::string atkRange;
  std::string lifeRange;
  std::string attackSpeed;
  std::int32_t colortype = 0;
  // The last colour GetColorEnum chose; work on a copy per attribute row.
  std::string color = "dcdcdc";

  // The grade colour when the value without its research multiplier, raised at
  // the accuracy ("0" to "3" decimals, else 2), lies strictly inside the grade's
  // range for the attribute key; otherwise the colour stored before.
  const std::string& GetColorEnum(float value, std::int32_t blueprintProperty, std::int32_t level, float researchAddValue,
                                  std::string_view accuracy);

  static const plat::refl::Fields<PropertyColor>& fields();
};

// Keyed by a screen's panel tag: the 3 x 3 cells of the touch statistics, as
// fractions of the screen's width (rows) and height (columns): `row1` and `column1`
// are the first cell's size, `row2` and `column2` the middle one's; the third is
// what is left and is not read.
class UIData : public Row<UIData> {
 public:
  static constexpr std::string_view kClassName = "UIData";

  float row1 = 0.0f;
  float row2 = 0.0f;
  float row3 = 0.0f;
  float column1 = 0.0f;
  float column2 = 0.0f;
  float column3 = 0.0f;

  static const plat::refl::Fields<UIData>& fields() {
    static const plat::refl::Fields<UIData> f = plat::refl::Fields<UIData>(std::string(kClassName))
                                                    .base<Sample>()
                                                    .field("row1", &UIData::row1)
                                                    .field("row2", &UIData::row2)
                                                    .field("row3", &UIData::row3)
                                                    .field("column1", &UIData::column1)
                                                    .field("column2", &UIData::column2)
                                                    .field("column3", &UIData::column3);
    return f;
  }
};
