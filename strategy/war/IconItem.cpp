/*
 * Makes one icon with its count from a loss or ammunition record, using the record's sid to find a
 * table row that names the picture. Each constructor registers the properties, looks the row up
 * with rowOf and passes the outcome to fill. A missing row leaves the icon and count at their
 * defaults.
 */
#include "strategy/war/IconItem.h"

#include <cstdint>
#include <utility>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Combat.h"
#include "core/tables/rows/Units.h"
#include "proto/SlgObjProto.pb.h"

namespace {

// The row of a table named by the low 16 bits of a record's sid, or null.
template <class T>
std::shared_ptr<const T> rowOf(const SampleContext<T> SampleFactory::*table, std::int32_t sid) {
  const SampleFactory* all = SampleFactoryComponent::CurrentTables();
  // Only the low 16 bits count, so a sid of 65537 finds row 1. Tables that are not loaded give
  // null, the same as a missing row.
  return all ? (all->*table).get(static_cast<std::int16_t>(sid)) : nullptr;
}

}  // namespace

IconItem::IconItem(const Proto::LossShip& loss) {
  registerAll(true);
  const auto row = rowOf(&SampleFactory::shipSample, loss.sid());
  fill(row != nullptr, row ? row->buildIconPath() : std::string{}, loss.count());
}

IconItem::IconItem(const Proto::LossStar& loss) {
  // Guard satellites are marked as ships here; ammunition and forts are not.
  registerAll(true);
  const auto row = rowOf(&SampleFactory::guardSatelliteSample, loss.sid());
  fill(row != nullptr, row ? row->buildIconPath() : std::string{}, loss.count());
}

IconItem::IconItem(const Proto::UseAmmo& use) {
  registerAll(false);
  const auto row = rowOf(&SampleFactory::ammoSample, use.sid());
  fill(row != nullptr, row ? row->buildIconPath : std::string{}, use.count());
}

IconItem::IconItem(const Proto::LossFort& loss) {
  registerAll(false);
  const auto row = rowOf(&SampleFactory::fortSample, loss.sid());
  fill(row != nullptr, row ? row->buildIconPath() : std::string{}, loss.count());
}

std::shared_ptr<IconItem> IconItem::BlankSample() { return std::make_shared<IconItem>(Proto::LossShip()); }

void IconItem::registerAll(bool isShip) {
  registerProperty("Icon", IconProperty);
  registerProperty("isShip", isShipProperty);
  registerProperty("Count", CountProperty);
  isShipProperty.set(isShip);
}

void IconItem::fill(bool found, std::string icon, int count) {
  // The count is skipped along with the icon, so no number stands beside an unknown item.
  if (!found) return;
  IconProperty.set(std::move(icon));
  CountProperty.set(count);
}
