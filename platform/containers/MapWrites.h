#pragma once
// The additions, look-ups and views two insertion-ordered maps share over their own
// storage (OrderedMap, SmallOrderedMap). The map gives find(key) (the value or null),
// place(key, value) (a new key at the end of the walk) and begin()/end() over its
// (key, value) entries.
#include <utility>

#include "platform/containers/ProjectedRange.h"

namespace plat {

template <class Map, typename K, typename V>
class MapWrites {
 public:
  // Adds the pair when the key is new; an existing key keeps its value and gives false.
  bool insert(const K& key, V value) {
    if (self().find(key)) return false;
    self().place(key, std::move(value));
    return true;
  }

  // Replaces the value of an existing key in its place, or adds the pair.
  void insert_or_assign(const K& key, V value) {
    if (V* v = self().find(key)) *v = std::move(value);
    else self().place(key, std::move(value));
  }

  // The value under the key, added default-constructed when the key is new.
  V& operator[](const K& key) {
    if (V* v = self().find(key)) return *v;
    return self().place(key, V{});
  }

  bool contains(const K& key) const { return self().find(key) != nullptr; }

  auto keys() const { return ProjectedRange<typename Map::const_iterator, KeyOf>(self().begin(), self().end()); }
  auto values() const { return ProjectedRange<typename Map::const_iterator, ConstValueOf>(self().begin(), self().end()); }
  auto values() { return ProjectedRange<typename Map::iterator, ValueOf>(self().begin(), self().end()); }

 protected:
  MapWrites() = default;

 private:
  struct KeyOf {
    template <class Entry>
    const K& operator()(const Entry& kv) const {
      return kv.first;
    }
  };
  struct ConstValueOf {
    template <class Entry>
    const V& operator()(const Entry& kv) const {
      return kv.second;
    }
  };
  struct ValueOf {
    template <class Entry>
    V& operator()(Entry& kv) const {
      return kv.second;
    }
  };

  Map& self() { return static_cast<Map&>(*this); }
  const Map& self() const { return static_cast<const Map&>(*this); }
};

}  // namespace plat
