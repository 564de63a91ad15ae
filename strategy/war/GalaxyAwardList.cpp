/*
 * Copies every value out of the icon record at construction, so the cell stays valid after the
 * message it came from is gone.
 */
#include "strategy/war/GalaxyAwardList.h"

#include "core/ResourceDefine.h"
#include "proto/Object.pb.h"

GalaxyAwardList::GalaxyAwardList(const Proto::Icon& icon) : Tip(icon.tip()) {
  registerProperty("Count", CountProperty);
  registerProperty("Quality", QualityProperty);
  registerProperty("Icon", IconProperty);
  CountProperty.set(icon.counttip());
  QualityProperty.set(std::string(ResourceDefine::GetEquipQulityCololr(icon.quality()).value_or("")));
  IconProperty.set(icon.path());
}
