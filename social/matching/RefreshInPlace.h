#pragma once
// Refreshes a list of rows from a source in place, by position: the row at each
// index of the source is refreshed with that entry, missing rows are made and
// appended, rows past the source's end are removed. Rows are kept, not rebuilt.
#include <cstddef>
#include <memory>

#include "platform/bind/Collection.h"

namespace matching_lists {

template <class Row, class Source, class Make, class Refresh>
void RefreshInPlace(plat::bind::ObservableList<Row>& rows, const Source& source, Make make, Refresh refresh) {
  std::size_t i = 0;
  for (const auto& entry : source) {
    if (i < rows.size()) {
      refresh(*rows.at(i), entry);
    } else {
      rows.add(make(entry));
    }
    ++i;
  }
  while (rows.size() > i) rows.removeAt(rows.size() - 1);
}

}  // namespace matching_lists
