#pragma once
// Configuration rows: props, gear, equipment, goods, boxes and blueprints.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"

class Props : public Row<Props> {
 public:
  static constexpr std::string_view kClassName = "Props";
};

class Gear : public Row<Gear, Props> {
 public:
  static constexpr std::string_view kClassName = "Gear";
};

class Equipment : public Row<Equipment> {
 public:
  static constexpr std::string_view kClassName = "Equipment";
};

class Goods : public Row<Goods> {
 public:
  static constexpr std::string_view kClassName = "Goods";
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
};
