/*
 * Supplies the data behind a boss row and an award row. Each constructor registers its properties
 * by name and then calls the same Refresh that later refills an existing row, so new and reused
 * rows are filled alike.
 */
#include "strategy/boss/BossListItem.h"

#include <string>
#include <utility>

#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Items.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"

BossListItem::BossListItem(std::shared_ptr<CorpsBoss> boss, std::int32_t unlockedMaxLevel) {
  registerProperty("BossIcon", BossIconProperty);
  registerProperty("BossName", BossNameProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("Attacking", AttackingProperty);
  registerProperty("Toggle", ToggleProperty);
  Refresh(std::move(boss), unlockedMaxLevel);
}

void BossListItem::Refresh(std::shared_ptr<CorpsBoss> boss, std::int32_t unlockedMaxLevel) {
  m_Data = std::move(boss);
  // With a null boss, m_Data becomes null but the properties keep their former values.
  if (!m_Data) return;
  BossIconProperty.set(m_Data->GetIcon());
  BossNameProperty.set(plat::ui::EscapeMarkup(plat::ui::Localization::Get(m_Data->name)));
  // With unlockedMaxLevel 3, prelevel 2 is open and prelevel 3 is locked.
  IsLockProperty.set(m_Data->prelevel >= unlockedMaxLevel);
  AttackingProperty.set(m_Data->m_State != CorpsBoss::State_None);
}

BossPropItem::BossPropItem(const Props& props) {
  registerProperty("GearItemIcon", GearItemIconProperty);
  registerProperty("Num", NumProperty);
  Refresh(props);
}

void BossPropItem::Refresh(const Props& props) {
  GearItemIconProperty.set(props.path);
  NumProperty.set("X" + std::to_string(props.number()));
}
