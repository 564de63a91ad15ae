/*
 * Keeps entries sorted by order, then sequence, so that Remove can find one by binary search.
 * While a run is in progress the main list keeps its length: additions gather in a side list and
 * removals leave null holes. When the outermost run ends, settle drops the holes and merges the
 * additions.
 */
#include "platform/core/PhaseList.h"

#include <algorithm>

namespace plat {
namespace {
bool before(const PhaseList::Entry& a, const PhaseList::Entry& b) {
  if (a.order != b.order) return a.order < b.order;
  return a.sequence < b.sequence;
}
}  // namespace

void PhaseList::Add(Behaviour& behaviour, int order, std::uint64_t sequence) {
  Entry entry{order, sequence, &behaviour};
  if (running_ > 0) {
    added_.push_back(entry);
    return;
  }
  entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry, before), entry);
}

void PhaseList::Remove(int order, std::uint64_t sequence) {
  // The null behaviour does no harm, as before compares only order and sequence.
  Entry key{order, sequence, nullptr};
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key, before);
  if (it != entries_.end() && it->order == order && it->sequence == sequence && it->behaviour) {
    if (running_ > 0) {
      it->behaviour = nullptr;
      ++holes_;
    } else {
      entries_.erase(it);
    }
    return;
  }
  std::erase_if(added_, [&](const Entry& e) { return e.order == order && e.sequence == sequence; });
}

void PhaseList::settle() {
  if (holes_ > 0) {
    std::erase_if(entries_, [](const Entry& e) { return e.behaviour == nullptr; });
    holes_ = 0;
  }
  if (!added_.empty()) {
    std::sort(added_.begin(), added_.end(), before);
    std::size_t middle = entries_.size();
    entries_.insert(entries_.end(), added_.begin(), added_.end());
    // Both halves are already sorted, so merging is enough: orders 0, 5 and added 2 give 0, 2, 5.
    std::inplace_merge(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(middle), entries_.end(), before);
    added_.clear();
  }
}

}  // namespace plat
