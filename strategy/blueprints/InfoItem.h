#pragma once
// One row of the blueprint info panel: an attribute with its range at a grade, or a
// skill with its description, in the highlight colour when the blueprint has it.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class Ship;

class InfoItem : public plat::bind::Context {
 public:
  static constexpr std::string_view kHas = "f2b61b";
  static constexpr std::string_view kHasNot = "#999999";

  InfoItem();

  plat::bind::Property<bool> ShowAllProperty{false};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> PropertyDesProperty;
  plat::bind::Property<std::string> HasPropertyProperty;

  const std::string& Icon() const { return IconProperty.get(); }
  const std::string& PropertyDes() const { return PropertyDesProperty.get(); }
  const std::string& HasProperty() const { return HasPropertyProperty.get(); }

  // An attribute row: icon and name by key, the range "low,high;accuracy" as text
  // (key 16 in percent); an empty range reads as not carried.
  void SetInfo(std::int16_t key, const Ship* ship, std::string_view range, bool has);
  // A skill row: the icon, name and description of the weapon's battle effect.
  void SetSkillInfo(std::int32_t skillId, bool has);
};
