#pragma once
// One waiting slot of the corps ship tab's production queue: the queued ship's
// build icon, the slot number (2 to 6, fixed when made) and its delete button,
// which hands the slot number to the tab.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class CorpShipButton : public plat::ui::ItemContext {
 public:
  CorpShipButton(std::int32_t slot, std::function<void(std::int32_t)> onDelete);

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> IndexProperty;
  plat::bind::Property<bool> CanDeleteProperty{false};

  std::int32_t slot() const { return slot_; }
  // Calls the tab back with the slot number.
  void Delete();

 private:
  std::int32_t slot_;
  std::function<void(std::int32_t)> onDelete_;
};
