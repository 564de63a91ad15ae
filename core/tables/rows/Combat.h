#pragma once
// Configuration rows: weapons, ammunition, buffs, effects and formations.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"

class Ammo : public Row<Ammo> {
 public:
  static constexpr std::string_view kClassName = "Ammo";
};

class Weapon : public Row<Weapon> {
 public:
  static constexpr std::string_view kClassName = "Weapon";
};

class Buff : public Row<Buff> {
 public:
  static constexpr std::string_view kClassName = "Buff";
};

class BattleEffect : public Row<BattleEffect> {
 public:
  static constexpr std::string_view kClassName = "BattleEffect";
};

class FormationShipPoint : public Row<FormationShipPoint> {
 public:
  static constexpr std::string_view kClassName = "FormationShipPoint";
};

class FormationList : public Row<FormationList> {
 public:
  static constexpr std::string_view kClassName = "FormationList";
};
