#pragma once
// Two more item contexts of the station screen's lists: one attribute line of a
// building (its icon, name, bar shares and value with the next level's offset)
// and one unlock icon.
#include <cstdint>
#include <string>

#include "base/buildings/BuildingRules.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class BuildingProperty : public plat::bind::Context {
 public:
  explicit BuildingProperty(const BuildingInfo& info);

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<float> ValueProperty{0.0f};
  plat::bind::Property<float> NextValueProperty{0.0f};
  plat::bind::Property<std::string> ValueOffsetProperty;
  plat::bind::Property<std::int32_t> CurrentValueProperty{0};

  // "[BuildingProperty: IconProperty=..., Icon=..., ...]", for logs.
  std::string ToString() const;
};

class UnlockButton : public plat::bind::Context {
 public:
  explicit UnlockButton(std::string icon);

  plat::bind::Property<std::string> UnLockIconProperty;
};
