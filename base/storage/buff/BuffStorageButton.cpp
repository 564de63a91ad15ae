#include "base/storage/buff/BuffStorageButton.h"

#include <string>

#include "player/Player.h"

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
  NumberProperty.set(count != 0 ? std::to_string(count) : std::string());
  NoBuffProperty.set(count == 0);
}

void BuffStorageButton::SetBuff(const std::shared_ptr<const Props>& gear) {
  if (!gear) return empty();
  const auto* priced = dynamic_cast<const Gear*>(gear.get());
  coinCost = priced ? priced->coinCost : 0;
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
