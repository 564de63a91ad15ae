#pragma once
// ItemsSourceBinding: shows a list of item contexts (bind/Collection.h) as one row
// object per item, made from the item template under the container (this object unless
// set), in list order. Each row carries its item as its context (DataContext); an item
// that is an ItemContext gets ItemObjectInit with its row. A grid or table on the
// container is repositioned after every change. With selectOnClick a click on a row's
// root object selects its item in the list (SelectItem: the model's selection handlers
// run).
//
// The item template is either a child object of the template (`itemTemplate`, kept
// inactive as the pattern) or a template set from code.
#include <memory>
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
  // Rows named by their position ("0", "1", ...), renamed after every change.
  bool nameByPosition = false;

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
  void destroyRow(std::size_t index);
  void clearRows();
  void reposition();
  void renumber();
  GameObject& containerObject();

  std::shared_ptr<const Template> template_;
  std::unique_ptr<bind::CollectionBinding> binding_;
  std::vector<Ref<GameObject>> rows_;
};

}  // namespace plat::ui
