#pragma once
// How many times each uid is named in a reply, for marking held mails or their rows by
// uid without a hash table's allocations: a count per uid in a table over the uids'
// range where they are dense (a reply naming a run of mails), a sorted copy otherwise.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class UidTally {
 public:
  explicit UidTally(std::span<const std::int32_t> uids);

  bool contains(std::int32_t uid) const;
  // Takes one of the uid's counts; false when none is left.
  bool take(std::int32_t uid);
  // Every count taken.
  bool spent() const { return left_ == 0; }

 private:
  // The table's place of a uid in range, or npos.
  std::size_t slot(std::int32_t uid) const;
  // The sorted copy's first place of a uid, or npos.
  std::size_t first(std::int32_t uid) const;

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  bool dense_ = false;
  std::int64_t low_ = 0;
  // Dense: counts left per uid - low_. Sparse: counts taken at a uid's first place.
  std::vector<std::uint32_t> counts_;
  std::vector<std::int32_t> sorted_;
  std::size_t left_ = 0;
};
