#pragma once
// What the warehouse ship and weapon tabs share: 29 grid cells created once and
// refilled, the rows dealt into pages of 29 numbered from 1, and the selected cell
// whose Toggle mark follows it. Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bind/Collection.h"
#include "platform/text/Format.h"

// A pattern from the tables or the localisation filled with the values; the pattern
// itself when it is no valid format for them (texts are data, never trusted formats).
template <class... Args>
std::string FormatDataText(const std::string& pattern, const Args&... args) {
  try {
    return plat::text::Format(pattern, args...);
  } catch (const plat::text::FormatError&) {
    return pattern;
  }
}

template <class Cell, class Row>
class StorageGrid {
 public:
  using RowPtr = std::shared_ptr<Row>;
  static constexpr int BGridNum = 29;

  StorageGrid() {
    for (int i = 0; i < BGridNum; ++i) List.add(std::make_shared<Cell>());
  }

  plat::bind::ObservableList<Cell> List;
  std::map<std::int32_t, std::vector<RowPtr>> pages;
  std::int32_t totalPage = 0;

  // The pages anew: rows 1 to 29 on page 1, 30 to 58 on page 2, and so on.
  void Deal(const std::vector<RowPtr>& rows) {
    pages.clear();
    totalPage = static_cast<std::int32_t>((rows.size() + BGridNum - 1) / BGridNum);
    for (std::int32_t page = 1; page <= totalPage; ++page) pages[page];
    for (std::size_t i = 0; i < rows.size(); ++i) pages[static_cast<std::int32_t>(i / BGridNum) + 1].push_back(rows[i]);
  }
  // The rows of the page; none for a page that does not exist.
  const std::vector<RowPtr>& Page(std::int32_t page) const {
    static const std::vector<RowPtr> kNone;
    const auto found = pages.find(page);
    return found != pages.end() ? found->second : kNone;
  }

  std::shared_ptr<Cell> cellAt(int index) const {
    return index >= 0 && index < BGridNum ? List.at(static_cast<std::size_t>(index)) : nullptr;
  }
  std::shared_ptr<Cell> selectedCell() const { return List.selectedItem(); }
  int indexOf(const Cell* cell) const { return List.indexOf(cell); }

  const std::shared_ptr<Cell>& lastSelected() const { return lastSelected_; }
  // Moves the Toggle mark from the cell selected before to this one (none: off only).
  void lastSelected(std::shared_ptr<Cell> cell) {
    if (lastSelected_) lastSelected_->Toggle(false);
    lastSelected_ = std::move(cell);
    if (lastSelected_) lastSelected_->Toggle(true);
  }
  // Back to the last selected cell without reporting a selection.
  void restoreSelection() { List.setSelectedItem(lastSelected_.get()); }

 private:
  std::shared_ptr<Cell> lastSelected_;
};
