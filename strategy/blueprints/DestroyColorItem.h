#pragma once
// A colour filter of the card panel's sale mode: marks or unmarks every owned
// blueprint of one grade, through E_SelectDesColor.
#include <cstdint>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class DestroyColorItem : public plat::bind::Context {
 public:
  static constexpr std::int32_t Type_Grey = 1, Type_Green = 2, Type_Blue = 3, Type_Purple = 4;

  DestroyColorItem(std::string color, std::int32_t grade);

  std::int32_t m_type = 0;
  plat::bind::Property<std::string> DestroyColorProperty;
  plat::bind::Property<bool> ToggleProperty{false};

  const std::string& DestroyColor() const { return DestroyColorProperty.get(); }
  bool Toggle() const { return ToggleProperty.get(); }

  void OnSelect();
};
