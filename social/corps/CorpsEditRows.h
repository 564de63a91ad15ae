#pragma once
// The rows of the corps founding and editing pages: an emblem, a join condition and
// the check point of a page.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class IconButton : public plat::ui::ItemContext {
 public:
  explicit IconButton(std::string icon) : IconProperty(std::move(icon)) {
    registerProperty("Icon", IconProperty);
    registerProperty("IconColor", IconColorProperty);
  }
  plat::bind::Property<std::string> IconProperty;
  // The tint: white when made, grey once no longer centred, the corps colour when centred.
  plat::bind::Property<std::string> IconColorProperty{"#ffffff"};
};

class ConditionItem : public plat::ui::ItemContext {
 public:
  // Name is the key's localised text.
  ConditionItem(const std::string& key, std::int32_t conditionIndex);
  std::int32_t index = 0;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<bool> ToggleProperty{false};
};

class CheckPointItem : public plat::ui::ItemContext {
 public:
  CheckPointItem() {
    registerProperty("Toggle", ToggleProperty);
    registerProperty("IsOk", IsOkProperty);
  }
  // On for the current page's check point.
  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<bool> IsOkProperty{false};
};
