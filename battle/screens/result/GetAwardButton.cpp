/*
 * Builds award cells from three kinds of source and holds the row lookup and quality colour
 * helpers that the drop list shares. Each factory starts from a default cell and sets only what
 * its source provides, so the rest stays empty, zero or hidden.
 */
#include "battle/screens/result/GetAwardButton.h"

#include <fmt/format.h>

#include "core/ResourceDefine.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Items.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "player/BattleReport.h"

GetAwardButton::GetAwardButton() {
  registerProperty("icon", iconProperty);
  registerProperty("name", nameProperty);
  registerProperty("materialcount", materialcountProperty);
  registerProperty("quality", qualityProperty);
  registerProperty("ShowQuality", ShowQualityProperty);
}

std::shared_ptr<GetAwardButton> GetAwardButton::FromProp(const DropProp& drop) {
  std::shared_ptr<const Props> row = DroppedPropRow(drop.sid, "award cell");
  auto cell = std::make_shared<GetAwardButton>();
  // Set before the row is checked, so the early return below still carries the count.
  cell->materialcountProperty.set(drop.count);
  // A drop the table does not know still shows what the server gave: its count.
  if (!row) return cell;
  cell->iconProperty.set(row->path);
  cell->nameProperty.set(plat::ui::Localization::Get(row->name));
  cell->qualityProperty.set(QualityColour(row->quality));
  cell->ShowQualityProperty.set(true);
  return cell;
}

std::shared_ptr<GetAwardButton> GetAwardButton::FromIcon(const Proto::Icon& icon) {
  auto cell = std::make_shared<GetAwardButton>();
  cell->iconProperty.set(icon.path());
  cell->nameProperty.set(icon.name());  // the server's name, as sent
  cell->materialcountProperty.set(icon.count());
  cell->qualityProperty.set(QualityColour(icon.quality()));
  // The colour is set whatever the quality, and this flag decides whether it shows: quality 0
  // gives false, 1 gives true.
  cell->ShowQualityProperty.set(icon.quality() > 0);
  return cell;
}

std::shared_ptr<GetAwardButton> GetAwardButton::FromSprite(std::string sprite, std::int32_t count) {
  auto cell = std::make_shared<GetAwardButton>();
  cell->iconProperty.set(std::move(sprite));
  cell->materialcountProperty.set(count);
  return cell;
}

std::shared_ptr<const Props> DroppedPropRow(std::int16_t sid, std::string_view what) {
  const auto tables = SampleFactoryComponent::Tables();
  // Tables that are not available end like a missing row: null, with the warning below.
  std::shared_ptr<const Props> row = tables ? tables->propsSample.get(sid) : nullptr;
  if (!row) plat::log::warning(fmt::format("{}: no Props row {}", what, sid));
  return row;
}

std::string QualityColour(std::int32_t quality) {
  // Copies the text into a string the caller owns; a quality without a colour becomes empty text.
  return std::string(ResourceDefine::GetEquipQulityCololr(quality).value_or(std::string_view{}));
}
