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

// What a player buff acts on: the `type` of its row.
struct BuffNormalType {
  static constexpr std::int32_t CRYSTAL_PRODUCTION_ADD_NOR = 9, METAL_PRODUCTION_ADD_NOR = 10,
                                BLD_UP_SPEEDUP_CORPS = 18, COLONIZESTATION_UP_SPEEDUP_CORPS = 19,
                                TURRET_UP_SPEEDUP_CORPS = 20, SHIP_PRODUTION_ADD_CORPS = 21,
                                WEAPON_UP_SPEEDUP_CORPS = 22, CRYSTAL_PRODUCTION_ADD_CORPS = 23,
                                METAL_PRODUCTION_ADD_CORPS = 24;
};

class Buff : public Row<Buff> {
 public:
  static constexpr std::string_view kClassName = "Buff";

  // Values of the row's `ton`: a normal buff and a corps tech's.
  static constexpr std::int32_t BuffType_Normal = 1, BuffType_CorpsTech = 2;

  std::string icon;  // the sprite among the status bar's buff icons
  // The share of the effect, 0.25 for 25 %.
  float percent = 0.0f;
  std::int32_t cost = 0;
  // The coin price of more time.
  std::int32_t costCoin = 0;
  // Localisation key of the description.
  std::string tip;
  // Row id of the item that starts the buff.
  std::int16_t gearSid = 0;
  std::int32_t ton = 0;
  // What the buff acts on (BuffNormalType).
  std::int32_t type = 0;
  static const plat::refl::Fields<Buff>& fields() {
    static const plat::refl::Fields<Buff> f = plat::refl::Fields<Buff>(std::string(kClassName))
                                                  .base<Sample>()
                                                  .field("icon", &Buff::icon)
                                                  .field("percent", &Buff::percent)
                                                  .field("cost", &Buff::cost)
                                                  .field("costCoin", &Buff::costCoin)
                                                  .field("tip", &Buff::tip)
                                                  .field("gearSid", &Buff::gearSid)
                                                  .field("ton", &Buff::ton)
                                                  .field("type", &Buff::type);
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
