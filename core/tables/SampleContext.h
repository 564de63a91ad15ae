#pragma once
// One configuration table: rows by sid for lookup, and every row in the order
// it was added (file order) for enumeration. Shared rows are read-only;
// getInstance gives a copy the caller owns. A table whose file failed to load
// is empty and says so (loaded() is false); every lookup then finds no row.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/Sample.h"
#include "platform/log/Log.h"

template <class T>
class SampleContext {
  static_assert(std::is_base_of_v<Sample, T>);

 public:
  using row_type = T;

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator() = default;
    explicit const_iterator(typename std::vector<std::shared_ptr<T>>::const_iterator it) : it_(it) {}
    const T& operator*() const { return **it_; }
    const T* operator->() const { return it_->get(); }
    const_iterator& operator++() {
      ++it_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++it_;
      return old;
    }
    bool operator==(const const_iterator&) const = default;

   private:
    typename std::vector<std::shared_ptr<T>>::const_iterator it_;
  };

  // The shared row with that id, or none (no log).
  std::shared_ptr<const T> get(std::int16_t sid) const {
    auto it = map_.find(sid);
    return it == map_.end() ? nullptr : it->second;
  }

  // A new copy of the row with that id at every call, or none.
  std::shared_ptr<T> getInstance(std::int16_t sid) const {
    auto it = map_.find(sid);
    if (it == map_.end()) return nullptr;
    return std::static_pointer_cast<T>(it->second->Clone());
  }

  // The same copy written over `spare` where CopyOver allows (the spare dropped for an
  // unknown id).
  std::shared_ptr<T> instanceOver(std::int16_t sid, std::shared_ptr<T> spare) const {
    auto it = map_.find(sid);
    if (it == map_.end()) return nullptr;
    return CopyOver<T>(*it->second, std::move(spare));
  }

  // Runs the row's init, then lists it and maps it by sid. A failing init, or
  // a sid already mapped, logs the warning "Sample add err:..."; a repeated
  // sid keeps the row in the list while the map keeps the earlier row.
  void Add(std::shared_ptr<T> row) {
    if (!row) return;
    try {
      row->init();
    } catch (const std::exception& e) {
      warnAdd(*row, e.what());
      return;
    }
    auto [it, added] = map_.try_emplace(row->sid, row);
    if (!added) warnAdd(*row, "An item with the same key has already been added.");
    list_.push_back(std::move(row));
  }

  // Room for this many more rows, so that loading a table grows nothing row by row.
  void reserve(std::size_t more) {
    list_.reserve(list_.size() + more);
    map_.reserve(map_.size() + more);
  }

  // Adds every row of the other table in its order; a table that was not
  // loaded logs the error "ICollection is null" and adds nothing.
  template <class U>
  void Combine(const SampleContext<U>& other) {
    static_assert(std::is_base_of_v<T, U>, "rows of another class");
    if (!other.loaded()) {
      KestrionDebug::LogError("ICollection is null");
      return;
    }
    reserve(other.list_.size());
    for (const std::shared_ptr<U>& row : other.list_) Add(row);
  }

  std::size_t Count() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  // The row at that position of the file order; throws std::out_of_range.
  std::shared_ptr<const T> Item(std::size_t index) const {
    if (index >= list_.size()) {
      throw std::out_of_range(fmt::format("row {} of a table of {}", index, list_.size()));
    }
    return list_[index];
  }
  const_iterator begin() const { return const_iterator(list_.begin()); }
  const_iterator end() const { return const_iterator(list_.end()); }

  bool loaded() const { return loaded_; }
  void setLoaded(bool loaded) { loaded_ = loaded; }

 private:
  template <class>
  friend class SampleContext;

  static void warnAdd(const T& row, const char* error) {
    plat::log::warning(fmt::format("Sample add err:{},{},err={}", row.classInfo().name(), row.sid, error));
  }

  std::vector<std::shared_ptr<T>> list_;
  std::unordered_map<std::int16_t, std::shared_ptr<T>> map_;
  bool loaded_ = true;
};
