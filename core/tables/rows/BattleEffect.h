#pragma once
// The battle effect row: when an effect acts (trigger), on which kinds of unit (target
// bits), which buff class it makes (type) and with which text parameters, plus how
// buffs of one class on one unit combine (priority, sameHanle, level).
//
// The hit-time entry points (IsBuffTarget, GetDamage, ExecuteBeforeBuff) work on battle
// units and are defined with them in the battle library; only battle code calls them.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/tables/Sample.h"

class BattleBuff;
class FightBehavior;
class Fightable;
class HitEvent;

enum class BuffTargetType : std::int32_t {
  None = -1,
  All = 0,
  ColonizeShip = 1,
  Turret = 2,
  Ship = 4,
  dredger = 8,
  guard = 16,
  SShip = 32,
  LShip = 64,
};

enum class BuffTriggerType : std::int32_t {
  BEFORE_BATTLE = 0,
  BATTLE_START = 1,
  ATTACK = 2,
  INITIATIVE = 3,
  HIT = 4,
  LIFEVALUE = 5,
  BEFOREHIT = 6,
};

enum class BuffAttribute : std::int32_t { None = 0, Buff = 1, DeBuff = 2 };

// A parameter of an effect row that does not parse: names the row, its effect type and
// the parameter, so a bad table is found from the message alone.
class BattleEffectConfigError : public std::runtime_error {
 public:
  BattleEffectConfigError(std::int16_t sid, std::int32_t type, std::string parameter, std::string_view text);
  std::int16_t sid;
  std::int32_t type;
  std::string parameter;
};

class BattleEffect : public Row<BattleEffect> {
 public:
  static constexpr std::string_view kClassName = "BattleEffect";

  std::string releaserPath;
  std::string info;
  std::string icon;
  std::int32_t triggerType = 0;
  std::uint8_t holder = 0;
  std::int32_t type = 0;
  std::string targetType;
  std::string parm1;
  std::string parm2;
  std::string parm3;
  std::string parm4;
  std::int32_t priority = 0;
  std::int32_t sameHanle = 0;
  std::int32_t level = 0;
  float zoom = 1.0f;
  float effectRange = 0.0f;
  std::string buffShowIcon;
  std::int8_t sortId = 0;
  std::int32_t attribute = 0;
  std::int32_t blueMapLevel = 0;
  std::string blueMapReleaseBuff;
  std::int32_t buffReleaseBuffTimes = 0;
  float blueMapParamsAdd = 0.0f;
  std::string blueMapTips;

  // Run-time: the buff last made for this row copy, a handle of the battle's buff arena
  // (reads none once the arena is cleared).
  mutable std::weak_ptr<BattleBuff> buff;
  bool canReleaseExtraBuff = false;

  static const plat::refl::Fields<BattleEffect>& fields();

  // Clears buff and fills this row's target-bit cache, then copies it.
  std::shared_ptr<Sample> Clone() const override;
  // The table load's parameter check: warns, once per bad row, when a parameter does not
  // read as the kind its effect type expects; the row stays in the table.
  void init() override;

  // The sum of the comma-separated target bits; 0 for an empty text. Throws
  // BattleEffectConfigError when a part is not a number.
  std::int32_t GetTargetType() const;
  // GetTargetType, cached after the first success.
  std::int32_t TargetBits() const;
  // parm1 as a decimal number, cached once non-zero. Throws BattleEffectConfigError.
  float Pamr1Float() const;
  // One parameter ("parm2", ...) as a decimal number. Throws BattleEffectConfigError.
  float ParamFloat(std::string_view name, std::string_view text) const;

  // The target test; a unit may be null.
  bool IsBuffTarget(const FightBehavior* unit) const;
  // The on-hit entry point: extra damage (0 when none).
  float GetDamage(FightBehavior& unit, Fightable& record, HitEvent& hit);
  // The before-hit entry point: may rewrite the hit's damage.
  void ExecuteBeforeBuff(FightBehavior& unit, Fightable& record, HitEvent& hit);

 private:
  mutable std::int32_t targetBits_ = -1;
  mutable float parm1Cache_ = 0.0f;
};

// A decimal number, whole text (spaces around allowed); false when it does not parse.
bool ParseEffectFloat(std::string_view text, float& value);
bool ParseEffectInt(std::string_view text, std::int32_t& value);
