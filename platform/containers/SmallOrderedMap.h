#pragma once
// A map for a handful of entries, walked in insertion order (OrderedMap's order
// for a map that never erases): the entries live in one vector, found by a scan
// while few and through a hash index past kIndexFrom entries, so that a long
// list from outside input is not quadratic. Clearing keeps the vector's and the
// index's storage: a map emptied and filled again allocates nothing. No erase.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/containers/MapWrites.h"
#include "platform/containers/PositionIndex.h"

namespace plat {

template <typename K, typename V>
class SmallOrderedMap : public MapWrites<SmallOrderedMap<K, V>, K, V> {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using size_type = std::size_t;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  // Past this many entries look-ups go through the index.
  static constexpr std::size_t kIndexFrom = 16;

  SmallOrderedMap() = default;
  // The pairs in order; a repeated key keeps its first value, as insert does.
  SmallOrderedMap(std::initializer_list<value_type> items) {
    for (const auto& [k, v] : items) this->insert(k, v);
  }
  SmallOrderedMap(const SmallOrderedMap& other) : entries_(other.entries_) { rebuildIndex(); }
  // The moved-from map is left empty.
  SmallOrderedMap(SmallOrderedMap&& other) noexcept
      : entries_(std::move(other.entries_)), index_(std::move(other.index_)) {
    other.entries_.clear();
  }
  SmallOrderedMap& operator=(SmallOrderedMap&& other) noexcept {
    entries_ = std::move(other.entries_);
    index_ = std::move(other.index_);
    other.entries_.clear();
    return *this;
  }
  // The other's entries in order, written into this map's own storage.
  SmallOrderedMap& operator=(const SmallOrderedMap& other) {
    if (this == &other) return *this;
    entries_.assign(other.entries_.begin(), other.entries_.end());
    rebuildIndex();
    return *this;
  }

  size_type size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Entries are (key, value) pairs; a walk may change values, never keys.
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // The value under the key, or null.
  V* find(const K& key) {
    if (indexed()) {
      const int at = index_.find(key, keyAt());
      return at == Index::kNone ? nullptr : &entries_[static_cast<std::size_t>(at)].second;
    }
    for (auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  const V* find(const K& key) const { return const_cast<SmallOrderedMap*>(this)->find(key); }

  // Empties the map, keeping the entries' storage.
  void clear() {
    entries_.clear();
    index_.clear();
  }

 private:
  friend class MapWrites<SmallOrderedMap, K, V>;

  using Index = PositionIndex<K, std::hash<K>, std::equal_to<K>>;

  // The index holds every entry once there are more than kIndexFrom, none before.
  bool indexed() const { return index_.size() != 0; }
  auto keyAt() const {
    return [this](int at) -> const K& { return entries_[static_cast<std::size_t>(at)].first; };
  }

  V& place(const K& key, V&& value) {
    if (indexed()) index_.reserveOne();
    entries_.emplace_back(key, std::move(value));
    if (indexed()) index_.add(key, static_cast<int>(entries_.size() - 1));
    else if (entries_.size() > kIndexFrom) rebuildIndex();
    return entries_.back().second;
  }

  void rebuildIndex() {
    index_.clear();
    if (entries_.size() <= kIndexFrom) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      index_.reserveOne();
      index_.add(entries_[i].first, static_cast<int>(i));
    }
  }

  std::vector<value_type> entries_;
  Index index_;
};

}  // namespace plat
