#pragma once
// MonsterListItem: one row of the boss map's enemy list, a monster ship or an enemy
// fortress. Refreshed in place as the list's rows are reused; Goto selects the
// row's cell on the map.
#include <optional>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/Object.pb.h"

class MonsterListItem : public plat::ui::ItemContext {
 public:
  // The icon of a fortress row.
  static constexpr const char* kFortressIcon = "corpstech_103";

  MonsterListItem(const Proto::CorpsBossGrid* cell, bool inBattle, int lineVis);

  // No cell forgets the row's cell and keeps the shown values.
  void Refresh(const Proto::CorpsBossGrid* cell, bool inBattle, int lineVis);
  // Broadcasts E_CORPS_BOSS_MOVE_TO_POINT with the cell's x and y and flies the map's
  // camera there; nothing without a cell.
  void Goto();

  const std::optional<Proto::CorpsBossGrid>& data() const { return m_Data; }

  plat::bind::Property<std::string> MonsterIconProperty;
  plat::bind::Property<std::string> MonsterNameProperty;
  plat::bind::Property<std::string> DefendTypeProperty;
  plat::bind::Property<bool> IsColonizeProperty{false};
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<int> MembersCountProperty{0};
  plat::bind::Property<bool> InBattleProperty{false};
  plat::bind::Property<int> LineVisProperty{0};

 private:
  std::optional<Proto::CorpsBossGrid> m_Data;
};
