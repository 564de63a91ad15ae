/*
 * Turns one boss map cell into the bound properties of a list row and lets the row's button jump
 * to that cell on the map. The constructor registers the properties and the command and then calls
 * Refresh, which can be called again to show another record. Refresh keeps a copy of the record,
 * and Goto takes its coordinates from there.
 */
#include "strategy/boss/MonsterListItem.h"

#include <cstdint>
#include <memory>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Corps.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "strategy/boss/BossCellType.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/RowIds.h"

namespace {

constexpr std::int32_t kDefendStance = 1;

// The icon of the station row that the monster row of sid names; empty when either
// row is missing.
std::string monsterIcon(std::int32_t monsterSid) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // Both ids are checked before they are narrowed to 16 bits, as an id out of range could
  // otherwise land on another row.
  if (!tables || !FitsRowId(monsterSid)) return {};
  const auto monster = tables->corpsBossMonsterSample.get(static_cast<std::int16_t>(monsterSid));
  if (!monster || !FitsRowId(monster->coloSid)) return {};
  const auto station = tables->colonizeStation.get(static_cast<std::int16_t>(monster->coloSid));
  return station ? station->GetIcon() : std::string();
}

}  // namespace

MonsterListItem::MonsterListItem(const Proto::CorpsBossGrid* cell, bool inBattle, int lineVis) {
  registerProperty("MonsterIcon", MonsterIconProperty);
  registerProperty("MonsterName", MonsterNameProperty);
  registerProperty("DefendType", DefendTypeProperty);
  registerProperty("IsColonize", IsColonizeProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("MembersCount", MembersCountProperty);
  registerProperty("InBattle", InBattleProperty);
  registerProperty("LineVis", LineVisProperty);
  // The command captures this, so it must not be run after the item is gone.
  registerCommand("Goto", [this] { Goto(); });
  Refresh(cell, inBattle, lineVis);
}

void MonsterListItem::Refresh(const Proto::CorpsBossGrid* cell, bool inBattle, int lineVis) {
  using plat::ui::Localization;
  if (!cell) {
    // Without a cell only the record is dropped: Goto then does nothing, while the properties keep
    // their last values.
    m_Data.reset();
    return;
  }
  m_Data = *cell;
  InBattleProperty.set(inBattle);
  LineVisProperty.set(lineVis);
  std::string name;
  if (cell->type() == boss_cell::kMonster) {
    IsColonizeProperty.set(true);
    MonsterIconProperty.set(monsterIcon(cell->sid()));
    // Only defend_type 1 reads as defending; 2 and 3 both show the attack text.
    DefendTypeProperty.set(Localization::Get(cell->defend_type() == kDefendStance ? "Defend_State" : "Attack_State"));
    name = plat::ui::EscapeMarkup(cell->fleet_name());
  } else {
    IsColonizeProperty.set(false);
    MonsterIconProperty.set(kFortressIcon);
    name = Localization::Get("fort");
    // A fortress has no stance to show, so its name fills that field as well.
    DefendTypeProperty.set(name);
  }
  MonsterNameProperty.set(name);
  // A destroyed cell counts 0 members whatever person_num still says.
  MembersCountProperty.set(cell->is_damage() ? 0 : cell->person_num());
  // The defeated text needs both conditions; outside a battle a destroyed cell still shows its
  // level, where level 12 gives the "LV" text followed by ".12" in grey.
  if (inBattle && cell->is_damage()) {
    LevelProperty.set(plat::text::Format("[B70000]{0}[-]", Localization::Get("Defeated")));
  } else {
    LevelProperty.set(plat::text::Format("[A1A1A1]{0}.{1}[-]", Localization::Get("LV"), cell->fleet_level()));
  }
}

void MonsterListItem::Goto() {
  if (!m_Data) return;
  const std::int32_t x = m_Data->x(), y = m_Data->y();
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_MOVE_TO_POINT, x, y);
  // Needed besides the message because the OnTap of a destroyed cell returns before it moves the
  // map.
  if (BossMapBehaviour* map = BossMapBehaviour::Instance()) map->MoveToPoint(x, y);
}
