#pragma once
// One portrait in the role panel's lists: its row id, its sprite and whether
// it is the chosen one.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class HeadButton : public plat::ui::ItemContext {
 public:
  explicit HeadButton(std::int16_t sid);

  // Points the button at the row: its id, its sprite, not selected. An
  // unknown row leaves the sprite empty.
  void Refresh(std::int16_t sid);

  std::int16_t m_index = 0;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> ToggleProperty{false};

  const std::string& Icon() const { return IconProperty.get(); }
  bool Toggle() const { return ToggleProperty.get(); }
  void Toggle(bool on) { ToggleProperty.set(on); }
};
