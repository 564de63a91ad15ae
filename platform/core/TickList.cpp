#include "platform/core/TickList.h"

#include <algorithm>

#include "platform/core/Diagnostics.h"
#include "platform/log/Log.h"

namespace plat {

void TickList::Clear() {
  listedByKey_.clear();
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
      entry.operation->invoke(const_cast<void*>(entry.ownerKey), step);
    } catch (...) {
      reportFailure(entry, std::current_exception());
    }
  }
  if (!sawExpired) return;
  std::vector<Entry>& entries = writable();
  std::erase_if(entries, [this](const Entry& entry) {
    if (!entry.owner.expired()) return false;
    forgetKey(entry.ownerKey);
    return true;
  });
}

std::size_t TickList::find(const void* key, const Operation* operation) const {
  // An owner with no entry needs no walk (most adds are of new owners).
  if (!listedByKey_.contains(key)) return npos;
  const std::vector<Entry>& entries = *entries_;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    if (entry.ownerKey != key || entry.operation != operation) continue;
    // A gone owner's entry never matches: a new record may sit at its address.
    if (!entry.owner.expired()) return i;
  }
  return npos;
}

bool TickList::removeAt(std::size_t index) {
  if (index == npos) return false;
  std::vector<Entry>& entries = writable();
  forgetKey(entries[index].ownerKey);
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

std::vector<TickList::Entry>& TickList::writable() {
  if (entries_.use_count() > 1) entries_ = std::make_shared<std::vector<Entry>>(*entries_);
  return *entries_;
}

void TickList::forgetKey(const void* key) {
  const auto counted = listedByKey_.find(key);
  if (counted == listedByKey_.end()) return;
  if (--counted->second == 0) listedByKey_.erase(counted);
}

void TickList::reportFailure(const Entry& entry, const std::exception_ptr& error) const {
  log::exception("tick " + name_ + " of " + typeName(*entry.operation->ownerType) + " failed: " + errorText(error));
}

}  // namespace plat
