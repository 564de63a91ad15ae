#pragma once
// The active buffs of one class list, read in place: queries allocate nothing.
#include <cstddef>
#include <memory>
#include <vector>

class BattleBuff;
using BuffList = std::vector<std::shared_ptr<BattleBuff>>;

template <class T>
class BuffListView {
 public:
  class iterator {
   public:
    iterator(const BuffList* list, std::size_t index) : list_(list), index_(index) { skip(); }
    T* operator*() const { return static_cast<T*>((*list_)[index_].get()); }
    iterator& operator++() {
      ++index_;
      skip();
      return *this;
    }
    bool operator==(const iterator& other) const { return index_ == other.index_; }

   private:
    void skip() {
      while (list_ && index_ < list_->size() && !(*list_)[index_]->IsActive()) ++index_;
    }
    const BuffList* list_;
    std::size_t index_;
  };

  BuffListView() = default;
  explicit BuffListView(const BuffList* list) : list_(list) {}

  iterator begin() const { return iterator(list_, 0); }
  iterator end() const { return iterator(nullptr, list_ ? list_->size() : 0); }
  bool empty() const { return begin() == end(); }
  std::size_t size() const {
    std::size_t count = 0;
    for (auto it = begin(); it != end(); ++it) ++count;
    return count;
  }
  // Whether the class has a non-empty list at all (active or not).
  bool hasList() const { return list_ && !list_->empty(); }

 private:
  const BuffList* list_ = nullptr;
};
