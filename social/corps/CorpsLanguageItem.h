#pragma once
// One language of the no-corps screen's language filter: its position 0 to 14, the
// localised name of "lan" + (position + 1) and a toggle. Select announces the choice.
#include <cstdint>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class CorpsLanguageItem : public plat::ui::ItemContext {
 public:
  explicit CorpsLanguageItem(std::int32_t position);

  std::int32_t index = 0;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<bool> ToggleProperty{false};
  bool Toggle() const { return ToggleProperty.get(); }

  void SetToggle(bool on) { ToggleProperty.set(on); }
  // Toggle on, then E_CORPS_SELECT_LANGUAGE with the position.
  void Select();
};
