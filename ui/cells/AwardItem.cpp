#include "ui/cells/AwardItem.h"

#include <string_view>

#include "core/ResourceDefine.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "proto/SlgObjProto.pb.h"

AwardItem::AwardItem(const Proto::Award& award) {
  registerProperty("Icon", IconProperty);
  registerProperty("Count", CountProperty);
  registerProperty("Quality", QualityProperty);
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // The sid is a 16-bit row id on the wire's 32 bits: its low 16 bits name the row.
  const auto prop = tables ? tables->propsSample.get(static_cast<std::int16_t>(award.sid())) : nullptr;
  if (!prop) return;
  IconProperty.set(prop->path);
  CountProperty.set(award.count());
  QualityProperty.set(std::string(ResourceDefine::GetEquipQulityCololr(prop->quality).value_or(std::string_view{})));
}
