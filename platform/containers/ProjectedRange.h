#pragma once
// A forward range that shows each element of an iterator pair through a
// projection (a key or a value of a map entry). Written out rather than built
// from the standard range adaptors, which clang 14 cannot compile over the
// g++ 12 library.
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace plat {

template <typename It, typename Projection>
class ProjectedRange {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using reference = decltype(std::declval<const Projection&>()(*std::declval<It>()));
    using value_type = std::remove_cvref_t<reference>;
    using pointer = std::add_pointer_t<reference>;

    iterator() = default;
    explicit iterator(It it) : it_(it) {}
    reference operator*() const { return Projection{}(*it_); }
    pointer operator->() const { return &**this; }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++it_;
      return old;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.it_ == b.it_; }

   private:
    It it_{};
  };

  ProjectedRange(It first, It last) : first_(first), last_(last) {}
  iterator begin() const { return iterator(first_); }
  iterator end() const { return iterator(last_); }
  bool empty() const { return first_ == last_; }

 private:
  It first_;
  It last_;
};

}  // namespace plat
