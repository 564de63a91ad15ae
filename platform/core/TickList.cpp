#include "platform/core/TickList.h"

#include <algorithm>

#include "platform/core/Diagnostics.h"
#include "platform/log/Log.h"

namespace plat {

void TickList::Clear() {
  if (entries_->empty()) return;
  entries_ = std::make_shared<std::vector<Entry>>();
}

std::size_t TickList::liveCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_->begin(), entries_->end(), [](const Entry& entry) { return !entry.owner.expired(); }));
}

void TickList::Run(float step) {
  // Holding the entries keeps this pass's list whatever the operations change.
  std::shared_ptr<const std::vector<Entry>> pass = entries_;
  bool sawExpired = false;
  for (const Entry& entry : *pass) {
    // A plain load; whatever ends the owner during the call holds it (see the header).
    if (entry.owner.expired()) {
      sawExpired = true;
      continue;
    }
    try {
      // Add listed the key from a shared_ptr to a non-const owner.
      entry.invoke(const_cast<void*>(entry.ownerKey), entry, step);
    } catch (...) {
      reportFailure(entry, std::current_exception());
    }
  }
  if (!sawExpired) return;
  std::vector<Entry>& entries = writable();
  std::erase_if(entries, [](const Entry& entry) { return entry.owner.expired(); });
}

std::size_t TickList::find(const Entry& probe) const {
  const std::vector<Entry>& entries = *entries_;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    // A gone owner's entry never matches: a new record may sit at its address.
    if (entry.owner.expired()) continue;
    if (entry.ownerKey == probe.ownerKey && *entry.ownerType == *probe.ownerType && entry.sameOperation(entry, probe)) {
      return i;
    }
  }
  return npos;
}

std::vector<TickList::Entry>& TickList::writable() {
  if (entries_.use_count() > 1) entries_ = std::make_shared<std::vector<Entry>>(*entries_);
  return *entries_;
}

void TickList::reportFailure(const Entry& entry, const std::exception_ptr& error) const {
  log::exception("tick " + name_ + " of " + typeName(*entry.ownerType) + " failed: " + errorText(error));
}

}  // namespace plat
