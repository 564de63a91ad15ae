#pragma once
// A map for a handful of entries, walked in insertion order (OrderedMap's order
// for a map that never erases): the entries live in one vector, found by a scan
// while few and through a hash index past kIndexFrom entries, so that a long
// list from outside input is not quadratic. Clearing keeps the vector's storage:
// a map emptied and filled again allocates nothing. No erase.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/containers/MapWrites.h"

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
  SmallOrderedMap(SmallOrderedMap&&) noexcept = default;
  SmallOrderedMap& operator=(SmallOrderedMap&&) noexcept = default;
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
    if (index_) {
      auto it = index_->find(key);
      return it == index_->end() ? nullptr : &entries_[it->second].second;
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
    index_.reset();
  }

 private:
  friend class MapWrites<SmallOrderedMap, K, V>;

  V& place(const K& key, V&& value) {
    entries_.emplace_back(key, std::move(value));
    if (index_) index_->emplace(key, entries_.size() - 1);
    else if (entries_.size() > kIndexFrom) rebuildIndex();
    return entries_.back().second;
  }

  void rebuildIndex() {
    if (entries_.size() <= kIndexFrom) {
      index_.reset();
      return;
    }
    index_ = std::make_unique<std::unordered_map<K, std::size_t>>();
    index_->reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) index_->emplace(entries_[i].first, i);
  }

  std::vector<value_type> entries_;
  std::unique_ptr<std::unordered_map<K, std::size_t>> index_;
};

}  // namespace plat
