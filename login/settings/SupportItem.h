#pragma once
// One row of the settings panel's feedback category list.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class SupportItem : public plat::ui::ItemContext {
 public:
  // Name is the key's localised text.
  SupportItem(const std::string& key, std::int32_t index);

  std::int32_t index = 0;
  plat::bind::Property<std::string> NameProperty;
  const std::string& Name() const { return NameProperty.get(); }
};
