/*
 * Keeps the ordered list and the id index in step by changing both in each operation that adds or
 * removes entries.
 */
#include "player/map/OtherFleetList.h"

#include <algorithm>

#include "player/map/FleetMarch.h"

void OtherFleetList::push_back(Entry march) {
  // Indexed first, because the next line moves the pointer away.
  if (march) byId_[march->otherName].push_back(march);
  list_.push_back(std::move(march));
}

OtherFleetList::const_iterator OtherFleetList::erase(const_iterator at) {
  // The position must not be end(). The reference points into list_, so the index is tidied before
  // the list entry goes.
  if (const Entry& march = *at) {
    auto bucket = byId_.find(march->otherName);
    if (bucket != byId_.end()) {
      std::vector<Entry>& entries = bucket->second;
      auto listed = std::find(entries.begin(), entries.end(), march);
      if (listed != entries.end()) entries.erase(listed);
      // Dropping an emptied bucket lets find return null instead of an empty vector.
      if (entries.empty()) byId_.erase(bucket);
    }
  }
  return list_.erase(at);
}

void OtherFleetList::clear() {
  list_.clear();
  byId_.clear();
}

const std::vector<OtherFleetList::Entry>* OtherFleetList::find(const std::string& marchId) const {
  auto bucket = byId_.find(marchId);
  return bucket == byId_.end() ? nullptr : &bucket->second;
}
