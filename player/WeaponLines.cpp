#include "player/WeaponLines.h"

#include <fmt/format.h>

std::string infoNumber(float value) { return fmt::format("{:.7g}", value); }

std::vector<InfoLine> weaponLines(const WeaponFacts& w, const std::function<std::string(const std::string&)>& localize) {
  const auto L = [&](const char* key) { return localize ? localize(key) : std::string(key); };
  const auto seconds = [](float v) { return infoNumber(v) + "s"; };
  std::vector<InfoLine> lines = {
      {L("WeaponNum"), std::to_string(w.weaponCount)},
      {L("ATK"), infoNumber(w.attack)},
      {L("AttackInterval"), seconds(w.attackcd)},
  };
  switch (w.attackType) {
    case 1:
      lines.push_back({L("ShutCount"), std::to_string(w.shutCount)});
      lines.push_back(w.shutCount == 1 ? InfoLine{} : InfoLine{L("ShutCD"), seconds(w.shutCD)});
      break;
    case 2:
      lines.push_back({L("LifeTime"), seconds(w.lifeTime)});
      lines.push_back({L("DamageInterval"), seconds(w.hitCD)});
      break;
    case 3:
      lines.push_back({L("HitRadius"), infoNumber(w.hitRadius)});
      lines.push_back({L("HitDecay"), infoNumber(w.hitDecay)});
      break;
    default:
      break;
  }
  return lines;
}
