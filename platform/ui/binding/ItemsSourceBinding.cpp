/*
 * Keeps row objects in rows_ in the order of the bound list. Bind hands the path to a
 * CollectionBinding, which calls reset for a whole list and changed for a single change. makeRow
 * tries a kept row first, then the template set from code, then the pattern object, and gives the
 * row its item as context. dropRow hides a row for reuse or destroys it, while moveRows reorders
 * rows without remaking them. A click goes from ItemRow through RowClicked to the list's
 * selection.
 */
#include "platform/ui/binding/ItemsSourceBinding.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Table.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/ItemContext.h"
#include "platform/ui/template/Template.h"

namespace plat::ui {

namespace {

// Put on every row's root: tells the list about clicks.
class ItemRow : public Behaviour, public UiEventHandler {
 public:
  // A Ref, so a row that outlives its list finds null here and ignores the click.
  Ref<ItemsSourceBinding> list;
  void OnUiClick() override {
    if (ItemsSourceBinding* owner = list.get()) owner->RowClicked(gameObject());
  }
};

}  // namespace

// binding_, rows_ and kept_ start empty: a copy makes its own rows once it is bound and does not
// share the source's.
ItemsSourceBinding::ItemsSourceBinding(const ItemsSourceBinding& other)
    : BindingComponent(other),
      itemTemplate(other.itemTemplate),
      container(other.container),
      selectOnClick(other.selectOnClick),
      selectCommand(other.selectCommand),
      nameByPosition(other.nameByPosition),
      template_(other.template_) {}

void ItemsSourceBinding::SetItemTemplate(std::shared_ptr<const Template> pattern) { template_ = std::move(pattern); }

std::vector<GameObject*> ItemsSourceBinding::rows() const {
  std::vector<GameObject*> list;
  list.reserve(rows_.size());
  // Null entries stay in, so a position here matches the position in rows_.
  for (const Ref<GameObject>& row : rows_) list.push_back(row.get());
  return list;
}

GameObject* ItemsSourceBinding::row(std::size_t index) const { return index < rows_.size() ? rows_[index].get() : nullptr; }

bind::CollectionBase* ItemsSourceBinding::collection() const { return binding_ ? binding_->collection() : nullptr; }

void ItemsSourceBinding::Awake() {
  // The pattern row never shows itself.
  if (GameObject* pattern = itemTemplate.get()) pattern->SetActive(false);
  // The base wakes after the pattern is hidden, so rows are cloned from an inactive object and can
  // be given their context before they show.
  BindingComponent::Awake();
}

// The copy constructor takes these two references over unchanged, so they may still name the
// source's objects. template_ is a shared pattern and needs no remapping.
void ItemsSourceBinding::RemapReferences(const CloneMap& map) {
  map.Remap(itemTemplate);
  map.Remap(container);
}

GameObject& ItemsSourceBinding::containerObject() {
  GameObject* target = container.get();
  return target ? *target : gameObject();
}

void ItemsSourceBinding::Bind(bind::Context& context, std::string_view cleanPath) {
  binding_ = std::make_unique<bind::CollectionBinding>(
      &context, cleanPath, [this](bind::CollectionBase* list) { reset(list); },
      [this](const bind::CollectionChange& change) { changed(change); });
}

void ItemsSourceBinding::Release() {
  binding_.reset();
  // Follows the release of the binding, so the rows go after the source that feeds them.
  clearRows();
}

void ItemsSourceBinding::reset(bind::CollectionBase* list) {
  // Destroys the kept rows too; a null list therefore leaves nothing behind.
  clearRows();
  if (list) {
    for (std::size_t i = 0; i < list->size(); ++i) makeRow(list->contextAt(i), i);
  }
  renumber();
  reposition();
}

void ItemsSourceBinding::changed(const bind::CollectionChange& change) {
  using Kind = bind::CollectionChange::Kind;
  const auto index = static_cast<std::size_t>(change.index < 0 ? 0 : change.index);
  switch (change.kind) {
    case Kind::Added:
      makeRow(change.item, index);
      break;
    case Kind::Removed:
      dropRow(index, change.item.get());
      break;
    case Kind::Replaced:
      // With reuseRows on, the row dropped here is usually the one makeRow takes straight back,
      // since reuseRow starts with the row kept last.
      dropRow(index, change.previous.get());
      makeRow(change.item, index);
      break;
    case Kind::Cleared:
      clearRows();
      break;
    case Kind::Moved:
    case Kind::MovedRange:
      // A single item is a range of one: its row goes behind the container's last child.
      moveRows(static_cast<std::size_t>(change.from < 0 ? 0 : change.from),
               change.kind == Kind::Moved ? 1 : static_cast<std::size_t>(change.count < 0 ? 0 : change.count), index);
      break;
    case Kind::Selection:
      // A selection changes no row, so naming and layout are skipped.
      return;
  }
  renumber();
  reposition();
}

void ItemsSourceBinding::renumber() {
  if (!nameByPosition) return;
  // Goes through all rows because one insertion shifts the rest: after adding at 0, the old "0"
  // and "1" become "1" and "2".
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (GameObject* row = rows_[i].get()) row->setName(std::to_string(i));
  }
}

GameObject* ItemsSourceBinding::makeRow(const std::shared_ptr<bind::Context>& item, std::size_t index) {
  if (!item) return nullptr;
  GameObject& parent = containerObject();
  // The row gets its context before it wakes, so its bindings never look the
  // item's paths up in the list's own context.
  const auto giveContext = [&item](GameObject& row) {
    DataContext* holder = row.GetComponentIfAny<DataContext>();
    if (!holder) holder = &row.AddComponent<DataContext>();
    holder->SetContext(item);
  };
  GameObject* made = reuseRow(item);
  if (!made && template_) {
    made = &template_->Instantiate(engine(), &parent, giveContext);
  } else if (!made) {
    GameObject* pattern = itemTemplate.get();
    if (!pattern) {
      log::warning(fmt::format("ItemsSourceBinding '{}' on '{}': no item template; row not shown", path,
                               gameObject().name()));
      return nullptr;
    }
    made = &engine().Instantiate(*pattern, &parent);
    made->setName(pattern->name());
    giveContext(*made);
    // Activated last, when the context is in place.
    made->SetActive(true);
  }
  // A position past the end appends; without the limit the insert iterator would be out of range.
  if (index > rows_.size()) index = rows_.size();
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), Ref<GameObject>(made));
  // A reused row may still have its ItemRow, and a second one would report each click twice.
  if (selectOnClick && !made->GetComponentIfAny<ItemRow>()) made->AddComponent<ItemRow>().list = Ref<ItemsSourceBinding>(this);
  if (nameByPosition) made->setName(std::to_string(index));
  // Runs once the row is in rows_, has its context and, with nameByPosition, its name, so the item
  // may rely on all three.
  if (auto* itemContext = dynamic_cast<ItemContext*>(item.get())) itemContext->ItemObjectInit(*made);
  return made;
}

GameObject* ItemsSourceBinding::reuseRow(const std::shared_ptr<bind::Context>& item) {
  GameObject& parent = containerObject();
  while (!kept_.empty()) {
    GameObject* row = kept_.back().get();
    // Popped before the checks, so an unfit row is forgotten and the loop is sure to end.
    kept_.pop_back();
    // Someone else may have destroyed or moved it meanwhile.
    if (!row || row->destroying() || row->parent() != &parent) continue;
    DataContext* holder = row->GetComponentIfAny<DataContext>();
    if (!holder) continue;
    // Behind the other children, where a new row is made.
    row->SetSiblingIndex(parent.childCount() - 1);
    // Set while the row is still hidden, so it does not reappear showing its former item.
    holder->SetContext(item);
    row->SetActive(true);
    return row;
  }
  return nullptr;
}

void ItemsSourceBinding::dropRow(std::size_t index, bind::Context* item) {
  if (index >= rows_.size()) return;
  GameObject* row = rows_[index].get();
  // The entry goes even when its object is already gone; otherwise later positions would no longer
  // match the list.
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  if (!row || row->destroying()) return;
  if (reuseRows && kept_.size() < kKeptRows && row->parent() == &containerObject()) {
    // The item that left must not reach the row once it shows another item.
    if (auto* itemContext = dynamic_cast<ItemContext*>(item); itemContext && itemContext->itemObject.get() == row) {
      itemContext->itemObject = Ref<GameObject>();
    }
    row->SetActive(false);
    kept_.emplace_back(row);
    return;
  }
  engine().Destroy(*row);
}

GameObject* ItemsSourceBinding::childRow(std::size_t index) {
  // No range check here: index must be below rows_.size(), which moveRows ensures before it calls.
  GameObject* row = rows_[index].get();
  return row && !row->destroying() && row->parent() == &containerObject() ? row : nullptr;
}

void ItemsSourceBinding::moveRows(std::size_t from, std::size_t count, std::size_t to) {
  // count is compared first because the sizes are unsigned: rows_.size() - count would wrap round
  // if count were larger.
  if (count == 0 || count > rows_.size() || from > rows_.size() - count || to > rows_.size() - count) return;
  const auto at = [this](std::size_t i) { return rows_.begin() + static_cast<std::ptrdiff_t>(i); };
  if (from < to) {
    // `to` is where the range starts after the move. For A B C D E with from 0, count 2 and to 3
    // this gives C D E A B; the other branch with from 3 and to 0 gives D E A B C.
    std::rotate(at(from), at(from + count), at(to + count));
  } else {
    std::rotate(at(to), at(from), at(from + count));
  }
  // Behind the other children, the range's last row first, so its first row ends last
  // (where moving the items one at a time, the last first, to the list's front puts
  // them). Rows that stand so already stay where they are.
  GameObject& parent = containerObject();
  std::size_t place = parent.childCount();
  bool inPlace = true;
  // Compares the range's first row with the last child, its second with the one before, and so on;
  // rows that are gone or stand elsewhere are passed over.
  for (std::size_t i = to; i < to + count && inPlace; ++i) {
    if (GameObject* row = childRow(i)) inPlace = place > 0 && parent.GetChild(--place) == row;
  }
  if (inPlace) return;
  for (std::size_t i = to + count; i-- > to;) {
    if (GameObject* row = childRow(i)) row->SetSiblingIndex(parent.childCount() - 1);
  }
}

void ItemsSourceBinding::clearRows() {
  for (const std::vector<Ref<GameObject>>* list : {&rows_, &kept_}) {
    for (const Ref<GameObject>& row : *list) {
      // Rows already being destroyed are left out, so none is destroyed twice.
      if (GameObject* alive = row.get(); alive && !alive->destroying()) engine().Destroy(*alive);
    }
  }
  rows_.clear();
  kept_.clear();
}

void ItemsSourceBinding::reposition() {
  GameObject& parent = containerObject();
  // Destroyed rows still sit among the children until the end of the phase: lay out
  // the grid on the next frame, when they are gone.
  if (Grid* grid = parent.GetComponentIfAny<Grid>()) grid->repositionNow = true;
  if (Table* table = parent.GetComponentIfAny<Table>()) table->repositionNow = true;
}

void ItemsSourceBinding::RowClicked(GameObject& clicked) {
  bind::CollectionBase* list = collection();
  if (!list) return;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].get() == &clicked) {
      list->SelectItem(static_cast<int>(i));
      // boundContext is read after SelectItem, whose handlers may have changed the binding. The
      // return that follows keeps the loop off rows_, which they may have changed as well.
      if (bind::Context* context = boundContext(); context && !selectCommand.empty()) context->Invoke(selectCommand);
      return;
    }
  }
}

}  // namespace plat::ui
