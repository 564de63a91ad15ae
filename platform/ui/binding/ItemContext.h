#pragma once
// ItemContext: the base of list items that are shown by a list binding
// (ItemsSourceBinding). The list calls ItemObjectInit once the item's widget object
// exists and carries the item as its context; overrides call the base first.
#include "platform/bind/Context.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace plat::ui {

class ItemContext : public bind::Context {
 public:
  // The widget object showing the item; reads null once that object is gone.
  Ref<GameObject> itemObject;

  virtual void ItemObjectInit(GameObject& object) { itemObject = Ref<GameObject>(object); }
};

}  // namespace plat::ui
