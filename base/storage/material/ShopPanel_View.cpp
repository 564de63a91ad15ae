/*
 * Runs the shop that sells materials for military points. A level tab lists the goods of one
 * quality, a chosen cell fills price and info, and Buy checks the purchase and sends it. Selection
 * runs from SelectMaterialLevel through RefreshShopList to OnSelectShopMaterial, with shopIndex
 * and lastShopMaterialSelected holding the current tab and cell. The view's show subscribes to the
 * events, prepares the tabs, opens the requested level and starts two routines: one ticks the
 * refresh countdown, the other repeats Add and Reduce while a finger stays on them.
 */
#include "base/storage/material/ShopPanel_View.h"

#include <algorithm>
#include <utility>

#include "base/items/EquipStorageManager.h"
#include "base/turrets/tabs/UnitTab_Model.h"
#include "core/EGameEvent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

constexpr const char* kQuickExchange = "QuickExchange";
constexpr const char* kRefreshTime = "RefreshTime";

struct LevelRow {
  const char* name;
  std::int32_t level;
};
// A row's position is both the tab index and the quality less 1, so Purple at index 2 lists
// materials of quality 3. The number is the honor level that unlocks the tab. Moving a row
// therefore changes which goods it lists.
constexpr LevelRow kLevels[] = {{"White", 1}, {"Blue", 5}, {"Purple", 9}, {"Orange", 13}};

std::int32_t integral() { return Player::player ? Player::player->MilitaryIntegral() : 0; }
std::int32_t honorLevel() { return Player::player ? Player::player->HonorLevel() : 0; }

// The player's entry of the goods' material (added with count 0 when not held).
std::shared_ptr<Props> materialOf(const MilitaryGoods& goods) {
  EquipStorageManager* storage = EquipStorageManager::Find();
  return storage ? storage->GoodsMaterial(goods.sid) : nullptr;
}

std::string localizedName(const Props& prop) {
  return prop.name.empty() ? std::string("NORMAL ") : plat::ui::Localization::Get(prop.name);
}

}  // namespace

MaterialLevel::MaterialLevel(const std::string& name, std::int32_t level) {
  registerProperty("Name", NameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("Locked", LockedProperty);
  registerProperty("BeSelected", BeSelectedProperty);
  NameProperty.set(name);
  LevelProperty.set(level);
}

ShopPanel_Model::ShopPanel_Model(plat::Ref<ShopPanel_View> view) : m_view(std::move(view)) {
  registerCollection("MaterialLevelList", MaterialLevelList);
  registerCollection("ShopList", ShopList);
  registerProperty("Price", PriceProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Describe", DescribeProperty);
  registerProperty("CanBuy", CanBuyProperty);
  registerProperty("Have", HaveProperty);
  registerProperty("Need", NeedProperty);
  registerProperty("ColorNeed", ColorNeedProperty);
  registerProperty("Count", CountProperty);
  registerProperty("ShowTime", ShowTimeProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("Locked", LockedProperty);
  registerProperty("LockedTip", LockedTipProperty);
  registerProperty("LockedTip2", LockedTip2Property);
  registerProperty("LockedIcon", LockedIconProperty);
  registerCommand("AddCount", [this] { AddCount(); });
  registerCommand("ReduceCount", [this] { ReduceCount(); });
  registerCommand("Buy", [this] { Buy(); });
  registerCommand("Exit", [this] { Exit(); });
  levelSelection_ = MaterialLevelList.onSelectionChanged([this] { OnSelectMaterialLevel(); });
  shopSelection_ = ShopList.onSelectionChanged([this] { OnSelectShopMaterial(); });
}

void ShopPanel_Model::InitMaterialLevelList() {
  // The tabs are made once and kept, while their locks are worked out again on each call because
  // the honor level may have changed.
  if (MaterialLevelList.empty()) {
    for (const LevelRow& row : kLevels) {
      MaterialLevelList.add(std::make_shared<MaterialLevel>(plat::ui::Localization::Get(row.name), row.level));
    }
  }
  const std::int32_t honor = honorLevel();
  // Reaching the level exactly unlocks the tab: honor 9 opens Purple, honor 8 leaves it locked.
  for (const auto& tab : MaterialLevelList.items()) tab->LockedProperty.set(honor < tab->LevelProperty.get());
}

void ShopPanel_Model::SelectMaterialLevel(std::int32_t index) {
  MaterialLevelList.SelectItem(index);
  // Called directly as well, so the level is taken even when SelectItem reports no change, for
  // example when the shop reopens on the tab it was closed with. If the change was reported,
  // shopIndex already equals the index and this second call returns at once.
  OnSelectMaterialLevel();
}

void ShopPanel_Model::OnSelectMaterialLevel() {
  const int index = MaterialLevelList.selectedIndex();
  const auto tab = MaterialLevelList.selectedItem();
  if (index == shopIndex || !tab) return;
  tab->BeSelectedProperty.set(true);
  // shopIndex still names the tab being left, so its mark has to go before RefreshShopList
  // overwrites the index. The range test passes over a value that names no tab.
  if (shopIndex >= 0 && static_cast<std::size_t>(shopIndex) < MaterialLevelList.size()) {
    MaterialLevelList.ptrAt(static_cast<std::size_t>(shopIndex))->BeSelectedProperty.set(false);
  }
  // Copied before RefreshShopList, because filling the list ends in RefreshShopMaterialInfo, which
  // reads the lock to decide whether the countdown is shown.
  LockedProperty.set(tab->LockedProperty.get());
  RefreshShopList(index);
  if (LockedProperty.get()) {
    LockedTipProperty.set(plat::ui::Localization::Get("Goods_Condtion"));
    LockedTip2Property.set(plat::ui::Localization::Get("BuyAfterUnlocked"));
    LockedIconProperty.set("IC_Rank_" + std::to_string(tab->LevelProperty.get()));
  } else {
    LockedTipProperty.set({});
    LockedIconProperty.set({});
  }
}

void ShopPanel_Model::RefreshShopList(std::int32_t index) {
  shopIndex = index;
  ShopList.clear();
  EquipStorageManager* storage = EquipStorageManager::Find();
  if (storage) {
    for (const auto& [sid, goods] : storage->MilitaryGoodSampleCache()) {
      const auto material = goods ? materialOf(*goods) : nullptr;
      // Goods whose material cannot be found are left out, so the cells added below start with
      // both goods and material.
      if (!material || material->quality != index + 1) continue;
      auto cell = std::make_shared<MaterialButton>();
      cell->goods = goods;
      cell->SetMaterial(material);
      ShopList.add(std::move(cell));
    }
  }
  ShopPanel_View* view = m_view.get();
  // selectIndex is a request for one filling only: show sets it, and the reset below makes later
  // tab changes start at the first cell.
  SelectShopMaterial(view ? view->selectIndex : 0);
  if (view) view->selectIndex = 0;
}

void ShopPanel_Model::SelectShopMaterial(std::int32_t position) {
  ShopList.SelectItem(position);
  // The direct call covers choosing a position that is already selected. Should the handler run
  // twice, the second pass only repeats the same refresh.
  OnSelectShopMaterial();
}

// The old cell is switched off before the new one is switched on, so passing the same cell again
// leaves it on. The shared pointer keeps the cell, and with it the result of chosenGoods, even
// after ShopList is cleared, until another cell replaces it.
void ShopPanel_Model::lastSelected(std::shared_ptr<MaterialButton> cell) {
  if (lastShopMaterialSelected) lastShopMaterialSelected->Toggle(false);
  lastShopMaterialSelected = std::move(cell);
  if (lastShopMaterialSelected) lastShopMaterialSelected->Toggle(true);
}

void ShopPanel_Model::OnSelectShopMaterial() {
  const auto cell = ShopList.selectedItem();
  if (!cell) return;
  if (!cell->goods || !materialOf(*cell->goods)) {
    // A cell without a material cannot be chosen, so the selection goes back to the last accepted
    // cell, or to -1 when there was none.
    const int previous = lastShopMaterialSelected ? ShopList.indexOf(lastShopMaterialSelected.get()) : -1;
    ShopList.SelectItem(previous);
    return;
  }
  lastSelected(cell);
  RefreshShopMaterialInfo(cell->goods);
}

void ShopPanel_Model::ChooseShopMaterialBySid(std::int16_t sid) {
  for (std::size_t i = 0; i < ShopList.size(); ++i) {
    const MaterialButton& cell = *ShopList.ptrAt(i);
    // Compares propSid, not the goods' own sid that Buy sends. Without a match the current choice
    // stays.
    if (cell.goods && cell.goods->propSid == sid) SelectShopMaterial(static_cast<std::int32_t>(i));
  }
}

// Gives a cell position within the level's list, not a level: 205 gives 1 and 3004 gives 3. An id
// outside the four ranges gives the first cell.
std::int32_t ShopPanel_Model::ChooseSelectIndexWithSid(std::int16_t sid) {
  if (sid >= 100 && sid <= 109) return 0;
  if (sid >= 200 && sid <= 209) return 1;
  if (sid >= 300 && sid <= 309) return 2;
  if (sid >= 3000 && sid <= 3009) return 3;
  return 0;
}

std::shared_ptr<const MilitaryGoods> ShopPanel_Model::chosenGoods() const {
  return lastShopMaterialSelected ? lastShopMaterialSelected->goods : nullptr;
}

void ShopPanel_Model::RefreshShopMaterialInfo(const std::shared_ptr<const MilitaryGoods>& goods) {
  const auto material = goods ? materialOf(*goods) : nullptr;
  if (!material) {
    NameProperty.set("No Material");
    PriceProperty.set(0);
    DescribeProperty.set({});
    return;
  }
  NameProperty.set(localizedName(*material));
  PriceProperty.set(goods->costValue);
  DescribeProperty.set(plat::ui::Localization::Get(material->tips));
  // The total follows the current count, so a price of 40 at count 3 needs 120.
  Need(goods->costValue * CountProperty.get());
  CanBuyProperty.set(material->CanBuy);
  // The countdown appears only when nothing more can be bought and the level is open; a locked
  // level shows its unlock tips instead.
  ShowTimeProperty.set(material->CanBuy == 0 && !LockedProperty.get());
  refreshTime(0);
}

// Serves both as a redraw, with 0 seconds, and as a tick. The remaining time is kept in the
// storage manager, not in this model. The text is written before the seconds are taken off, so it
// shows the time as it stood before this tick.
void ShopPanel_Model::refreshTime(std::int32_t seconds) {
  EquipStorageManager* storage = EquipStorageManager::Find();
  if (!storage) return;
  if (ShowTimeProperty.get() && !LockedProperty.get()) {
    TimeProperty.set(plat::text::Format("[169BBF]{0}[-]{1}", Player::getRemainTime(storage->goodsRfreshTime),
                                        plat::ui::Localization::Get("Time_CanBuy")));
  }
  storage->goodsRfreshTime -= seconds;
  // The request goes out only below 0, so a countdown at exactly 0 waits for the next tick.
  if (storage->goodsRfreshTime < 0) EquipStorageManager::SendRefreshMaterial();
}

void ShopPanel_Model::Need(std::int32_t value) {
  // Holding exactly the amount is enough: with 100 held, a need of 100 keeps the plain colour and
  // 101 takes the short one.
  ColorNeedProperty.set(HaveProperty.get() < value ? kShortColour : kPlainColour);
  NeedProperty.set(value);
}

void ShopPanel_Model::SetCount(std::int32_t value) {
  // 0 is a valid count here, unlike in the resolve pop-up. Neither the purchase limit nor the held
  // points are applied, so a typed count may exceed both until Buy refuses it.
  CountProperty.set(std::clamp(value, 0, kMaxCount));
  const auto goods = chosenGoods();
  Need((goods ? goods->costValue : 0) * CountProperty.get());
}

void ShopPanel_Model::SetCountFromText(const std::string& text) {
  if (text.empty()) {
    SetCount(1);
    return;
  }
  // Text that is not a number counts as 0, while an empty input above counts as 1.
  SetCount(plat::text::TryParse<std::int32_t>(text, false).value_or(0));
}

void ShopPanel_Model::AddCount() {
  const std::int32_t next = CountProperty.get() + 1;
  // At the purchase limit the step is ignored and the count stays as it is.
  if (CanBuyProperty.get() < next) return;
  const auto goods = chosenGoods();
  const std::int32_t price = goods ? goods->costValue : 0;
  // When the points do not cover more than the next count, the count becomes the most they can pay
  // for: at price 30 with 100 held, going from 3 to 4 needs 120, and 100 / 30 gives 3 again. An
  // exact match takes the same way, as 90 held gives 90 / 30 = 3. A price of 0 never reaches the
  // division.
  if (price * next < HaveProperty.get()) SetCount(next);
  else SetCount(price == 0 ? 0 : HaveProperty.get() / price);
}

void ShopPanel_Model::ReduceCount() { SetCount(CountProperty.get() - 1); }

void ShopPanel_Model::Buy() {
  const auto goods = chosenGoods();
  if (!goods) return;
  const std::int32_t count = CountProperty.get();
  const char* refusal = nullptr;
  // The first check that fails gives the message, so a locked level is reported before a limit or
  // a lack of points. A count of 0 gets past the comparisons with limit and points when neither is
  // negative, and the last check catches it.
  if (LockedProperty.get()) refusal = "BuyAfterUnlocked";
  else if (CanBuyProperty.get() < count) refusal = "Tip_CanBuy_NotEnough";
  else if (HaveProperty.get() < count * goods->costValue) refusal = "Tip_Integral_NotEnough";
  else if (count <= 0) refusal = "Tip_Goods_NotNull";
  if (refusal) {
    Corvane::UI::UITopManager::popWarning(refusal);
    return;
  }
  ShopPanel_View* view = m_view.get();
  // Plays as the request is sent, not on its reply; the success message comes from the reply
  // handler in show.
  UIEffectManager::ShowFinishNowAt(view ? view->effectPos.get() : nullptr);
  EquipStorageManager::SendBuyMaterial(goods->sid, count);
}

void ShopPanel_Model::Exit() {
  ShopPanel_View* view = m_view.get();
  if (!view) return;
  view->StartQuickExchange();
  // needBack has to be read before hide, which sets it to false.
  if (view->needBack) {
    if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back({});
  }
  view->hide();
}

// ---- the view

void ShopPanel_View::Awake() {
  model = std::make_shared<ShopPanel_Model>(plat::Ref<ShopPanel_View>(this));
  initContext(model);
  plat::GameObject* input = gameObject().FindChild("Right/Middle/Main/Input");
  plat::ui::TextInput* field = input ? input->GetComponent<plat::ui::TextInput>() : nullptr;
  inputFile = field ? plat::Ref<plat::ui::TextInput>(*field) : plat::Ref<plat::ui::TextInput>();
  plat::GameObject* buy = gameObject().FindChild("Buy");
  effectPos = buy ? plat::Ref<plat::GameObject>(*buy) : plat::Ref<plat::GameObject>();
  // Reserved once, and QuickExchange stops at kMaxHits, so collecting the hits in each frame needs
  // no new memory.
  hits_.reserve(kMaxHits);
  if (field) {
    // Both callbacks hold a Ref and look the view up when called, so they do nothing once it is
    // gone.
    const plat::Ref<ShopPanel_View> self(this);
    field->onSelect = [self](bool selected) {
      if (ShopPanel_View* view = self.get()) view->InputSelectStatus(selected);
    };
    inputSubmit_ = field->onSubmit.connect([self](const std::string&) {
      if (ShopPanel_View* view = self.get()) view->OnSubmite();
    });
  }
}

void ShopPanel_View::show(const Corvane::UI::UIArgs& args) {
  if (!model) return;
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_BUY_MATERIAL_RSP, Listener<std::int16_t>(this, "material bought", [this](std::int16_t sid) {
        EquipStorageManager* storage = EquipStorageManager::Find();
        std::shared_ptr<const MilitaryGoods> goods;
        if (storage) {
          const auto& cache = storage->MilitaryGoodSampleCache();
          if (const auto found = cache.find(sid); found != cache.end()) goods = found->second;
        }
        // The reply names goods by sid; goods that are not in the cache arrive as nullptr and turn
        // the info to "No Material".
        model->RefreshShopMaterialInfo(goods);
        model->HaveProperty.set(integral());
        const auto chosen = model->chosenGoods();
        const auto material = chosen ? materialOf(*chosen) : nullptr;
        if (!material) return;
        const std::string format = plat::ui::Localization::Get("Purchased_Suc");
        // The pattern is a localized text, so one that does not work as a format is logged here
        // instead of letting the exception leave the event handler.
        try {
          Corvane::UI::UITopManager::PopSucess(
              plat::text::Format(format, plat::ui::Localization::Get(material->name), model->CountProperty.get()));
        } catch (const std::exception& e) {
          plat::log::warning(std::string("material shop: Purchased_Suc is not a format: ") + e.what());
        }
      })));
  // Runs the selection handler again, which looks the material up afresh and so updates its price,
  // purchase limit and countdown.
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_MATERIAL_REFRESH, Listener<>(this, "materials refreshed", [this] { model->OnSelectShopMaterial(); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_REFRESH_PLAYER_RESOURCE,
      Listener<>(this, "integral", [this] { model->HaveProperty.set(integral()); })));
  // Shown first: the routines below run only on an active panel object.
  Corvane::UI::UIInterface::show({});
  Messenger::Broadcast(EGameEvent::E_Open_MaterialShop);
  // The tabs and their locks must exist before SelectMaterialLevel below, which selects among them
  // and reads the lock.
  model->InitMaterialLevelList();
  EquipStorageManager::SendRefreshMaterial();
  // Stopped first so that showing the shop again leaves one ticking routine; two would run the
  // countdown at double speed.
  StopRoutine(kRefreshTime);
  StartRoutine(kRefreshTime, RefreshTime());
  if (!args.empty()) {
    // With arguments given, Exit later calls Back on the UI manager before it hides the shop.
    needBack = true;
    const auto level = UidArgument(args, 0);
    const auto material = args.size() == 2 ? UidArgument(args, 1) : std::nullopt;
    // Must be set before SelectMaterialLevel, because RefreshShopList uses selectIndex up while
    // filling the cells.
    selectIndex = material ? ShopPanel_Model::ChooseSelectIndexWithSid(static_cast<std::int16_t>(*material)) : 0;
    if (!level) plat::log::warning("material shop: argument 0 is not a level index; White opens");
    model->SelectMaterialLevel(level.value_or(ShopPanel_Model::Shop_White));
    // Needs the list of the level just opened. It looks for the exact material, where selectIndex
    // was only a position taken from the id range.
    if (material) model->ChooseShopMaterialBySid(static_cast<std::int16_t>(*material));
  } else {
    model->SelectMaterialLevel(ShopPanel_Model::Shop_White);
  }
  model->CountProperty.set(1);
  model->HaveProperty.set(integral());
  StartQuickExchange();
}

void ShopPanel_View::hide() {
  if (model) {
    // Forgetting the index lets the next show open the same tab again; OnSelectMaterialLevel would
    // otherwise return early and not refill the list.
    model->shopIndex = ShopPanel_Model::Shop_None;
    for (const auto& tab : model->MaterialLevelList.items()) tab->BeSelectedProperty.set(false);
  }
  needBack = false;
  subscriptions_.clear();
  StopRoutine(kRefreshTime);
  Corvane::UI::UIInterface::hide();
}

void ShopPanel_View::InputSelectStatus(bool selected) {
  // Gaining the focus changes nothing; losing it applies the text just as a submit does.
  if (selected) return;
  OnSubmite();
}

// Without chosen goods the text is neither read nor changed. Otherwise the input is rewritten with
// the count that resulted, so "abc" turns into 0.
void ShopPanel_View::OnSubmite() {
  plat::ui::TextInput* field = inputFile.get();
  if (!model || !field || !model->chosenGoods()) return;
  model->SetCountFromText(field->value());
  // The input shows the count it gave.
  field->setValue(std::to_string(model->CountProperty.get()));
}

void ShopPanel_View::StartQuickExchange() {
  // Stopping first makes this a restart as well, with the repeat intervals back at kRepeatStart.
  StopRoutine(kQuickExchange);
  StartRoutine(kQuickExchange, QuickExchange());
}

void ShopPanel_View::StopQuickExchange() { StopRoutine(kQuickExchange); }

plat::Routine ShopPanel_View::QuickExchange() {
  // The routine keeps its own shared pointer, so the model stays alive across the waits.
  const std::shared_ptr<ShopPanel_Model> shop = model;
  float time = 0.0f, addTime = kRepeatStart, reduceTime = kRepeatStart;
  // Each repeat takes one frame's time off the interval, so 0.50 s becomes 0.48 s at 0.02 s a
  // frame, and the longer the finger stays, the faster the count moves. An interval already under
  // kRepeatFastest is put back to it.
  auto shorten = [](float interval, float frame) { return interval < kRepeatFastest ? kRepeatFastest : interval - frame; };
  for (;;) {
    const plat::Input& input = engine().input();
    if (input.touchCount() > 0) {
      // A touch with no goods chosen ends the routine, and only StartQuickExchange brings it back.
      if (!shop->chosenGoods()) co_return;
      const float frame = engine().time().deltaTime();
      hits_.clear();
      if (plat::ui::UiCamera* camera = plat::ui::UiCamera::current()) {
        for (const plat::ui::UiHit& hit : camera->RaycastAll(input.GetTouch(0).position)) {
          if (hits_.size() == kMaxHits) break;
          hits_.push_back(hit);
        }
      }
      for (const plat::ui::UiHit& hit : hits_) {
        if (!hit.object) continue;
        const std::string& name = hit.object->name();
        if (name == "Add") {
          // time grows while the finger rests on the button, so the first repeat waits for
          // kRepeatStart and a short tap is left to the button's own command. The purchase limit
          // stops the repeat; the held points are not looked at here.
          if (time > addTime && shop->CountProperty.get() < shop->CanBuyProperty.get()) {
            shop->SetCount(shop->CountProperty.get() + 1);
            time = 0.0f;
            addTime = shorten(addTime, frame);
          }
          time += frame;
        } else if (name == "Reduce") {
          // At 0 the step still runs, and SetCount clamps the -1 back to 0.
          if (time > reduceTime && shop->CountProperty.get() >= 0) {
            shop->SetCount(shop->CountProperty.get() - 1);
            time = 0.0f;
            reduceTime = shorten(reduceTime, frame);
          }
          time += frame;
        }
      }
    } else {
      // Lifting the finger drops the time gathered and the shortened intervals, so the next press
      // starts slowly again.
      time = 0.0f;
      addTime = reduceTime = kRepeatStart;
    }
    // Waiting exactly one frame in each round makes the added deltaTime values sum up to the time
    // the button was held.
    co_await plat::NextFrame{};
  }
}

plat::Routine ShopPanel_View::RefreshTime() {
  const std::shared_ptr<ShopPanel_Model> shop = model;
  // Draws the time at once instead of after the first wait.
  shop->refreshTime(0);
  for (;;) {
    co_await plat::WaitForSeconds{kRefreshStep};
    // Takes off the same step that was waited for; the cast drops a fraction, so the step has to
    // be a whole number of seconds for the countdown to keep pace.
    shop->refreshTime(static_cast<std::int32_t>(kRefreshStep));
  }
}
