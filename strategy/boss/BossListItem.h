#pragma once
// A row of the boss raid screen's boss list: icon, name, lock and attacking marks,
// and whether it is the selected row.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class CorpsBoss;
class Props;

class BossListItem : public plat::ui::ItemContext {
 public:
  BossListItem(std::shared_ptr<CorpsBoss> boss, std::int32_t unlockedMaxLevel);

  // Locked while the boss's prelevel is at or above the corps's unlocked level.
  void Refresh(std::shared_ptr<CorpsBoss> boss, std::int32_t unlockedMaxLevel);

  std::shared_ptr<CorpsBoss> m_Data;
  plat::bind::Property<std::string> BossIconProperty, BossNameProperty;
  plat::bind::Property<bool> IsLockProperty{false}, AttackingProperty{false}, ToggleProperty{false};
};

// An award of the selected boss: the prop's icon and count.
class BossPropItem : public plat::ui::ItemContext {
 public:
  explicit BossPropItem(const Props& props);
  void Refresh(const Props& props);

  plat::bind::Property<std::string> GearItemIconProperty, NumProperty;
};
