/*
 * Keeps two process-wide lists of non-owning pointers, to view slots and hook tables, which
 * objects join on construction and leave on destruction.
 */
#include "core/WiringInventory.h"

#include <algorithm>

namespace {

// Built on first use, so slots made during program start find it ready in any initialisation
// order. It is complete before the first slot's constructor ends, so it outlives static slots.
std::vector<const ViewSlotLog*>& views() {
  static std::vector<const ViewSlotLog*> list;
  return list;
}

std::vector<const HookTableEntry*>& tables() {
  static std::vector<const HookTableEntry*> list;
  return list;
}

template <class T>
void drop(std::vector<const T*>& list, const T& item) {
  list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace

HookTableEntry::HookTableEntry(std::string name, std::function<std::vector<HookSlot>()> slots)
    : name_(std::move(name)), slots_(std::move(slots)) {
  tables().push_back(this);
}

HookTableEntry::~HookTableEntry() { drop(tables(), *this); }

namespace wiring {

const std::vector<const ViewSlotLog*>& viewSlots() { return views(); }
const std::vector<const HookTableEntry*>& hookTables() { return tables(); }

void addViewSlot(const ViewSlotLog& slot) { views().push_back(&slot); }
void removeViewSlot(const ViewSlotLog& slot) { drop(views(), slot); }

}  // namespace wiring
