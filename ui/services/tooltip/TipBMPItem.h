/*
 * Holds the icon, label, label colour and clear state of one row as bindable properties. Reads and
 * writes go through accessor pairs that share one name, and the constructor registers the
 * properties so that bindings can find them by that name.
 */
#pragma once
// One attribute row of a blueprint tip, as the blueprint manager describes it.
#include <cstdint>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class TipBMPItem : public plat::bind::Context {
 public:
  TipBMPItem() {
    // The registered name is the member's name without the "Property" ending, the same as its
    // accessors.
    registerProperty("PropertyIcon", PropertyIconProperty);
    registerProperty("PropertyLable", PropertyLableProperty);
    registerProperty("PropertyLableColor", PropertyLableColorProperty);
    registerProperty("IsClear", IsClearProperty);
  }

  plat::bind::Property<std::string> PropertyIconProperty{std::string()};
  plat::bind::Property<std::string> PropertyLableProperty{std::string()};
  // Hexadecimal colour without "#".
  plat::bind::Property<std::string> PropertyLableColorProperty{std::string()};
  plat::bind::Property<std::int32_t> IsClearProperty{0};

  const std::string& PropertyIcon() const { return PropertyIconProperty.get(); }
  void PropertyIcon(std::string value) { PropertyIconProperty.set(std::move(value)); }
  const std::string& PropertyLable() const { return PropertyLableProperty.get(); }
  void PropertyLable(std::string value) { PropertyLableProperty.set(std::move(value)); }
  // The tooltip model compares this text exactly with "dcdcdc", so "DCDCDC" would not count as
  // grey.
  const std::string& PropertyLableColor() const { return PropertyLableColorProperty.get(); }
  void PropertyLableColor(std::string value) { PropertyLableColorProperty.set(std::move(value)); }
  std::int32_t IsClear() const { return IsClearProperty.get(); }
  void IsClear(std::int32_t value) { IsClearProperty.set(value); }
};
