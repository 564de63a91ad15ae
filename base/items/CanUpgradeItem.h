#pragma once
// A list entry showing one equipment row that a material serves: its icon
// and its localised name, each cut at the first comma.
#include <memory>
#include <string>

#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class CanUpgradeItem : public plat::ui::ItemContext {
 public:
  explicit CanUpgradeItem(const Equipment& row);

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> NameProperty;

  // Binds the entry to another row.
  void Refresh(const Equipment& row);
};
