/*
 * Shows one war-end award as a picture, an abbreviated count and a quality colour; the constructor
 * registers the four properties, then fills them through Refresh.
 */
#include "ui/cells/Award3v3Item.h"

#include <string_view>

#include "core/ResourceDefine.h"
#include "core/tools/NumberTexts.h"
#include "proto/SlgObjProto.pb.h"

Award3v3Item::Award3v3Item(const Proto::WarEndAward& award) {
  registerProperty("Icon", IconProperty);
  registerProperty("Count", CountProperty);
  registerProperty("ShowQuality", ShowQualityProperty);
  registerProperty("Quality", QualityProperty);
  Refresh(award);
}

// Overwrites all four properties, so a reused cell keeps no old value; quality 0 sets ShowQuality
// to false.
void Award3v3Item::Refresh(const Proto::WarEndAward& award) {
  IconProperty.set(award.icon_path());
  CountProperty.set(NumberTexts::GetNumberAbbreviation(award.count()));
  ShowQualityProperty.set(award.quality() != 0);
  QualityProperty.set(std::string(ResourceDefine::GetEquipQulityCololr(award.quality()).value_or(std::string_view{})));
}
