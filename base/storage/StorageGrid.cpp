/*
 * Page arithmetic and label updates for the warehouse tabs, which pass in the page, the count and
 * their own properties; nothing here keeps state.
 */
#include "base/storage/StorageGrid.h"

#include "platform/text/Format.h"

std::int32_t StoragePageCount(std::size_t entries) {
  // Adding 28 first rounds up: 29 entries give 57 / 29 = 1, 30 give 58 / 29 = 2, none give 0.
  return static_cast<std::int32_t>((entries + 28) / 29);
}

std::string StoragePageLabel(std::int32_t page, std::int32_t total) {
  return total > 0 ? plat::text::Format("{0}/{1}", page, total) : std::string("0/0");
}

std::int32_t StorageNextPage(std::int32_t page, std::int32_t total) { return page >= total ? 1 : page + 1; }

void ShowStoragePage(std::int32_t page, std::int32_t total, plat::bind::Property<std::string>& label,
                     plat::bind::Property<bool>& hasNext) {
  label.set(StoragePageLabel(page, total));
  hasNext.set(total > 1);
}

void ShowNoStoragePage(plat::bind::Property<std::string>& label, plat::bind::Property<bool>& hasNext,
                       plat::bind::Property<bool>& showInfo) {
  label.set("0/0");
  hasNext.set(false);
  showInfo.set(false);
}
