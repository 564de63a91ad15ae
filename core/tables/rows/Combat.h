#pragma once
// Configuration rows: weapons, ammunition, buffs, effects and formations.
// The fields of each class come with the feature that reads them.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/tables/Sample.h"
#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Weapon.h"

class Ammo : public Row<Ammo> {
 public:
  static constexpr std::string_view kClassName = "Ammo";
};

class Buff : public Row<Buff> {
 public:
  static constexpr std::string_view kClassName = "Buff";

  std::string icon;  // the sprite among the status bar's buff icons
  // What the buff raises (21: production speed) and by which fraction.
  std::int32_t type = 0;
  float percent = 0.0f;
  static const plat::refl::Fields<Buff>& fields() {
    static const plat::refl::Fields<Buff> f = plat::refl::Fields<Buff>(std::string(kClassName))
                                                  .base<Sample>()
                                                  .field("icon", &Buff::icon)
                                                  .field("type", &Buff::type)
                                                  .field("percent", &Buff::percent);
    return f;
  }
};

class FormationShipPoint : public Row<FormationShipPoint> {
 public:
  static constexpr std::string_view kClassName = "FormationShipPoint";
};

class FormationList : public Row<FormationList> {
 public:
  static constexpr std::string_view kClassName = "FormationList";
};
