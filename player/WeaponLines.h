#pragma once
// The weapon lines of the ship and turret information panels: weapon count,
// attack, attack interval, then two lines that depend on the attack type.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct WeaponFacts {
  std::int32_t weaponCount = 0;
  float attack = 0;  // blueprint attribute 11 plus the ship's attack with equipment
  float attackcd = 0;
  std::int32_t attackType = 0;
  std::int32_t shutCount = 0;
  float shutCD = 0, lifeTime = 0, hitCD = 0, hitRadius = 0, hitDecay = 0;
};

struct InfoLine {
  std::string name;  // localised; both empty for an empty line
  std::string value;
  bool operator==(const InfoLine&) const = default;
};

// A float in general notation with at most seven significant digits.
std::string infoNumber(float value);

// Named in the localisation service's texts.
std::vector<InfoLine> weaponLines(const WeaponFacts& weapon);
