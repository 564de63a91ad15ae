#pragma once
// One preset of the formation screen's preset list: its preset and the bound
// values "BeSelected", "Index" (the number shown) and "Name". No commands.
#include <cstdint>
#include <memory>
#include <string>

#include "fleet/formation/FormatManager.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class AtkFleetListItem : public plat::ui::ItemContext {
 public:
  // Index is the list position + 1.
  explicit AtkFleetListItem(std::int32_t position);

  std::shared_ptr<AtkFleetInfo> m_atkFleetInfo;
  plat::bind::Property<bool> BeSelectedProperty{false};
  plat::bind::Property<std::int32_t> IndexProperty{0};
  plat::bind::Property<std::string> NameProperty;

  // Shows the name and copies it into the preset.
  void Refresh(const std::string& name);
  // Holds the preset, then shows its name.
  void Refresh(std::shared_ptr<AtkFleetInfo> preset);
};
