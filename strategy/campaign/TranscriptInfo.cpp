/*
 * Fills the bound properties of one row, either from a coin amount or through ResInfo from the
 * props table. Both constructors register the properties first and then set values, and a positive
 * UbCount marks the row as a coin row from then on.
 */
#include "strategy/campaign/TranscriptInfo.h"

#include "core/ResourceDefine.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/text/Format.h"

TranscriptInfo::TranscriptInfo(std::int32_t coin) {
  registerAll();
  IsUbProperty.set(coin > 0);
  UbCountProperty.set(coin);
}

TranscriptInfo::TranscriptInfo(std::int16_t propSid, std::int32_t count, bool passed) {
  registerAll();
  ResInfo(propSid, count, passed);
}

void TranscriptInfo::registerAll() {
  registerProperty("Icon", iconProperty);
  registerProperty("name", nameProperty);
  registerProperty("MaterialCount", MaterialCountProperty);
  registerProperty("MateOutputSpeed", MateOutputSpeedProperty);
  registerProperty("IsPassed", IsPassedProperty);
  registerProperty("Quality", qualityProperty);
  registerProperty("IsUb", IsUbProperty);
  registerProperty("UbCount", UbCountProperty);
}

void TranscriptInfo::ResInfo(std::int16_t propSid, std::int32_t count, bool passed) {
  // A row built with coin 0 or less is not protected and can still be filled as a prop row.
  if (UbCountProperty.get() > 0) return;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // Without a table row, icon and quality keep their values, but the count below is still shown.
  if (const auto row = tables ? tables->propsSample.get(propSid) : nullptr) {
    iconProperty.set(row->path);
    qualityProperty.set(std::string(ResourceDefine::GetEquipQulityCololr(row->quality).value_or("")));
  }
  IsPassedProperty.set(passed);
  if (passed) {
    // A count of 120 reads "120/h" on a passed star and "120" in MaterialCount otherwise.
    MateOutputSpeedProperty.set(plat::text::Format("{0}/h", count));
  } else {
    MaterialCountProperty.set(plat::text::Format("{0}", count));
  }
}
