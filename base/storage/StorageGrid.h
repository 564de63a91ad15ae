#pragma once
// What the warehouse tabs share: 29 cells created once and refilled, the selected
// cell whose Toggle mark moves with it, and the page arithmetic (pages counted
// from 1, "{0}/{1}" or "0/0", next page wrapping to 1); for the ship and weapon
// tabs also their rows dealt into pages. Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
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

// Pages of 29 holding that many entries, rounded up.
std::int32_t StoragePageCount(std::size_t entries);
// "{0}/{1}" of the page and the count; "0/0" with no pages.
std::string StoragePageLabel(std::int32_t page, std::int32_t total);
// The page after this one, or 1 after the last.
std::int32_t StorageNextPage(std::int32_t page, std::int32_t total);

// The page label and its next-page flag for the page shown; with no pages "0/0",
// no next page and no info area.
void ShowStoragePage(std::int32_t page, std::int32_t total, plat::bind::Property<std::string>& label,
                     plat::bind::Property<bool>& hasNext);
void ShowNoStoragePage(plat::bind::Property<std::string>& label, plat::bind::Property<bool>& hasNext,
                       plat::bind::Property<bool>& showInfo);

template <class Cell>
class StorageGrid {
 public:
  static constexpr int kCells = 29;

  StorageGrid() { ensureCells(); }

  // Makes the 29 cells when the list is empty (new, or cleared).
  void ensureCells() {
    if (List.size() != 0) return;
    for (int i = 0; i < kCells; ++i) List.add(std::make_shared<Cell>());
  }

  plat::bind::ObservableList<Cell> List;

  // None past the 29 cells.
  std::shared_ptr<Cell> cellAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < List.size() ? List.at(static_cast<std::size_t>(index)) : nullptr;
  }
  std::shared_ptr<Cell> selected() const { return List.selectedItem(); }
  int indexOf(const Cell* cell) const { return List.indexOf(cell); }
  const std::shared_ptr<Cell>& last() const { return last_; }
  // Moves the Toggle mark from the cell selected before to this one.
  void last(std::shared_ptr<Cell> cell) {
    if (last_) last_->Toggle(false);
    last_ = std::move(cell);
    if (last_) last_->Toggle(true);
  }
  // The list's selection goes back to the last selected cell.
  void reselectLast() { List.setSelectedItem(last_.get()); }

  // The selected cell when it holds an entry (holds(cell)), which becomes the
  // last selected; an empty one gives the selection back and answers none.
  template <class Holds>
  std::shared_ptr<Cell> takeSelection(Holds holds) {
    std::shared_ptr<Cell> cell = selected();
    if (!cell) return nullptr;
    if (!holds(*cell)) {
      reselectLast();
      return nullptr;
    }
    last(cell);
    return cell;
  }

  // Clears the new mark of every cell showing one, and of the entry it shows
  // (entryOf(cell) gives the entry or none).
  template <class EntryOf>
  void clearNewMarks(EntryOf entryOf) {
    for (std::size_t i = 0; i < List.size(); ++i) {
      const std::shared_ptr<Cell> cell = List.at(i);
      if (!cell->IsNew()) continue;
      cell->IsNew(false);
      if (auto entry = entryOf(*cell)) entry->IsNew = false;
    }
  }

 private:
  std::shared_ptr<Cell> last_;
};

// A grid whose rows are dealt into pages of 29, numbered from 1.
template <class Cell, class Row>
class StorageRowGrid : public StorageGrid<Cell> {
 public:
  using RowPtr = std::shared_ptr<Row>;
  static constexpr int BGridNum = StorageGrid<Cell>::kCells;

  std::map<std::int32_t, std::vector<RowPtr>> pages;
  std::int32_t totalPage = 0;

  // The pages anew: rows 1 to 29 on page 1, 30 to 58 on page 2, and so on.
  void Deal(const std::vector<RowPtr>& rows) {
    pages.clear();
    totalPage = StoragePageCount(rows.size());
    for (std::int32_t page = 1; page <= totalPage; ++page) pages[page];
    for (std::size_t i = 0; i < rows.size(); ++i) pages[static_cast<std::int32_t>(i / BGridNum) + 1].push_back(rows[i]);
  }
  // The rows of the page; none for a page that does not exist.
  const std::vector<RowPtr>& Page(std::int32_t page) const {
    static const std::vector<RowPtr> kNone;
    const auto found = pages.find(page);
    return found != pages.end() ? found->second : kNone;
  }
};
