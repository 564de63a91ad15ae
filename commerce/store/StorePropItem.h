#pragma once
// The least of the store's item cell: icon, name, count and tooltip of a server icon
// record (the boss battle end pop-up lists its victory awards in such cells).
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/Object.pb.h"

class StorePropItem : public plat::ui::ItemContext {
 public:
  explicit StorePropItem(const Proto::Icon& icon);

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> CountProperty;
  plat::bind::Property<std::string> TipProperty;
};
