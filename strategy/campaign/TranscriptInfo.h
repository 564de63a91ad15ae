#pragma once
// One reward or output row of the star screen: a coin row from an amount, or a prop
// row from its row id, count and whether the star is passed (the count then per hour).
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class TranscriptInfo : public plat::ui::ItemContext {
 public:
  // A coin row when the amount is above 0.
  explicit TranscriptInfo(std::int32_t coin);
  TranscriptInfo(std::int16_t propSid, std::int32_t count, bool passed);

  // A prop row's values from the props table; a coin row stays as it is.
  void ResInfo(std::int16_t propSid, std::int32_t count, bool passed);

  plat::bind::Property<std::string> iconProperty;
  plat::bind::Property<std::string> nameProperty;
  plat::bind::Property<std::string> MaterialCountProperty;
  plat::bind::Property<std::string> MateOutputSpeedProperty;
  plat::bind::Property<bool> IsPassedProperty{false};
  plat::bind::Property<std::string> qualityProperty;
  plat::bind::Property<bool> IsUbProperty{false};
  plat::bind::Property<std::int32_t> UbCountProperty{0};

 private:
  void registerAll();
};
