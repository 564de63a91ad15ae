#pragma once
// The left-hand people list that the friends screen's three tabs share: a wrap-around
// list (MultiRowWrapContent under "LeftPanel/ScrollView") whose row k shows entry k at
// list position -k, positions bounded to [-max(n, 1), 0]. Attaching makes 2 * (h / r)
// rows from the row template when the list has none (h the view's height, r the row
// height), refreshing moves the content by a given distance (a removed row: (0, -r))
// and re-fills every row in place. A row whose entry is past the list is unbound and
// deactivated. Main thread only.
#include <functional>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace plat {
class GameObject;
}
namespace plat::ui {
class MultiRowWrapContent;
class ScrollView;
}  // namespace plat::ui

class FriendPeopleList {
 public:
  // Binds the row to entry `index`; -1 unbinds it.
  using BindRow = std::function<void(plat::GameObject& row, int index)>;

  FriendPeopleList() = default;
  FriendPeopleList(plat::Ref<plat::ui::ScrollView> scrollView, plat::Ref<plat::ui::MultiRowWrapContent> list,
                   plat::Ref<plat::GameObject> rowTemplate);

  // unbindFirst: the existing rows, top first, are unbound before the list is sized.
  void Attach(int count, BindRow bind, bool unbindFirst = false);
  void Refresh(int count, plat::Vector2 move);
  void Detach();

  int rowHeight() const;
  int minIndex() const;
  int maxIndex() const;
  plat::ui::MultiRowWrapContent* list() const { return list_.get(); }

 private:
  void InitItem(plat::GameObject& row, int realIndex);
  void unbindRows();

  plat::Ref<plat::ui::ScrollView> scrollView_;
  plat::Ref<plat::ui::MultiRowWrapContent> list_;
  plat::Ref<plat::GameObject> rowTemplate_;
  BindRow bind_;
  int count_ = 0;
};
