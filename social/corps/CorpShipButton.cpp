/*
 * Shows one queue slot and passes a delete press to the callback with the slot number; with an
 * empty callback the press does nothing.
 */
#include "social/corps/CorpShipButton.h"

#include <utility>

CorpShipButton::CorpShipButton(std::int32_t slot, std::function<void(std::int32_t)> onDelete)
    : slot_(slot), onDelete_(std::move(onDelete)) {
  IndexProperty.set(std::to_string(slot));
  registerProperty("Icon", IconProperty);
  registerProperty("Index", IndexProperty);
  registerProperty("CanDelete", CanDeleteProperty);
  registerCommand("Delete", [this] { Delete(); });
}

void CorpShipButton::Delete() {
  if (onDelete_) onDelete_(slot_);
}
