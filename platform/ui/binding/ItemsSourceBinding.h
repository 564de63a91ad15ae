#pragma once
// ItemsSourceBinding: shows a list of item contexts (bind/Collection.h) as one row
// object per item, made from the item template under the container (this object unless
// set), in list order. Each row carries its item as its context (DataContext); an item
// that is an ItemContext gets ItemObjectInit with its row. A grid or table on the
// container is repositioned after every change. With selectOnClick a click on a row's
// root object selects its item in the list (SelectItem: the model's selection handlers
// run); `selectCommand`, when set, names a command of the list's own context run after
// each such selection (a panel that takes the selected row by a command).
//
// The item template is either a child object of the template (`itemTemplate`, kept
// inactive as the pattern) or a template set from code.
//
// With reuseRows a row whose item leaves the list is not destroyed: it is hidden
// (SetActive(false)) and kept among the container's children, at most kKeptRows of
// them, and the next item added takes it: the row moves behind the container's last
// child as a new row would be made there, gets the item as its context (its bindings
// resolve anew), ItemObjectInit, and shows again. The item that left keeps no link to
// the row (its itemObject is cleared). A list that empties, or a new list, destroys
// the kept rows with the others.
//
// A moved item keeps its row (no new context, no ItemObjectInit, shown throughout): the
// row takes the item's new place among the rows and, as a row made for it would, goes
// behind the container's last child. Items moved together (a range) keep theirs the
// same way in one step: the rows take their new places and go behind the container's
// last child, the range's last row first, so its first row ends last (as moving the
// items one at a time, the range's last first, to the front of the list would leave
// them); rows already standing so are not touched.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bind/Binding.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/BindingComponent.h"

namespace plat::ui {

class Template;

class ItemsSourceBinding : public BindingComponent {
 public:
  Ref<GameObject> itemTemplate;
  Ref<GameObject> container;
  bool selectOnClick = true;
  std::string selectCommand;
  // Rows named by their position ("0", "1", ...), renamed after every change.
  bool nameByPosition = false;
  bool reuseRows = false;
  static constexpr std::size_t kKeptRows = 4;

  ItemsSourceBinding() = default;
  ItemsSourceBinding(const ItemsSourceBinding& other);

  void SetItemTemplate(std::shared_ptr<const Template> itemTemplate);
  // The rows in list order (null entries for rows destroyed by someone else).
  std::vector<GameObject*> rows() const;
  GameObject* row(std::size_t index) const;
  // The list shown, or null.
  bind::CollectionBase* collection() const;

  void Awake() override;
  void RemapReferences(const CloneMap& map) override;

  // Called by a row when it is clicked.
  void RowClicked(GameObject& row);

 protected:
  void Bind(bind::Context& context, std::string_view cleanPath) override;
  void Release() override;

 private:
  void reset(bind::CollectionBase* collection);
  void changed(const bind::CollectionChange& change);
  GameObject* makeRow(const std::shared_ptr<bind::Context>& item, std::size_t index);
  // A kept row shown again for the item, or null when none is kept.
  GameObject* reuseRow(const std::shared_ptr<bind::Context>& item);
  // Takes the row at index out: kept for reuse or destroyed. `item` is the item it showed.
  void dropRow(std::size_t index, bind::Context* item);
  void moveRows(std::size_t from, std::size_t count, std::size_t to);
  // The row at the position while it stands among the container's children, else null.
  GameObject* childRow(std::size_t index);
  void clearRows();
  void reposition();
  void renumber();
  GameObject& containerObject();

  std::shared_ptr<const Template> template_;
  std::unique_ptr<bind::CollectionBinding> binding_;
  std::vector<Ref<GameObject>> rows_;
  // Hidden rows waiting for an item (reuseRows).
  std::vector<Ref<GameObject>> kept_;
};

}  // namespace plat::ui
