#pragma once
// Observable lists of item contexts, with a selection.
//
// Widgets follow a list through onChanged; a model reacts to the player's picks
// through onSelectionChanged. Selection rules:
// - SelectItem(index) selects and runs the selection handlers every time, also
//   when that item was selected already; -1 clears the selection (handlers run).
// - setSelectedItem selects without running the handlers.
// - Inserting, removing or moving items keeps the selected item selected (a moved
//   item too); removing or replacing the selected item, or clearing the list, leaves none.
// - moveRange puts several neighbouring items elsewhere in one change (MovedRange), as
//   the same moves of one item at a time would leave the list.
// - Whenever the selected item changes, and on every SelectItem, the change
//   listeners get a Selection change.
// - With autoSelect on, an item added to an empty list is selected as by
//   SelectItem (the handlers run) once its Added change went out.
// A change made by a listener or handler while a change is being delivered is
// delivered after it, to everyone, in the order the changes were made.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/bind/Context.h"
#include "platform/bind/Lifeline.h"
#include "platform/bind/SampleItem.h"
#include "platform/bind/Signal.h"

namespace plat::bind {

struct CollectionChange {
  enum class Kind { Added, Removed, Replaced, Cleared, Selection, Moved, MovedRange };
  Kind kind = Kind::Added;
  // The position concerned; for Selection the selected index (-1 for none).
  int index = -1;
  // Added, Replaced: the new item; Removed: the item taken out; Selection: the
  // selected item or null.
  std::shared_ptr<Context> item;
  // Replaced: the item that was there.
  std::shared_ptr<Context> previous;
  // Moved: the position the item left (index is where it went; item is the item).
  // MovedRange: the position the first of `count` neighbouring items left (index is
  // where it stands now, the others behind it in their order; item is null).
  int from = -1;
  int count = 1;
};

// The untyped face of a list, for bindings.
class CollectionBase {
 public:
  virtual ~CollectionBase() = default;
  CollectionBase(const CollectionBase&) = delete;
  CollectionBase& operator=(const CollectionBase&) = delete;

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  // Null outside the list.
  std::shared_ptr<Context> contextAt(std::size_t index) const;
  // The same without taking a share: valid until the list next changes.
  Context* contextPtrAt(std::size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }

  // -1 when nothing is selected.
  int selectedIndex() const { return selected_; }
  std::shared_ptr<Context> selectedContext() const;
  // An index other than -1 outside the list logs a warning and changes nothing.
  void SelectItem(int index);
  // Off by default.
  bool autoSelect() const { return autoSelect_; }
  void setAutoSelect(bool on) { autoSelect_ = on; }

  [[nodiscard]] Subscription onChanged(std::function<void(const CollectionChange&)> listener) {
    return changed_.connect(std::move(listener));
  }
  // Read the selection from the list inside the handler.
  [[nodiscard]] Subscription onSelectionChanged(std::function<void()> handler) {
    return selectionHandlers_.connect(std::move(handler));
  }

  Handle<CollectionBase> handle() const { return lifeline_.handle(); }

  // A new item of the list's item type, outside the list, as bind/SampleItem.h makes it
  // (MakeSample, MakeBlankSample); null when it cannot be made (its constructors need
  // arguments, or the list holds any context and its owner did not say how an item is
  // made). For checks that compare an item's members with the item template of an empty
  // list.
  virtual std::shared_ptr<Context> MakeSampleItem() const { return nullptr; }
  virtual std::shared_ptr<Context> MakeBlankSampleItem() const { return nullptr; }

 protected:
  CollectionBase() : lifeline_(this) {}
  void retire() { lifeline_.end(); }

  // Null items are refused with a warning; so are positions outside the list.
  bool insertContext(std::size_t index, std::shared_ptr<Context> item);
  bool removeContextAt(std::size_t index);
  bool replaceContext(std::size_t index, std::shared_ptr<Context> item);
  bool moveContext(std::size_t from, std::size_t to);
  bool moveContextRange(std::size_t from, std::size_t count, std::size_t to);
  void clearContexts();
  int indexOfContext(const Context* item) const;
  // Null clears; an item not in the list logs a warning and changes nothing.
  void selectContext(const Context* item);

 private:
  struct Pending {
    CollectionChange change;
    bool runSelectionHandlers = false;
  };

  void publish(CollectionChange change, bool runSelectionHandlers = false);
  // After the selected item was taken away by a change.
  void selectionLost();

  std::vector<std::shared_ptr<Context>> items_;
  int selected_ = -1;
  bool autoSelect_ = false;
  Signal<const CollectionChange&> changed_;
  Signal<> selectionHandlers_;
  std::deque<Pending> pending_;
  bool delivering_ = false;
  Lifeline<CollectionBase> lifeline_;
};

template <class Item>
class ObservableList final : public CollectionBase {
 public:
  using ItemPtr = std::shared_ptr<Item>;

  ObservableList() = default;
  ~ObservableList() override {
    // Here rather than on the class, so that a context may hold a list of its own kind.
    static_assert(std::is_base_of_v<Context, Item>, "list items are contexts");
    retire();
  }

  // Null outside the list.
  ItemPtr at(std::size_t index) const { return std::static_pointer_cast<Item>(contextAt(index)); }
  // Null outside the list; valid until the list next changes (for walks that change no rows' places).
  Item* ptrAt(std::size_t index) const { return static_cast<Item*>(contextPtrAt(index)); }
  // A copy, safe to walk while the list changes.
  std::vector<ItemPtr> items() const {
    std::vector<ItemPtr> copy;
    copy.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) copy.push_back(at(i));
    return copy;
  }
  // -1 when absent.
  int indexOf(const Item* item) const { return indexOfContext(item); }

  void add(ItemPtr item) { insertContext(size(), std::move(item)); }
  bool insert(std::size_t index, ItemPtr item) { return insertContext(index, std::move(item)); }
  bool removeAt(std::size_t index) { return removeContextAt(index); }
  // False when the item is not in the list.
  bool remove(const Item* item) {
    int index = indexOfContext(item);
    return index >= 0 && removeContextAt(static_cast<std::size_t>(index));
  }
  bool replace(std::size_t index, ItemPtr item) { return replaceContext(index, std::move(item)); }
  // The item at `from` taken out and put back at `to` (a position in the list as it is
  // then); the same item, so whoever shows it keeps showing it. Positions outside the
  // list are refused with a warning.
  bool move(std::size_t from, std::size_t to) { return moveContext(from, to); }
  // The `count` items from `from` on taken out together and put back, in their order,
  // from `to` on (a position in the list as it is then): one MovedRange change (a single
  // item gives a Moved change). Ranges outside the list are refused with a warning.
  bool moveRange(std::size_t from, std::size_t count, std::size_t to) { return moveContextRange(from, count, to); }
  void clear() { clearContexts(); }

  ItemPtr selectedItem() const { return std::static_pointer_cast<Item>(selectedContext()); }
  void setSelectedItem(const Item* item) { selectContext(item); }

  std::shared_ptr<Context> MakeSampleItem() const override {
    if constexpr (std::is_same_v<Item, Context>) {
      return nullptr;
    } else {
      return MakeSample<Item>();
    }
  }
  std::shared_ptr<Context> MakeBlankSampleItem() const override {
    if constexpr (std::is_same_v<Item, Context>) {
      return blankItems_ ? blankItems_() : nullptr;
    } else {
      return MakeBlankSample<Item>();
    }
  }
  // A list of any context: how its owner makes an item of it from an empty reply, for
  // MakeBlankSampleItem, which makes none without it.
  void setBlankItems(std::function<std::shared_ptr<Context>()> make)
    requires std::is_same_v<Item, Context>
  {
    blankItems_ = std::move(make);
  }

 private:
  struct None {};
  [[no_unique_address]] std::conditional_t<std::is_same_v<Item, Context>, std::function<std::shared_ptr<Context>()>,
                                           None> blankItems_;
};

}  // namespace plat::bind
