/*
 * Shows the grow-up fund: its price, whether it is bought, and a row per step with level, coins
 * and state. AddListeners has to run before the manager's answers can reach the model.
 * SetGrowUpTaskInfo then sets the texts and lets RefreshTaskList sort the manager's steps and
 * match the rows to them. Buying takes two stages: Purchase requests the goods, and
 * GetGrowUpTaskGood opens the payment view when they arrive. The view owns the model, which
 * reaches back through a Ref.
 */
#include "commerce/activity/GrowUpAct_view.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/shipyard/screen/ShipEquipCells.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/store/StoreTexts.h"
#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "ui/shell/UITopManager.h"

namespace {

// An empty result keeps unreadable text apart from a real 0: Refresh shows such a level as not
// reached, and RefreshTaskList gives up on the whole list.
std::optional<std::int32_t> strictNumber(const std::string& text) { return plat::text::TryParse<std::int32_t>(text); }

}  // namespace

GrowUpTaskItem::GrowUpTaskItem(const Proto::GrowUpTask& step, bool bought) {
  registerProperty("value", valueProperty);
  registerProperty("Tips", TipsProperty);
  registerProperty("Coin", CoinProperty);
  registerProperty("needValue", needValueProperty);
  registerProperty("ValueColor", ValueColorProperty);
  registerProperty("State", StateProperty);
  registerCommand("ReceiveAward", [this] { ReceiveAward(); });
  Refresh(step, bought);
}

// Also called on existing rows, so it sets every property again. With the command centre at 7 and
// a needed level of "10", the row shows "7/10" in the kNotReached colour. Until the fund is
// bought, kNotBought hides the step's own state.
void GrowUpTaskItem::Refresh(const Proto::GrowUpTask& step, bool bought) {
  const std::optional<std::int32_t> level = strictNumber(step.needvalue());
  const std::int32_t centre = CommandCentreLevel();
  TipsProperty.set(step.tips());
  CoinProperty.set(step.ucoin());
  needValueProperty.set(std::to_string(centre) + "/" + step.needvalue());
  valueProperty.set(level.value_or(0));
  ValueColorProperty.set(level && centre >= *level ? kReached : kNotReached);
  StateProperty.set(bought ? step.state() : kNotBought);
}

void GrowUpTaskItem::ReceiveAward() {
  // The needed level identifies the step in the request. 0 is what Refresh stores for an
  // unreadable level, so nothing is sent for it.
  if (valueProperty.get() != 0) FestivalActivityManager::SendReceiveGrowUpTaskAward(valueProperty.get());
}

GrowUpAct_Model::GrowUpAct_Model(plat::Ref<GrowUpAct_view> view_) : view(std::move(view_)) {
  registerProperty("IsPurchased", IsPurchasedProperty);
  registerProperty("NoPurchased", NoPurchasedProperty);
  registerProperty("Tips", TipsProperty);
  registerProperty("Tips2", Tips2Property);
  registerProperty("Price", PriceProperty);
  registerCollection("TaskList", TaskList);
  registerCommand("Purchase", [this] { Purchase(); });
  registerCommand("Exit", [this] { Exit(); });
}

std::string GrowUpAct_Model::GetPrice(std::int32_t cents) { return StoreViewManager::PriceText(cents); }

// Runs for each fund answer. The two purchase flags are kept opposite, so they must be set
// together.
void GrowUpAct_Model::SetGrowUpTaskInfo(bool bought, const std::string& tips, std::int32_t cents) {
  IsPurchasedProperty.set(bought);
  NoPurchasedProperty.set(!bought);
  TipsProperty.set(tips);
  PriceProperty.set(GetPrice(cents));
  RefreshTaskList(bought);
}

void GrowUpAct_Model::RefreshTaskList(bool bought) {
  // A reference to the manager's own list, so the sorting below reorders it for its other users
  // too.
  auto& steps = FestivalActivityManager::allGrowUpTask;
  // Every level and coin text read first, so a bad one changes nothing.
  struct Keyed {
    std::int32_t level;
    std::size_t at;
  };
  std::vector<Keyed> keys;
  keys.reserve(steps.size());
  // 64 bits wide, because the 32-bit coin amounts could overflow when added up.
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto level = strictNumber(steps[i].needvalue());
    const auto coins = strictNumber(steps[i].ucoin());
    if (!level || !coins) {
      plat::log::warning("grow-up fund: step " + std::to_string(i) + " has a level \"" + steps[i].needvalue() +
                         "\" or coins \"" + steps[i].ucoin() + "\" that is no number; the steps are left as they were");
      return;
    }
    keys.push_back({*level, i});
    sum += *coins;
  }
  // Sorts small keys instead of whole steps. Stable, so steps of equal level keep their order:
  // levels 10, 5, 10 give positions 1, 0, 2.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) { return a.level < b.level; });
  std::vector<Proto::GrowUpTask> sorted;
  sorted.reserve(steps.size());
  // Each position occurs once in keys, so no step is moved from twice.
  for (const Keyed& k : keys) sorted.push_back(std::move(steps[k.at]));
  steps = std::move(sorted);

  // Existing rows are refreshed in place and new ones added only past the end. Going from 3 rows
  // to 5 steps reuses 3 and adds 2; surplus rows are dropped from the back afterwards.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i < TaskList.size()) {
      TaskList.ptrAt(i)->Refresh(steps[i], bought);
    } else {
      TaskList.add(std::make_shared<GrowUpTaskItem>(steps[i], bought));
    }
  }
  Tips2Property.set(FillLocalized("Rebatetotal", sum));
  while (TaskList.size() > steps.size()) TaskList.removeAt(TaskList.size() - 1);
}

void GrowUpAct_Model::GetGrowUpTaskGood(const std::shared_ptr<Goods>& goods) {
  // The any holds a std::shared_ptr<Goods>, and the pay view must cast to exactly that type to get
  // it out.
  Corvane::UI::UITopManager::PopPayView(std::any(goods));
}

void GrowUpAct_Model::Purchase() { FestivalActivityManager::SendGetGrowUpTaskGood(); }

void GrowUpAct_Model::Exit() {
  FestivalActivityManager::SendGetGrowUpTaskInfo(0);
  // The view may already be gone, in which case only the request is sent.
  if (GrowUpAct_view* shown = view.get()) shown->back();
}

void GrowUpAct_Model::AddListeners() {
  // Dropping the old subscriptions first keeps a repeated show from handling each event twice.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_GetGrowUpTaskInfo,
      Listener<bool, std::string, std::int32_t>(this, "SetGrowUpTaskInfo",
                                                [this](bool bought, const std::string& tips, std::int32_t cents) {
                                                  SetGrowUpTaskInfo(bought, tips, cents);
                                                })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_GetGrowUpTaskGood,
      Listener<std::shared_ptr<Goods>>(this, "GetGrowUpTaskGood",
                                       [this](const std::shared_ptr<Goods>& goods) { GetGrowUpTaskGood(goods); })));
}

void GrowUpAct_view::Awake() {
  // The model is built here and not in a constructor, so show and back check for it in case Awake
  // has not run.
  model = std::make_shared<GrowUpAct_Model>(plat::Ref<GrowUpAct_view>(this));
  initContext(model);
}

void GrowUpAct_view::show(const Corvane::UI::UIArgs& args) {
  if (model) model->AddListeners();
  Corvane::UI::UIInterface::show(args);
}

void GrowUpAct_view::back() {
  // Detached before the panel is destroyed, so no later event reaches the model even if something
  // else still holds it.
  if (model) model->RemoveListeners();
  plat::Destroy(gameObject());
}
