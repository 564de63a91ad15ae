#pragma once
// Callbacks kept in registration order under an owner key, so the owner can take its
// own out again. Calls walk by index with the count read again, so a callback may add
// or remove entries while the list runs.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

template <class Signature>
class HookList {
 public:
  using Function = std::function<Signature>;

  void Add(const void* owner, Function function) { entries_.push_back({owner, std::move(function)}); }
  // Removes the first entry of that owner; false when it has none.
  bool Remove(const void* owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].first == owner) {
        entries_.erase(entries_.begin() + std::ptrdiff_t(i));
        return true;
      }
    }
    return false;
  }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

  // Every entry with the same arguments, in order; for a chain of float hooks the last
  // result wins (the argument itself when the list is empty).
  template <class... Args>
  auto Invoke(Args&&... args) {
    using Result = std::invoke_result_t<Function, Args...>;
    if constexpr (std::is_void_v<Result>) {
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        Function call = entries_[i].second;
        call(args...);
      }
    } else {
      Result result = Result(args...);
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        Function call = entries_[i].second;
        result = call(args...);
      }
      return result;
    }
  }

 private:
  std::vector<std::pair<const void*, Function>> entries_;
};
