#pragma once
// A hash map whose walk order is the one the game's lists are shown in:
// insertion order, except that the slot of a removed entry is reused by the
// next insertion, the most recently freed slot first. Lookups go through a
// hash index of slot numbers (PositionIndex); the order lives in the slot array
// alone, so it never depends on hashing. Cleared, the map keeps its storage: refilled
// to its former size, it allocates nothing.
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "platform/containers/MapWrites.h"
#include "platform/containers/PositionIndex.h"

namespace plat {

template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class OrderedMap : public MapWrites<OrderedMap<K, V, Hash, Eq>, K, V> {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using size_type = std::size_t;

 private:
  static constexpr int kEnd = -1;

  struct Slot {
    std::optional<value_type> entry;  // empty while the slot is on the free list
    int nextFree = kEnd;
  };

  template <bool Const>
  class Iter {
    using Slots = std::conditional_t<Const, const std::vector<Slot>, std::vector<Slot>>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = OrderedMap::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iter() = default;
    Iter(Slots* slots, std::size_t index) : slots_(slots), index_(index) { skipFree(); }
    // A mutable iterator converts to a const one.
    template <bool C = Const, typename = std::enable_if_t<C>>
    Iter(const Iter<false>& other) : slots_(other.slots_), index_(other.index_) {}

    reference operator*() const { return *(*slots_)[index_].entry; }
    pointer operator->() const { return &*(*slots_)[index_].entry; }
    Iter& operator++() {
      ++index_;
      skipFree();
      return *this;
    }
    Iter operator++(int) {
      Iter old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const Iter& a, const Iter& b) { return a.index_ == b.index_; }

   private:
    friend class OrderedMap;
    template <bool>
    friend class Iter;
    void skipFree() {
      while (slots_ && index_ < slots_->size() && !(*slots_)[index_].entry) ++index_;
    }
    Slots* slots_ = nullptr;
    std::size_t index_ = 0;
  };

 public:
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<std::pair<K, V>> items) {
    for (const auto& [k, v] : items) this->insert(k, v);
  }
  OrderedMap(const OrderedMap&) = default;
  // The moved-from map is left empty.
  OrderedMap(OrderedMap&& other) noexcept
      : slots_(std::move(other.slots_)), index_(std::move(other.index_)), freeList_(std::exchange(other.freeList_, kEnd)) {
    other.slots_.clear();
  }
  OrderedMap& operator=(OrderedMap&& other) noexcept {
    slots_ = std::move(other.slots_);
    index_ = std::move(other.index_);
    freeList_ = std::exchange(other.freeList_, kEnd);
    other.slots_.clear();
    return *this;
  }
  // The other's entries, order and free slots, written into this map's own storage.
  OrderedMap& operator=(const OrderedMap& other) {
    if (this == &other) return *this;
    slots_.resize(other.slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      slots_[i].entry.reset();
      if (other.slots_[i].entry) slots_[i].entry.emplace(*other.slots_[i].entry);
      slots_[i].nextFree = other.slots_[i].nextFree;
    }
    index_ = other.index_;
    freeList_ = other.freeList_;
    return *this;
  }

  size_type size() const { return index_.size(); }
  bool empty() const { return index_.size() == 0; }

  iterator begin() { return iterator(&slots_, 0); }
  iterator end() { return iterator(&slots_, slots_.size()); }
  const_iterator begin() const { return const_iterator(&slots_, 0); }
  const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

  // The value under the key, or null.
  V* find(const K& key) {
    const int slot = index_.find(key, keyAt());
    return slot == Index::kNone ? nullptr : &slots_[slot].entry->second;
  }
  const V* find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }

  // Frees the key's slot for the next insertion; false when the key is absent.
  bool erase(const K& key) {
    const int slot = index_.remove(key, keyAt());
    if (slot == Index::kNone) return false;
    slots_[slot].entry.reset();
    slots_[slot].nextFree = freeList_;
    freeList_ = slot;
    return true;
  }

  // Empties the map; the next insertion starts again at the first slot.
  void clear() {
    slots_.clear();
    index_.clear();
    freeList_ = kEnd;
  }

 private:
  friend class MapWrites<OrderedMap, K, V>;
  using Index = PositionIndex<K, Hash, Eq>;

  // The key stored in a slot the index names.
  auto keyAt() const {
    return [this](int slot) -> const K& { return slots_[slot].entry->first; };
  }

  V& place(const K& key, V&& value) {
    index_.reserveOne();
    int slot;
    if (freeList_ != kEnd) {
      slot = freeList_;
      freeList_ = slots_[slot].nextFree;
    } else {
      slot = static_cast<int>(slots_.size());
      slots_.emplace_back();
    }
    slots_[slot].entry.emplace(key, std::move(value));
    slots_[slot].nextFree = kEnd;
    index_.add(key, slot);
    return slots_[slot].entry->second;
  }

  std::vector<Slot> slots_;
  Index index_;
  int freeList_ = kEnd;
};

}  // namespace plat
