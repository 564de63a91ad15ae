#pragma once
// componentCast<T>(component): what dynamic_cast<T*> gives, without its class walk on
// every call. GetComponent and friends use it; so can code that walks components itself.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Component.h"

namespace plat {
namespace detail {

// A component has exactly one Component part (AddComponent and Instantiate only take
// classes that convert to it unambiguously), so whether a cast from that part to T
// succeeds, and the address shift it applies, depend only on the component's dynamic
// class. Each thread keeps, per T, a small open-addressed table from the dynamic class's
// type_info to that shift; a full table falls back to dynamic_cast, giving the same answer.
template <class T>
class CastCache {
 public:
  static T* Cast(Component* component) {
    const std::type_info* type = &typeid(*component);
    std::size_t slot = slotOf(type);
    for (std::size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) & (kSlots - 1)) {
      Entry& entry = entries_[slot];
      if (entry.type == type) return entry.matches ? shifted(component, entry.shift) : nullptr;
      if (entry.type == nullptr) return learn(entry, type, component);
    }
    return dynamic_cast<T*>(component);
  }

 private:
  static constexpr std::size_t kSlots = 64;
  struct Entry {
    const std::type_info* type;
    std::ptrdiff_t shift;
    bool matches;
  };

  static std::size_t slotOf(const std::type_info* type) {
    // type_info objects are at least pointer-aligned: drop the low bits, then mix.
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type) >> 3);
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 58);
  }
  static T* shifted(Component* component, std::ptrdiff_t shift) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + shift);
  }
  static T* learn(Entry& entry, const std::type_info* type, Component* component) {
    T* found = dynamic_cast<T*>(component);
    entry.shift = found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(component) : 0;
    entry.matches = found != nullptr;
    entry.type = type;
    return found;
  }

  static_assert((kSlots & (kSlots - 1)) == 0 && (std::uint64_t{1} << (64 - 58)) == kSlots);
  static inline thread_local Entry entries_[kSlots] = {};
};

}  // namespace detail

// Null for a null component or one that is not a T.
template <class T>
T* componentCast(Component* component) {
  static_assert(std::is_polymorphic_v<T>, "componentCast needs a polymorphic class");
  if (!component) return nullptr;
  if constexpr (std::is_base_of_v<T, Component>) {
    return component;
  } else {
    return detail::CastCache<std::remove_cv_t<T>>::Cast(component);
  }
}

}  // namespace plat
