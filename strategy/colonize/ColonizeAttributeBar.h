#pragma once
// One attribute bar of the colonize ship upgrade pop-up: the attribute's name
// and first letter, its fill now and at the next level, and its value with the
// gain in green (upgrade form) or alone (repair form).
#include <memory>
#include <string>

#include "base/buildings/BuildingRules.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class ColonizeAttributeBar : public plat::ui::ItemContext {
 public:
  // Stores the line and refreshes in the form the flag names.
  ColonizeAttributeBar(BuildingInfo info, bool repair);
  // A bar of an empty line in the upgrade form, for checks of an empty list (a line has
  // no blank form).
  static std::shared_ptr<ColonizeAttributeBar> BlankSample();

  BuildingInfo info;

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> LetterProperty;
  plat::bind::Property<float> PercentProperty{0.0f};
  plat::bind::Property<float> NextPercentProperty{0.0f};
  plat::bind::Property<std::string> OffsetProperty;

  const std::string& Name() const { return NameProperty.get(); }
  const std::string& Letter() const { return LetterProperty.get(); }
  float Percent() const { return PercentProperty.get(); }
  float NextPercent() const { return NextPercentProperty.get(); }
  const std::string& Offset() const { return OffsetProperty.get(); }

  // Repair form leaves NextPercent and shows the value alone.
  void Refresh(bool repair);
};
