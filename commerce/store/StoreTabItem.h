#pragma once
// One tab of the store screen's tab column: its store type, localised name,
// icon, selection mark (which sets the name's colour) and new-goods marker.
#include <cstdint>
#include <string>

#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class StoreTabItem : public plat::ui::ItemContext {
 public:
  StoreTabItem(std::string name, std::string icon, StoreType type);

  void RefreshName();
  bool BeSelected() const { return BeSelectedProperty.get(); }
  // Also sets the name's colour: the resource tabs (type below 3) white or grey,
  // the others gold or brown.
  void BeSelected(bool selected);

  StoreType type = StoreType::NONE;
  std::string m_name;

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> BeSelectedProperty{false};
  plat::bind::Property<std::string> ColorProperty;
  plat::bind::Property<bool> HasNewProperty{false};
};
