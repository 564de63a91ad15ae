#pragma once
// One attribute row of a blueprint: its icon, its value coloured by how it lies in
// its grade's range ("[colour]value[-]"), the colour as a faint tint and the key.
// In the reveal pop-up's attribute mode a row is picked with ChooseAttr. The ship and
// blueprint rows are whole here: a blank sample of a row is made of blank ones wherever
// its list is.
#include <array>
#include <cstdint>
#include <string>

#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"

class POP_ExtractBlueprint;

class BlueMapProperty : public plat::bind::Context {
 public:
  BlueMapProperty(std::int16_t key, float value, const Ship* ship, std::int32_t level, const Blueprint& blueprint);

  // The reveal pop-up in attribute mode whose choice this row sets; none elsewhere.
  plat::Ref<POP_ExtractBlueprint> popBlueprint;
  // The range text's parts of the blueprint row ("low,high" and the accuracy).
  std::array<std::string, 2> temp{"0", "0"};

  plat::bind::Property<std::string> PropertyIconProperty;
  plat::bind::Property<std::string> PropertyLableProperty;
  plat::bind::Property<std::string> ColorProperty;
  plat::bind::Property<std::string> ChooseIndexProperty;
  plat::bind::Property<bool> AttrResetProperty{false};
  plat::bind::Property<bool> IsChoosedProperty{false};

  const std::string& PropertyIcon() const { return PropertyIconProperty.get(); }
  const std::string& PropertyLable() const { return PropertyLableProperty.get(); }
  const std::string& Color() const { return ColorProperty.get(); }
  const std::string& ChooseIndex() const { return ChooseIndexProperty.get(); }

  // The shown value: key 16 as a percent with one decimal, the others as they read.
  static std::string ValueText(std::int16_t key, float value);
  // Attribute mode: this row alone chosen, or none when it was; the pop-up's attrIndex follows.
  void ChooseAttr();
  // Appends a row for every attribute (or for the first three read), in ascending key
  // order, at the blueprint's grade.
  static void AddAllAttributes(plat::bind::ObservableList<BlueMapProperty>& rows, const Blueprint& blueprint,
                               const Ship* ship);
  static void AddFirstAttributes(plat::bind::ObservableList<BlueMapProperty>& rows, const Blueprint& blueprint,
                                 const Ship* ship);
};
