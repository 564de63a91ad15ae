/*
 * Fills the first-charge pop-up from the goods tables and the store manager's claim state. The
 * view subscribes to two messages while shown: one makes the model refresh its day cells, the
 * other closes the panel when its flag is false. Day cells are built on the first refresh and
 * afterwards updated in place. A claim only sends a request; the cell's state changes when a later
 * refresh reads the store manager again.
 */
#include "commerce/store/POP_FirstCharge_View.h"

#include <algorithm>
#include <utility>

#include "commerce/store/StoreTexts.h"
#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"

namespace {

constexpr const char* kDayNames[] = {"oneday", "twoday", "threeday"};

}  // namespace

FirstChargeAwardItem::FirstChargeAwardItem(const GoodsIcon& icon) {
  registerProperty("GearItemIcon", GearItemIconProperty);
  registerProperty("Num", NumProperty);
  GearItemIconProperty.set(icon.path);
  NumProperty.set(std::to_string(icon.count));
}

FirstChargeItem::FirstChargeItem(std::int32_t day_, std::int32_t sid_, const Goods& row) : day(day_), sid(sid_) {
  registerProperty("Name", NameProperty);
  registerProperty("State", StateProperty);
  registerCollection("GearItemList", GearItemList);
  registerCommand("Receive", [this] { Receive(); });
  Refresh(row);
}

void FirstChargeItem::Refresh(const Goods& row) {
  // The day is a zero-based index into the name keys; a value outside the array leaves the name as
  // it was.
  if (day >= 0 && day < static_cast<std::int32_t>(std::size(kDayNames))) {
    NameProperty.set(plat::ui::Localization::Get(kDayNames[day]));
  }
  const StoreViewManager* store = StoreViewManager::Find();
  std::int32_t state = FirstChargeNormal;
  // A day is due once isFinished is set and its index lies below CanReceiveDay. With CanReceiveDay
  // 2, days 0 and 1 are due and day 2 stays normal. Without a store manager every day stays
  // normal.
  if (store && store->isFinished && day < store->CanReceiveDay) {
    state = FirstChargeReady;
    // Claims are recorded by goods row id, not by day index, and are looked up only for a day that
    // is already due.
    if (std::find(store->receivedDays.begin(), store->receivedDays.end(), sid) != store->receivedDays.end()) {
      state = FirstChargeReceived;
    }
  }
  StateProperty.set(state);
  if (GearItemList.empty()) {
    for (const GoodsIcon& icon : row.InitAwardList()) GearItemList.add(std::make_shared<FirstChargeAwardItem>(icon));
  }
}

void FirstChargeItem::Receive() {
  // Stops a claimed or not yet due day from sending a request, whatever the button shows.
  if (StateProperty.get() != FirstChargeReady) return;
  StoreViewManager::SendGetFirstChargeAward(sid);
}

POP_FirstCharge_Model::POP_FirstCharge_Model(plat::Ref<POP_FirstCharge_View> view_) : view(std::move(view_)) {
  registerCollection("FirstChargeItemList", FirstChargeItemList);
  registerProperty("Tips", TipsProperty);
  registerCommand("ExitPage", [this] {
    if (POP_FirstCharge_View* shown = view.get()) shown->Close();
  });
}

void POP_FirstCharge_Model::Refresh() {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  std::vector<std::shared_ptr<const Goods>> rows;
  for (std::int16_t sid = kFirstDay; sid <= kLastDay; ++sid) {
    // Ids without a row are left out, and with no tables loaded the list stays empty.
    if (auto row = tables ? tables->goodsSample.get(sid) : nullptr) rows.push_back(std::move(row));
  }
  TipsProperty.set(FillLocalized("Firstcharge_02", rows.size()));
  if (FirstChargeItemList.empty()) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The position in the list becomes the day index: with all three rows present, 2001 is day 0
      // and 2003 is day 2.
      FirstChargeItemList.add(std::make_shared<FirstChargeItem>(static_cast<std::int32_t>(i), rows[i]->sid, *rows[i]));
    }
    return;
  }
  // Cells and rows are paired by position, and the loop stops at the shorter of the two, so
  // neither list is read past its end.
  for (std::size_t i = 0; i < rows.size() && i < FirstChargeItemList.size(); ++i) {
    FirstChargeItemList.ptrAt(i)->Refresh(*rows[i]);
  }
}

void POP_FirstCharge_Model::ExitPage(bool stillOn) {
  if (stillOn) return;
  if (POP_FirstCharge_View* shown = view.get()) shown->Close();
}

void POP_FirstCharge_View::Awake() {
  model = std::make_shared<POP_FirstCharge_Model>(plat::Ref<POP_FirstCharge_View>(this));
  initContext(model);
}

void POP_FirstCharge_View::show(const Corvane::UI::UIArgs&) {
  // Dropping earlier subscriptions keeps a repeated show from refreshing twice per message.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Refresh_FirstCharge, Listener<>(this, "first charge refresh", [this] { model->Refresh(); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_FirstCharge_Refresh,
      Listener<bool>(this, "first charge state", [this](bool stillOn) { model->ExitPage(stillOn); })));
  // The cells are filled before the base class shows the panel.
  model->Refresh();
  Corvane::UI::UIInterface::show({});
}

void POP_FirstCharge_View::Close() {
  // Listening ends before the panel is hidden and destroyed, so later messages no longer reach
  // this view.
  subscriptions_.clear();
  hide();
  plat::Destroy(gameObject());
}
