/*
 * Builds the gift cells and the contents list behind them. PackGears finds the goods by row id and
 * passes its contents text to GiftGears, which turns each "sid:count" entry into a props copy
 * carrying its count. GiftItem then shows one such copy through its bound properties, and Refresh
 * can fill an existing cell again.
 */
#include "commerce/store/GiftItem.h"


#include "commerce/store/StoreViewManager.h"
#include "core/ResourceDefine.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tools/NumberTexts.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"

namespace {

// Wraps text in the label's colour markup: "DCDCDC" and "x5" give "[DCDCDC]x5[-]".
std::string colored(const char* tag, const std::string& text) { return std::string("[") + tag + "]" + text + "[-]"; }

}  // namespace

GiftItem::GiftItem(const Props& prop) {
  registerProperty("GiftType", GiftTypeProperty);
  registerProperty("Value", ValueProperty);
  registerProperty("Name", NameProperty);
  registerProperty("GiftIcon", GiftIconProperty);
  registerProperty("Quality", QualityProperty);
  Refresh(prop);
}

void GiftItem::Refresh(const Props& prop) {
  GiftTypeProperty.set(prop.type);
  const char* tag = prop.sid == 6 ? "AF6FE0" : "DCDCDC";
  ValueProperty.set(colored(tag, NumberTexts::GetNumberAbbreviation(prop.number())));
  NameProperty.set(colored(tag, plat::ui::Localization::Get(prop.name)));
  if (prop.type == Type_Material) {
    GiftIconProperty.set(prop.path);
    const auto colour = ResourceDefine::GetEquipQulityCololr(prop.quality);
    // A quality without a colour sets an empty string, which replaces the colour of an earlier
    // prop.
    QualityProperty.set(colour ? std::string(*colour) : std::string());
  } else {
    GiftIconProperty.set(prop.path3D);
  }
}

// Reads "6:100,8:2" as 100 of row 6 and 2 of row 8, in text order. Entries that cannot be used are
// left out, so the result may be shorter than the text or empty.
std::vector<std::shared_ptr<Props>> GiftGears(std::int16_t goodsSid, std::string_view gearId, bool dropBlueprints) {
  std::vector<std::shared_ptr<Props>> gears;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  std::size_t start = 0;
  while (!gearId.empty() && start <= gearId.size()) {
    const std::size_t comma = gearId.find(',', start);
    const std::string_view entry = gearId.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // Moved on before the checks, so that each continue below goes to the next entry. After the
    // last entry start is size + 1, which ends the loop.
    start = comma == std::string_view::npos ? gearId.size() + 1 : comma + 1;
    const std::size_t colon = entry.find(':');
    // Exactly one colon is required; "8", "8:2:1" and the empty entry after a closing comma are
    // skipped without a log line.
    if (colon == std::string_view::npos || entry.find(':', colon + 1) != std::string_view::npos) continue;
    const auto sid = plat::text::TryParse<std::int16_t>(entry.substr(0, colon));
    const auto count = plat::text::TryParse<std::int32_t>(entry.substr(colon + 1));
    if (!sid || !count) {
      plat::log::warning("goods " + std::to_string(goodsSid) + ": a contents entry that is not two numbers is skipped");
      continue;
    }
    const auto row = tables ? tables->propsSample.get(*sid) : nullptr;
    if (!row || (dropBlueprints && row->type == 3)) {
      plat::log::info("gear sid为空:" + std::to_string(*sid));
      continue;
    }
    // The count is written to a copy, because the table's row is shared and would otherwise carry
    // this package's count everywhere.
    auto copy = std::static_pointer_cast<Props>(row->Clone());
    copy->number(*count);
    gears.push_back(std::move(copy));
  }
  return gears;
}

std::vector<std::shared_ptr<Props>> PackGears(std::int16_t sid, bool dropBlueprints, std::shared_ptr<Goods>& goods) {
  const StoreViewManager* store = StoreViewManager::Find();
  // goods is assigned in every case, null included, so the caller can tell an unknown package from
  // one without contents.
  goods = store ? store->GetGoodsBySid(sid) : nullptr;
  if (!goods || goods->gearId.empty()) return {};
  return GiftGears(sid, goods->gearId, dropBlueprints);
}
