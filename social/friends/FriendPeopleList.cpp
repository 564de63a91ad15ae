#include "social/friends/FriendPeopleList.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutChildren.h"
#include "platform/ui/MultiRowWrapContent.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

FriendPeopleList::FriendPeopleList(plat::Ref<plat::ui::ScrollView> scrollView,
                                   plat::Ref<plat::ui::MultiRowWrapContent> list, plat::Ref<plat::GameObject> rowTemplate)
    : scrollView_(std::move(scrollView)), list_(std::move(list)), rowTemplate_(std::move(rowTemplate)) {}

int FriendPeopleList::rowHeight() const {
  const plat::ui::MultiRowWrapContent* list = list_.get();
  return list ? list->itemSize : 0;
}

int FriendPeopleList::minIndex() const { return list_ ? list_->minIndex : 0; }
int FriendPeopleList::maxIndex() const { return list_ ? list_->maxIndex : 0; }

void FriendPeopleList::InitItem(plat::GameObject& row, int realIndex) {
  const int d = std::abs(realIndex);
  if (d < count_) {
    // Bound first: an inactive row's bindings wake against their record.
    if (bind_) bind_(row, d);
    row.SetActive(true);
    return;
  }
  if (bind_) bind_(row, -1);
  row.SetActive(false);
}

void FriendPeopleList::unbindRows() {
  plat::ui::MultiRowWrapContent* list = list_.get();
  if (!list || !bind_) return;
  std::vector<plat::Transform*> rows = plat::ui::LayoutChildren(list->gameObject(), false);
  std::stable_sort(rows.begin(), rows.end(),
                   [](plat::Transform* a, plat::Transform* b) { return a->localPosition().y > b->localPosition().y; });
  for (plat::Transform* row : rows) bind_(row->gameObject(), -1);
}

void FriendPeopleList::Attach(int count, BindRow bind, bool unbindFirst) {
  plat::ui::MultiRowWrapContent* list = list_.get();
  plat::ui::ScrollView* view = scrollView_.get();
  if (!list || !view) return;
  bind_ = std::move(bind);
  count_ = std::max(count, 0);
  list->onInitializeItem = [this](plat::GameObject& row, int, int realIndex) { InitItem(row, realIndex); };
  view->ResetPosition();
  if (unbindFirst) unbindRows();
  plat::GameObject& holder = list->gameObject();
  const plat::ui::Panel* panel = view->panel();
  if (holder.childCount() == 0 && panel && rowTemplate_ && list->itemSize > 0) {
    const int h = static_cast<int>(panel->baseClipRegion.w);
    const int rows = 2 * (h / list->itemSize);
    for (int i = 0; i < rows; ++i) {
      plat::GameObject& row = plat::Engine::current().Instantiate(*rowTemplate_, &holder);
      // Unbound before it shows, so that its bindings never wake against the panel's model.
      bind_(row, -1);
      row.SetActive(true);
    }
  }
  list->minIndex = -std::max(count_, 1);
  list->maxIndex = 0;
  list->setEnabled(true);
  list->SortBasedOnScrollMovement();
  list->WrapContent();
}

void FriendPeopleList::Refresh(int count, plat::Vector2 move) {
  plat::ui::MultiRowWrapContent* list = list_.get();
  plat::ui::ScrollView* view = scrollView_.get();
  if (!list || !view) return;
  count_ = std::max(count, 0);
  list->minIndex = -std::max(1, count_);
  view->DisableSpring();
  view->RestrictWithinBounds(true);
  if (move.x != 0.0f || move.y != 0.0f) view->MoveRelative({move.x, move.y, 0.0f});
  unbindRows();
  list->UpdateItemsInPlace();
  view->RestrictWithinBounds(true);
  if (auto* widget = list->gameObject().GetComponent<plat::ui::Widget>()) widget->UpdateAnchors();
}

void FriendPeopleList::Detach() {
  plat::ui::MultiRowWrapContent* list = list_.get();
  if (list) {
    list->onInitializeItem = std::function<void(plat::GameObject&, int, int)>();
    list->setEnabled(false);
  }
  bind_ = {};
  if (plat::ui::ScrollView* view = scrollView_.get()) {
    view->DisableSpring();
    view->ResetPosition();
  }
}
