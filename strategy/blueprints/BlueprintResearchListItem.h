#pragma once
// One research level of the red research screen: its tip (the skill's when the level
// unlocks it), whether it is still locked at the blueprint's research level, and the level.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class BattleEffect;
class BlueprintResearch;

class BlueprintResearchListItem : public plat::bind::Context {
 public:
  BlueprintResearchListItem(const std::shared_ptr<const BlueprintResearch>& row, std::int32_t researchLevel,
                            const std::shared_ptr<const BattleEffect>& effect);

  std::shared_ptr<const BlueprintResearch> mBlueprintResearch;
  plat::bind::Property<std::string> TipProperty;
  plat::bind::Property<bool> IsLockedProperty{false};
  plat::bind::Property<std::int32_t> LevelProperty{0};

  bool IsLocked() const { return IsLockedProperty.get(); }
  const std::string& Tip() const { return TipProperty.get(); }
  std::int32_t Level() const { return LevelProperty.get(); }
  void Refresh(const std::shared_ptr<const BlueprintResearch>& row, std::int32_t researchLevel,
               const std::shared_ptr<const BattleEffect>& effect);
};
