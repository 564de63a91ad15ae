/*
 * Turns a dropped prop into a bindable list entry, taking the count from the drop and the name,
 * icon and quality colour from its Props row.
 */
#include "battle/screens/result/DropPropButton.h"

#include "core/tables/rows/Items.h"
#include "battle/screens/result/GetAwardButton.h"
#include "platform/ui/Localization.h"
#include "player/BattleReport.h"

DropPropButton::DropPropButton() {
  registerProperty("count", countProperty);
  registerProperty("name", nameProperty);
  registerProperty("icon", iconProperty);
  registerProperty("quality", qualityProperty);
}

std::shared_ptr<DropPropButton> DropPropButton::From(const DropProp& drop) {
  std::shared_ptr<const Props> row = DroppedPropRow(drop.sid, "battle drop");
  // Callers have to handle null here, unlike GetAwardButton::FromProp, which still returns a cell.
  if (!row) return nullptr;
  auto item = std::make_shared<DropPropButton>();
  item->countProperty.set(drop.count);
  item->nameProperty.set(plat::ui::Localization::Get(row->name));
  item->iconProperty.set(row->path);
  item->qualityProperty.set(QualityColour(row->quality));
  return item;
}
