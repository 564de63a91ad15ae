#pragma once
// One row of a centring language or country list (the login screen's country
// list, the settings panel's language list, the corps pages' language list): a
// localised name, a toggle and a flag icon "IC_flag_<index>". A centring asked
// for before the row has its widget object is carried out once the list binds it.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class LocationItem : public plat::ui::ItemContext {
 public:
  // Name is the key's localised text.
  LocationItem(const std::string& key, bool toggle, std::int32_t index);

  std::int32_t index = 0;
  // A centring is pending until the row has its widget object.
  bool m_selectedMe = false;

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<std::string> IconProperty;
  const std::string& Name() const { return NameProperty.get(); }
  bool Toggle() const { return ToggleProperty.get(); }
  void Toggle(bool value) { ToggleProperty.set(value); }
  const std::string& Icon() const { return IconProperty.get(); }

  void ItemObjectInit(plat::GameObject& object) override;
  // Centres the list on this row now, or once the row is bound.
  void Select();

 private:
  void centre();
};
