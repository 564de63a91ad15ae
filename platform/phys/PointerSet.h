#pragma once
// A set of pointers for membership tests on a hot path: open addressing with linear probing
// in a power-of-two table, kept at most half full, erase by backward shift (no tombstones).
// Only looked up, never walked, so its order shows nowhere.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat::phys {

class PointerSet {
 public:
  bool contains(const void* p) const {
    if (count_ == 0 || !p) return false;
    for (std::size_t i = slotOf(p);; i = (i + 1) & mask_) {
      if (slots_[i] == p) return true;
      if (!slots_[i]) return false;
    }
  }

  void insert(const void* p) {
    if (!p || contains(p)) return;
    if ((count_ + 1) * 2 > slots_.size()) grow();
    place(p);
    ++count_;
  }

  void erase(const void* p) {
    if (count_ == 0 || !p) return;
    std::size_t i = slotOf(p);
    while (slots_[i] != p) {
      if (!slots_[i]) return;
      i = (i + 1) & mask_;
    }
    // Pull later entries of the run back so every probe chain stays unbroken.
    std::size_t hole = i;
    for (std::size_t j = (i + 1) & mask_; slots_[j]; j = (j + 1) & mask_) {
      std::size_t home = slotOf(slots_[j]);
      // Movable when its home is not cyclically within (hole, j].
      bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
      if (movable) {
        slots_[hole] = slots_[j];
        hole = j;
      }
    }
    slots_[hole] = nullptr;
    --count_;
  }

  std::size_t size() const { return count_; }

 private:
  std::size_t slotOf(const void* p) const {
    // Fibonacci hashing of the address; the low bits of heap pointers carry little.
    auto bits = std::uint64_t(reinterpret_cast<std::uintptr_t>(p));
    return std::size_t((bits * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
  }

  void place(const void* p) {
    std::size_t i = slotOf(p);
    while (slots_[i]) i = (i + 1) & mask_;
    slots_[i] = p;
  }

  void grow() {
    std::vector<const void*> old = std::move(slots_);
    std::size_t capacity = old.empty() ? 64 : old.size() * 2;
    slots_.assign(capacity, nullptr);
    mask_ = capacity - 1;
    int bits = 0;
    while ((std::size_t(1) << bits) < capacity) ++bits;
    shift_ = 64 - bits;
    for (const void* p : old) {
      if (p) place(p);
    }
  }

  std::vector<const void*> slots_;
  std::size_t mask_ = 0;
  int shift_ = 63;
  std::size_t count_ = 0;
};

}  // namespace plat::phys
