/*
 * Keeps an ordered list of contexts with one selected position, and tells listeners about each
 * change. Mutators check their arguments, change the items, adjust selected_ so it follows the
 * same item, and then call publish. Publish queues changes, so one made by a listener is delivered
 * after the current one. Hence the list a listener sees may already be ahead of the change it is
 * told about.
 */
#include "platform/bind/Collection.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace plat::bind {
namespace {

bool refuseNull(const std::shared_ptr<Context>& item) {
  if (item) return false;
  plat::log::warning("A list item must not be null; change ignored");
  return true;
}

bool refusePosition(std::size_t index, std::size_t limit) {
  if (index < limit) return false;
  plat::log::warning("List position " + std::to_string(index) + " is outside the list of " +
                     std::to_string(limit) + "; change ignored");
  return true;
}

int asIndex(std::size_t index) { return static_cast<int>(index); }

}  // namespace

std::shared_ptr<Context> CollectionBase::contextAt(std::size_t index) const {
  return index < items_.size() ? items_[index] : nullptr;
}

std::shared_ptr<Context> CollectionBase::selectedContext() const {
  // Relies on selected_ being -1 or a valid position; code that changes items_ must adjust it
  // before publishing.
  return selected_ < 0 ? nullptr : items_[static_cast<std::size_t>(selected_)];
}

// Selecting the position already selected still publishes and runs the selection handlers, unlike
// selectContext. Passing -1 clears the selection.
void CollectionBase::SelectItem(int index) {
  if (index < -1 || index >= asIndex(items_.size())) {
    plat::log::warning("Cannot select position " + std::to_string(index) + " of a list of " +
                       std::to_string(items_.size()));
    return;
  }
  selected_ = index;
  publish({CollectionChange::Kind::Selection, selected_, selectedContext(), nullptr}, true);
}

bool CollectionBase::insertContext(std::size_t index, std::shared_ptr<Context> item) {
  // The limit is one past the size so that an item can be appended.
  if (refuseNull(item) || refusePosition(index, items_.size() + 1)) return false;
  const bool wasEmpty = items_.empty();
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
  // With position 2 selected, inserting at 1 or 2 moves the selection to 3; inserting at 3 leaves
  // it.
  if (selected_ >= asIndex(index)) ++selected_;
  Handle<CollectionBase> self = handle();
  publish({CollectionChange::Kind::Added, asIndex(index), std::move(item), nullptr});
  if (!self) return true;  // a listener destroyed the list
  // Emptiness is checked again because a listener to the Added change may have taken the item out.
  if (wasEmpty && autoSelect_ && !items_.empty()) {
    selected_ = 0;
    publish({CollectionChange::Kind::Selection, 0, selectedContext(), nullptr}, true);
  }
  return true;
}

bool CollectionBase::removeContextAt(std::size_t index) {
  if (refusePosition(index, items_.size())) return false;
  std::shared_ptr<Context> removed = std::move(items_[index]);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  bool lost = selected_ == asIndex(index);
  if (lost) {
    selected_ = -1;
  } else if (selected_ > asIndex(index)) {
    --selected_;
  }
  publish({CollectionChange::Kind::Removed, asIndex(index), std::move(removed), nullptr});
  if (lost) selectionLost();
  return true;
}

bool CollectionBase::replaceContext(std::size_t index, std::shared_ptr<Context> item) {
  if (refuseNull(item) || refusePosition(index, items_.size())) return false;
  std::shared_ptr<Context> previous = std::exchange(items_[index], item);
  // Putting the same object back keeps the selection, though Replaced is still published.
  bool lost = selected_ == asIndex(index) && previous != item;
  if (lost) selected_ = -1;
  publish({CollectionChange::Kind::Replaced, asIndex(index), std::move(item), std::move(previous)});
  if (lost) selectionLost();
  return true;
}

// Here `to` is the position after the move: in A B C D, moving 1 to 3 gives A C D B. If C was
// selected, its position goes from 2 to 1. The change carries the new position first and the old
// one last.
bool CollectionBase::moveContext(std::size_t from, std::size_t to) {
  if (refusePosition(from, items_.size()) || refusePosition(to, items_.size())) return false;
  if (from == to) return true;
  std::shared_ptr<Context> item = items_[from];
  const auto at = [this](std::size_t i) { return items_.begin() + static_cast<std::ptrdiff_t>(i); };
  if (from < to) {
    std::rotate(at(from), at(from + 1), at(to + 1));
  } else {
    std::rotate(at(to), at(from), at(from + 1));
  }
  const int f = asIndex(from), t = asIndex(to);
  if (selected_ == f) {
    selected_ = t;
  } else if (f < t && selected_ > f && selected_ <= t) {
    --selected_;
  } else if (t < f && selected_ >= t && selected_ < f) {
    ++selected_;
  }
  publish({CollectionChange::Kind::Moved, t, std::move(item), nullptr, f});
  return true;
}

bool CollectionBase::moveContextRange(std::size_t from, std::size_t count, std::size_t to) {
  const std::size_t size = items_.size();
  // count is tested first so that size - count cannot wrap below zero. `to` is where the block
  // starts after the move, so it has the same limit as `from`.
  if (count > size || from > size - count || to > size - count) {
    plat::log::warning("List range of " + std::to_string(count) + " from " + std::to_string(from) + " to " +
                       std::to_string(to) + " is outside the list of " + std::to_string(size) + "; change ignored");
    return false;
  }
  // A single item is announced as Moved with its context, not as MovedRange.
  if (count == 1) return moveContext(from, to);
  if (count == 0 || from == to) return true;
  const auto at = [this](std::size_t i) { return items_.begin() + static_cast<std::ptrdiff_t>(i); };
  if (from < to) {
    std::rotate(at(from), at(from + count), at(to + count));
  } else {
    std::rotate(at(to), at(from), at(from + count));
  }
  const int f = asIndex(from), t = asIndex(to), n = asIndex(count);
  if (selected_ >= f && selected_ < f + n) {
    selected_ += t - f;
  } else if (f < t && selected_ >= f + n && selected_ < t + n) {
    // Items the block jumped over shift by its length. In A B C D E, moving 2 items from 0 to 3
    // gives C D E A B, so a selected C goes from 2 to 0.
    selected_ -= n;
  } else if (t < f && selected_ >= t && selected_ < f) {
    selected_ += n;
  }
  publish({CollectionChange::Kind::MovedRange, t, nullptr, nullptr, f, n});
  return true;
}

void CollectionBase::clearContexts() {
  if (items_.empty()) return;
  // The items go after the listeners have heard of it, not while the list is changing.
  std::vector<std::shared_ptr<Context>> removed = std::move(items_);
  items_.clear();
  bool lost = selected_ >= 0;
  selected_ = -1;
  publish({CollectionChange::Kind::Cleared, -1, nullptr, nullptr});
  if (lost) selectionLost();
}

int CollectionBase::indexOfContext(const Context* item) const {
  if (!item) return -1;
  auto it = std::find_if(items_.begin(), items_.end(), [item](const auto& held) { return held.get() == item; });
  return it == items_.end() ? -1 : asIndex(static_cast<std::size_t>(it - items_.begin()));
}

// Null clears the selection. Does not run the selection handlers; only listeners to changes hear
// of it.
void CollectionBase::selectContext(const Context* item) {
  int index = indexOfContext(item);
  if (item && index < 0) {
    plat::log::warning("Cannot select an item that is not in the list");
    return;
  }
  if (index == selected_) return;
  selected_ = index;
  publish({CollectionChange::Kind::Selection, selected_, selectedContext(), nullptr});
}

void CollectionBase::selectionLost() { publish({CollectionChange::Kind::Selection, -1, nullptr, nullptr}); }

void CollectionBase::publish(CollectionChange change, bool runSelectionHandlers) {
  pending_.push_back({std::move(change), runSelectionHandlers});
  // Called from inside a listener: the loop already running further up the stack will deliver the
  // queued change.
  if (delivering_) return;
  Handle<CollectionBase> self = handle();
  delivering_ = true;
  try {
    while (!pending_.empty()) {
      // Taken off the queue before emitting, since listeners may add to the queue or destroy the
      // list that owns it.
      Pending next = std::move(pending_.front());
      pending_.pop_front();
      changed_.emit(next.change);
      if (!self) return;  // a listener destroyed the list
      if (next.runSelectionHandlers) {
        selectionHandlers_.emit();
        if (!self) return;
      }
    }
  } catch (...) {
    // Signals absorb standard exceptions; anything else must not leave the list mute.
    if (self) {
      pending_.clear();
      delivering_ = false;
    }
    throw;
  }
  delivering_ = false;
}

}  // namespace plat::bind
