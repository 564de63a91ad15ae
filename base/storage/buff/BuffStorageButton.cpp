/*
 * Fills one buff cell with either a buff item or an hourglass; each setter drops the other kind's
 * record, so at most one is held at a time. Both set the icon, count and coin price, and a null
 * argument leads to the same full reset.
 */
#include "base/storage/buff/BuffStorageButton.h"

#include <string>

#include "core/tables/SampleFactoryComponent.h"
#include "player/Player.h"

std::int32_t GearCoinCost(const Props& gear) {
  if (const auto* priced = dynamic_cast<const Gear*>(&gear)) return priced->coinCost;
  auto tables = SampleFactoryComponent::Tables();
  const auto row = tables ? tables->propsSample.get(gear.sid) : nullptr;
  const auto* priced = row ? dynamic_cast<const Gear*>(row.get()) : nullptr;
  return priced ? priced->coinCost : 0;
}

BuffStorageButton::BuffStorageButton() {
  registerProperty("PageType", PageTypeProperty);
  registerProperty("Number", NumberProperty);
  registerProperty("NoBuff", NoBuffProperty);
}

void BuffStorageButton::empty() {
  HasItem(false);
  prop.reset();
  m_timeHourglass.reset();
  coinCost = 0;
  PageTypeProperty.set(0);
  NumberProperty.set(std::string());
  NoBuffProperty.set(false);
}

void BuffStorageButton::showCount(std::int32_t count) {
  // A count of 0 shows no digits and raises NoBuff instead. empty() lowers that flag, so a blank
  // cell does not read as an item the player has run out of.
  NumberProperty.set(count != 0 ? std::to_string(count) : std::string());
  NoBuffProperty.set(count == 0);
}

void BuffStorageButton::SetBuff(const std::shared_ptr<const Props>& gear) {
  if (!gear) return empty();
  coinCost = GearCoinCost(*gear);
  // The price comes from the record passed in, the icon and count from the held one: a catalogue
  // item shows 3 when the player holds 3.
  std::shared_ptr<const Props> record = gear;
  if (Player* p = Player::player.get(); p && p->GearDic()) {
    if (auto it = p->GearDic()->find(gear->sid); it != p->GearDic()->end() && it->second) record = it->second;
  }
  m_timeHourglass.reset();
  PageTypeProperty.set(Type_Buff);
  HasItem(true);
  prop = record;
  Icon(record->path);
  showCount(record->number());
}

void BuffStorageButton::SetHourglass(const std::shared_ptr<const TimeHourglass>& hourglass) {
  if (!hourglass) return empty();
  prop.reset();
  HasItem(true);
  PageTypeProperty.set(Type_TimeHourglass);
  m_timeHourglass = hourglass;
  Icon(hourglass->path);
  showCount(hourglass->count);
  coinCost = hourglass->cost;
}

std::int16_t BuffStorageButton::sid() const {
  if (prop) return prop->sid;
  return m_timeHourglass ? m_timeHourglass->sid : std::int16_t{0};
}
