#include "core/ViewSlot.h"

#include "platform/log/Log.h"

void ViewSlotLog::missing(std::string_view method) {
  if (logged_.contains(method)) return;
  logged_.emplace(method);
  plat::log::warning(interface_ + "::" + std::string(method) + " called with no view registered");
}
