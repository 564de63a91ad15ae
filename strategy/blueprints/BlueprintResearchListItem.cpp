/*
 * Fills the bound properties of a research row; the constructor registers them and then shares
 * Refresh() with later updates, so both follow the same rules.
 */
#include "strategy/blueprints/BlueprintResearchListItem.h"

#include "core/boot/ProcessServices.h"
#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Items.h"

BlueprintResearchListItem::BlueprintResearchListItem(const std::shared_ptr<const BlueprintResearch>& row,
                                                     std::int32_t researchLevel,
                                                     const std::shared_ptr<const BattleEffect>& effect) {
  registerProperty("Tip", TipProperty);
  registerProperty("IsLocked", IsLockedProperty);
  registerProperty("Level", LevelProperty);
  Refresh(row, researchLevel, effect);
}

void BlueprintResearchListItem::Refresh(const std::shared_ptr<const BlueprintResearch>& row, std::int32_t researchLevel,
                                        const std::shared_ptr<const BattleEffect>& effect) {
  mBlueprintResearch = row;
  // A null row is stored, but the last shown values stay.
  if (!row) return;
  const bool skill = row->unLockSkill && effect;
  TipProperty.set(localizedText(skill ? effect->blueMapTips : row->tips));
  // Equal levels count as unlocked: research level 2 locks a row of level 3, research level 3
  // opens it.
  IsLockedProperty.set(researchLevel < row->researchLevel);
  LevelProperty.set(row->researchLevel);
}
