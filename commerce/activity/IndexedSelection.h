#pragma once
// Screens keep their selected entry and tab by m_index across refreshes: found again
// by it, else the list's first.
#include <cstdint>
#include <type_traits>

namespace ActivitySelection {

// The item of `list` whose m_index is `index`, else its first; empty for an empty list.
template <class List>
auto ItemOfIndexOrFirst(const List& list, std::int32_t index) -> std::decay_t<decltype(list.at(0))> {
  if (list.empty()) return {};
  for (const auto& item : list.items()) {
    if (item->m_index == index) return item;
  }
  return list.at(0);
}

}  // namespace ActivitySelection
