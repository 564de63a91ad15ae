#pragma once
// The summary cell of one refine type on the colonize ship screen: icon and colour of
// the type, stock against capacity and the hourly rate over every placed refinery of
// that type.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Refinery.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class RefineButton : public plat::ui::ItemContext {
 public:
  RefineButton();
  explicit RefineButton(const std::shared_ptr<RefineBuilding>& row);

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> CapTextProperty;
  plat::bind::Property<std::string> SpeedTextProperty;
  plat::bind::Property<std::string> RefineColorProperty;

  std::int32_t currentRes = 0;
  std::int32_t totalCap = 0;
  std::int32_t produceRate = 0;

  // Icon and colour of the row's type; nothing for none.
  void Refresh(const std::shared_ptr<RefineBuilding>& row);
  // Adds the row's stock, cap and bonus-raised rate to the totals and shows them.
  void AddData(const std::shared_ptr<RefineBuilding>& row);
};
