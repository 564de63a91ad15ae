#pragma once
// The hash index of the insertion-ordered maps: key to position in the map's own
// storage. The keys stay in that storage; the index holds only positions and hashes
// in one array (open addressing, linear probing, at most half full), so adding an
// entry allocates only when the array doubles and clearing keeps the array. Callers
// pass keyAt(position), which gives the key stored at a position.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace plat {

template <typename K, typename Hash, typename Eq>
class PositionIndex {
 public:
  static constexpr int kNone = -1;

  PositionIndex() = default;
  PositionIndex(const PositionIndex&) = default;
  PositionIndex& operator=(const PositionIndex&) = default;
  PositionIndex(PositionIndex&& other) noexcept
      : buckets_(std::move(other.buckets_)), size_(std::exchange(other.size_, 0)) {
    other.buckets_.clear();
  }
  PositionIndex& operator=(PositionIndex&& other) noexcept {
    buckets_ = std::move(other.buckets_);
    size_ = std::exchange(other.size_, 0);
    other.buckets_.clear();
    return *this;
  }

  std::size_t size() const { return size_; }

  // The key's position, or kNone.
  template <class KeyAt>
  int find(const K& key, const KeyAt& keyAt) const {
    if (size_ == 0) return kNone;
    const std::uint32_t hash = hashOf(key);
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Bucket& b = buckets_[i];
      if (b.position == kNone) return kNone;
      if (b.hash == hash && Eq{}(keyAt(b.position), key)) return b.position;
    }
  }

  // Room for one more key, so that add cannot fail (may allocate and throw).
  void reserveOne() {
    if ((size_ + 1) * 2 > buckets_.size()) rehash(buckets_.empty() ? kLeastBuckets : buckets_.size() * 2);
  }

  // Indexes a key that is not in the index yet; reserveOne first.
  void add(const K& key, int position) {
    const std::uint32_t hash = hashOf(key);
    const std::size_t mask = buckets_.size() - 1;
    std::size_t i = hash & mask;
    while (buckets_[i].position != kNone) i = (i + 1) & mask;
    buckets_[i] = Bucket{position, hash};
    ++size_;
  }

  // Drops the key; its position, or kNone when absent.
  template <class KeyAt>
  int remove(const K& key, const KeyAt& keyAt) {
    if (size_ == 0) return kNone;
    const std::uint32_t hash = hashOf(key);
    const std::size_t mask = buckets_.size() - 1;
    std::size_t hole = hash & mask;
    for (;; hole = (hole + 1) & mask) {
      const Bucket& b = buckets_[hole];
      if (b.position == kNone) return kNone;
      if (b.hash == hash && Eq{}(keyAt(b.position), key)) break;
    }
    const int position = buckets_[hole].position;
    // Later keys of the run move back into the hole when their own bucket does not lie
    // between the hole and them, so that every probe still reaches its key.
    for (std::size_t next = (hole + 1) & mask; buckets_[next].position != kNone; next = (next + 1) & mask) {
      const std::size_t home = buckets_[next].hash & mask;
      const bool homeInGap = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
      if (homeInGap) continue;
      buckets_[hole] = buckets_[next];
      hole = next;
    }
    buckets_[hole] = Bucket{};
    --size_;
    return position;
  }

  // Empties the index, keeping its array.
  void clear() {
    if (size_ == 0) return;
    for (Bucket& b : buckets_) b = Bucket{};
    size_ = 0;
  }

 private:
  static constexpr std::size_t kLeastBuckets = 8;

  struct Bucket {
    int position = kNone;
    std::uint32_t hash = 0;
  };

  // The high bits of a multiplicative mix: keys that differ in their low bits alone
  // (small integers, the usual keys) spread as well as any others.
  static std::uint32_t hashOf(const K& key) {
    const std::uint64_t h = static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::uint32_t>(h >> 32);
  }

  void rehash(std::size_t count) {
    std::vector<Bucket> old = std::exchange(buckets_, std::vector<Bucket>(count));
    const std::size_t mask = count - 1;
    for (const Bucket& b : old) {
      if (b.position == kNone) continue;
      std::size_t i = b.hash & mask;
      while (buckets_[i].position != kNone) i = (i + 1) & mask;
      buckets_[i] = b;
    }
  }

  std::vector<Bucket> buckets_;
  std::size_t size_ = 0;
};

}  // namespace plat
