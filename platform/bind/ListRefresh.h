#pragma once
// Refreshing a list of item contexts in place by position: the item at each index is
// refreshed from the entry at that index, missing items are made and appended, and items
// past the entries' count are removed from the end. Bound rows keep their widgets.
#include <cstddef>
#include <memory>

#include "platform/bind/Collection.h"

template <class Item, class Entries, class Make, class Refresh>
void RefreshListInPlace(plat::bind::ObservableList<Item>& list, const Entries& entries, Make make, Refresh refresh) {
  std::size_t index = 0;
  for (const auto& entry : entries) {
    if (index < list.size()) {
      refresh(*list.ptrAt(index), entry);
    } else {
      list.add(make(entry));
    }
    ++index;
  }
  while (list.size() > index) list.removeAt(list.size() - 1);
}
