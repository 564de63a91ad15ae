#pragma once
// The cell of one reward: its icon sprite and its count, abbreviated.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class ResourceItem : public plat::ui::ItemContext {
 public:
  ResourceItem(std::string icon, std::int32_t count);

  void Refresh(std::string icon, std::int32_t count);

  plat::bind::Property<std::string> ResIconProperty;
  plat::bind::Property<std::string> ResCountProperty;
};
