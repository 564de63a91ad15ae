/*
 * Ties a slot's inventory entry to its lifetime, and remembers logged method names so repeated
 * calls stay quiet until forget clears them.
 */
#include "core/ViewSlot.h"

#include "core/WiringInventory.h"
#include "platform/log/Log.h"

ViewSlotLog::ViewSlotLog(std::string_view interfaceName) : interface_(interfaceName) { wiring::addViewSlot(*this); }

ViewSlotLog::~ViewSlotLog() { wiring::removeViewSlot(*this); }

void ViewSlotLog::missing(std::string_view method) {
  if (logged_.contains(method)) return;
  logged_.emplace(method);
  plat::log::warning(interface_ + "::" + std::string(method) + " called with no view registered");
}
