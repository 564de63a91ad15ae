/*
 * Counts uids in one of two layouts chosen at construction: a table indexed by uid, or a sorted
 * copy searched by halving. Each successful take lowers left_, which tells when everything is used
 * up.
 */
#include "player/UidTally.h"

#include <algorithm>

UidTally::UidTally(std::span<const std::int32_t> uids) : left_(uids.size()) {
  if (uids.empty()) return;
  const auto [low, high] = std::minmax_element(uids.begin(), uids.end());
  const std::int64_t range = std::int64_t{*high} - *low + 1;
  // A table at most a few times the uids' count; wider ranges sort instead.
  dense_ = range <= 4 * static_cast<std::int64_t>(uids.size()) + 64;
  // Three uids allow a range of up to 76. For 10, 12, 10 the range is 3, so counts_ becomes 2, 0,
  // 1 with low_ at 10.
  if (dense_) {
    low_ = *low;
    counts_.assign(static_cast<std::size_t>(range), 0);
    for (const std::int32_t uid : uids) ++counts_[static_cast<std::size_t>(uid - low_)];
    return;
  }
  sorted_.assign(uids.begin(), uids.end());
  std::sort(sorted_.begin(), sorted_.end());
  counts_.assign(sorted_.size(), 0);
}

std::size_t UidTally::slot(std::int32_t uid) const {
  const std::int64_t at = std::int64_t{uid} - low_;
  return at >= 0 && at < static_cast<std::int64_t>(counts_.size()) ? static_cast<std::size_t>(at) : npos;
}

std::size_t UidTally::first(std::int32_t uid) const {
  const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), uid);
  return at != sorted_.end() && *at == uid ? static_cast<std::size_t>(at - sorted_.begin()) : npos;
}

bool UidTally::contains(std::int32_t uid) const {
  if (dense_) {
    const std::size_t at = slot(uid);
    return at != npos && counts_[at] != 0;
  }
  return first(uid) != npos;
}

bool UidTally::take(std::int32_t uid) {
  if (dense_) {
    const std::size_t at = slot(uid);
    if (at == npos || counts_[at] == 0) return false;
    --counts_[at];
  } else {
    const std::size_t at = first(uid);
    if (at == npos) return false;
    // With 5, 5, 900 sorted, the third take of 5 looks at place 2, finds 900 and fails.
    const std::size_t next = at + counts_[at];
    if (next >= sorted_.size() || sorted_[next] != uid) return false;
    ++counts_[at];
  }
  --left_;
  return true;
}
