#pragma once
// Other players' marches in arrival order, with an index by march id kept beside the
// list, so that an area push finds the entries of its marches without walking or
// indexing the whole list. Several entries may share an id. An entry's id
// (otherName) must not change while it is listed; a null entry is listed, not indexed.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class FleetMarch;

class OtherFleetList {
 public:
  using Entry = std::shared_ptr<FleetMarch>;
  using const_iterator = std::vector<Entry>::const_iterator;

  void push_back(Entry march);
  // Returns the position after the erased entry.
  const_iterator erase(const_iterator at);
  void clear();

  std::size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  const Entry& operator[](std::size_t index) const { return list_[index]; }
  const_iterator begin() const { return list_.begin(); }
  const_iterator end() const { return list_.end(); }

  // The entries of the march id in arrival order; null when there are none.
  const std::vector<Entry>* find(const std::string& marchId) const;

 private:
  std::vector<Entry> list_;
  std::unordered_map<std::string, std::vector<Entry>> byId_;
};
