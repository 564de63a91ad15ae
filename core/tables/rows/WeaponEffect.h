#pragma once
// A second effect row type with derived parameter values; no table is loaded into it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/Sample.h"

class Fightable;

class WeaponEffect : public Row<WeaponEffect> {
 public:
  static constexpr std::string_view kClassName = "WeaponEffect";

  std::int32_t type = 0;
  std::string icon;
  std::string info;
  std::uint8_t holder = 0;
  std::int32_t triggerType = 0;
  std::string targetType;
  std::string parm1;
  std::string parm2;
  std::string parm3;
  float effectRange = 0.0f;
  std::int32_t level = 0;

  static const plat::refl::Fields<WeaponEffect>& fields();

  // The parameter split at commas, cached.
  const std::vector<std::string>& Parm1Array() const;
  const std::vector<std::string>& Parm2Array() const;
  const std::vector<std::string>& Parm3Array() const;
  // The element at `level` (element 0 when level is past the end) as a number; 0 when it
  // does not parse or the array is empty.
  float GetParm1() const { return ElementAtLevel(Parm1Array()); }
  float GetParm2() const { return ElementAtLevel(Parm2Array()); }
  float GetParm3() const { return ElementAtLevel(Parm3Array()); }
  // parm1 as a number, 0 when it does not parse.
  float GetParm1Float() const;
  float GetParm1Percent() const { return GetParm1Float() * 0.01f; }
  // GetParm1Float, cached once above 0.
  float lastTime() const;
  // 32 for "0" or an empty text, else the OR of the listed integers; cached when not 0.
  std::int32_t targets() const;
  // parm1 "a,b|c,d" as two integer lists (an unreadable part reads as 0).
  const std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>& parm1_parse() const;
  // The path's element at `level` (element 0 past the end) as a 16-bit row id; 0 when it
  // does not parse.
  std::int16_t GetFlivverSid() const;
  // The value of the last index whose threshold (percent) lies above the unit's life share;
  // 0 when none does.
  std::int32_t ParseLife(const Fightable& unit) const;

 private:
  float ElementAtLevel(const std::vector<std::string>& parts) const;

  mutable std::optional<std::vector<std::string>> parm1Array_, parm2Array_, parm3Array_;
  mutable float lastTime_ = 0.0f;
  mutable std::int32_t targets_ = 0;
  mutable std::optional<std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>> parm1Parse_;
};
