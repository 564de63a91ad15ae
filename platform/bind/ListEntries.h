#pragma once
// Lists refreshed in place: entry i is re-used when it exists,
// else appended; what is left past the last entry written is removed from the end.
#include <cstddef>
#include <memory>

#include "platform/bind/Collection.h"

namespace plat::bind {

template <class Item>
Item& EntryAt(plat::bind::ObservableList<Item>& list, std::size_t i) {
  if (i >= list.size()) list.add(std::make_shared<Item>());
  return *list.at(i);
}

template <class Item>
void TrimTo(plat::bind::ObservableList<Item>& list, std::size_t count) {
  while (list.size() > count) list.removeAt(list.size() - 1);
}

}  // namespace plat::bind
