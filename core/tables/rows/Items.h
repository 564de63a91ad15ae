#pragma once
// Configuration rows: props, gear, equipment, goods, boxes and blueprints.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"
#include <string>
#include <memory>
#include <cstdint>

class Props : public Row<Props> {
 public:
  static constexpr std::string_view kClassName = "Props";

  // Owned state: the number held and whether the player has not seen it yet.
  std::int32_t number = 0;
  bool IsNew = false;
};

class Gear : public Row<Gear, Props> {
 public:
  static constexpr std::string_view kClassName = "Gear";
};

class Equipment : public Row<Equipment> {
 public:
  static constexpr std::string_view kClassName = "Equipment";

  // Owned state: the unique id and whether the player has not seen it yet.
  std::int32_t UID = 0;
  bool IsNew = false;
};

class Goods : public Row<Goods> {
 public:
  static constexpr std::string_view kClassName = "Goods";

  // The resource page's kind (1 metal, 2 crystal) and the fraction of the cap it tops up to.
  std::int32_t subType = 0;
  float buyValue = 0;
};

class MilitaryGoods : public Row<MilitaryGoods> {
 public:
  static constexpr std::string_view kClassName = "MilitaryGoods";
};

class LuckyBox : public Row<LuckyBox> {
 public:
  static constexpr std::string_view kClassName = "LuckyBox";
};

class Blueprint : public Row<Blueprint> {
 public:
  static constexpr std::string_view kClassName = "Blueprint";
};

class BlueprintBox : public Row<BlueprintBox> {
 public:
  static constexpr std::string_view kClassName = "BlueprintBox";
};

class BlueprintResearch : public Row<BlueprintResearch> {
 public:
  static constexpr std::string_view kClassName = "BlueprintResearch";
};

class MonthCard : public Row<MonthCard> {
 public:
  static constexpr std::string_view kClassName = "MonthCard";
};

class TimeHourglass : public Row<TimeHourglass> {
 public:
  static constexpr std::string_view kClassName = "TimeHourglass";

  std::int8_t sortid = 0;
  // Owned number.
  std::int32_t count = 0;
  static const plat::refl::Fields<TimeHourglass>& fields() {
    static const plat::refl::Fields<TimeHourglass> f =
        plat::refl::Fields<TimeHourglass>(std::string(kClassName)).base<Sample>()
        .field("sortid", &TimeHourglass::sortid);
    return f;
  }
};
