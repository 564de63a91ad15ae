/*
 * Works out what the ship tab shows from the corps record and sends the order, speed-up and delete
 * requests. The record is read anew in each method; the selection is kept only as curShipType, a
 * key into CorpShips, so a replaced ship object is picked up without further work. RefreshShip
 * fills the whole tab, after which events redraw parts of it: RefreshWaitShip for the production
 * and its queue, RefreshRes for the costs. The requests do not change the record here; the display
 * follows when the events come back.
 */
#include "social/corps/CorpsShipPanel_Model.h"

#include <algorithm>
#include <cmath>

#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Units.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/CorpsShipPanel.h"
#include "social/corps/CorpsShipStageBehavior.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

namespace {

Corps* ShipCorps() { return CorpsManager::myCorp.get(); }

// A ship without a path of its own gets the default icon; the empty string is left for slots
// without a ship.
std::string ShipIcon(const CorpsShip& ship) {
  std::string icon = ship.buildIconPath();
  return icon.empty() ? std::string(CorpsShipPanel_Model::kDefaultIcon) : icon;
}

// The cost in plain digits, or red when the stock falls short of it.
std::string CostText(std::int32_t cost, std::int32_t stock) {
  // A stock equal to the cost is enough: a cost of 100 is plain at a stock of 100 and red at 99.
  return stock < cost ? ResourceDefine::GetRedWords(cost) : std::to_string(cost);
}

std::string Duration(std::int32_t seconds) { return Player::getRemainTime(seconds); }

std::string NoTime() { return plat::text::Format("0{0}", plat::ui::Localization::Get("second")); }

// Where the tab's anchor of that member is; none without the tab or the anchor.
const plat::GameObject* EffectAnchor(const plat::Ref<CorpsShipPanel>& tab,
                                     plat::Ref<plat::GameObject> CorpsShipPanel::*anchor) {
  // The pointer to member lets one null check on the tab serve all three anchors.
  const CorpsShipPanel* view = tab.get();
  return view ? ((*view).*anchor).get() : nullptr;
}

}  // namespace

CorpsShipPanel_Model::CorpsShipPanel_Model(CorpsShipPanel& view) : m_view(view) {
  registerProperty("ShipName", ShipNameProperty);
  registerProperty("ShipLevel", ShipLevelProperty);
  registerProperty("ShipCount", ShipCountProperty);
  registerProperty("APercent", APercentProperty);
  registerProperty("SPercent", SPercentProperty);
  registerProperty("DPercent", DPercentProperty);
  registerProperty("ShipMetal", ShipMetalProperty);
  registerProperty("ShipCrystal", ShipCrystalProperty);
  registerProperty("ShipCoin", ShipCoinProperty);
  registerProperty("ShipTime", ShipTimeProperty);
  registerProperty("CanProduce", CanProduceProperty);
  registerProperty("ProduceIcon", ProduceIconProperty);
  registerProperty("ProduceRemain", ProduceRemainProperty);
  registerProperty("ProduceTotal", ProduceTotalProperty);
  registerProperty("ProducePercent", ProducePercentProperty);
  registerProperty("ReducePercent", ReducePercentProperty);
  registerProperty("CanDelete", CanDeleteProperty);
  registerProperty("CDCost", CDCostProperty);
  registerProperty("CDTime", CDTimeProperty);
  registerProperty("CanSpeedUp", CanSpeedUpProperty);
  registerProperty("SpeedMerit", SpeedMeritProperty);
  registerProperty("UpgradeRemain", UpgradeRemainProperty);
  registerCollection("WaitShipList", WaitShipList);
  WaitShipList.setAutoSelect(false);
  registerCommand("OrderShip", [this] { OrderShip(); });
  registerCommand("BuyProduceCD", [this] { BuyProduceCD(); });
  registerCommand("Delete", [this] { Delete(); });
  registerCommand("LeftClick", [this] { LeftClick(); });
  registerCommand("RightClick", [this] { RightClick(); });
}

// Null without a corps, without a selection, or when the selected type is no longer in the record.
std::shared_ptr<CorpsShip> CorpsShipPanel_Model::curShip() const {
  const Corps* corps = ShipCorps();
  if (!corps || !curShipType) return nullptr;
  const std::shared_ptr<CorpsShip>* entry = corps->CorpShips.find(*curShipType);
  return entry ? *entry : nullptr;
}

void CorpsShipPanel_Model::AddListener() {
  using E = EGameEvent;
  // A repeated call replaces the listeners instead of doubling them.
  subscriptions_.clear();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_CORPS_PRODUCE_RSP, Listener<>(this, "produce", [this] {
       RefreshWaitShip();
       // The countdown may have ended while nothing was in production, so it is started again
       // after each new order.
       if (CorpsShipPanel* view = m_view.get()) view->StartProducingRoutine();
       // Compares the costs with the stock again, so a cost the stock no longer covers turns red.
       if (curShip()) RefreshRes();
       SoundKit::playSound("SE_buySuccess");
     }));
  on(E::E_CORPS_REFRESH_PRODUCE_SHIP, Listener<>(this, "produce push", [this] {
       RefreshWaitShip();
       if (CorpsShipPanel* view = m_view.get()) view->StartProducingRoutine();
     }));
  on(E::E_CORPS_SHIP_PRODUCED_RSP, Listener<std::int8_t>(this, "produced", [this](const std::int8_t& type) {
       RefreshWaitShip();
       // The count on screen belongs to the selected type, so another type's finished ship changes
       // only the queue.
       if (curShipType && *curShipType == type) {
         if (const std::shared_ptr<CorpsShip> ship = curShip()) ShipCountProperty.set(ship->Count());
       }
     }));
  for (E queueEvent : {E::E_CORPS_BUY_PRODUCE_CD_RSP, E::E_CORPS_REFRESH_CD_CORPSSHIP, E::E_CORPS_CANCEL_PRODUCE_RSP,
                       E::E_CORPS_REFRESH_CANCEL_PRODUCE}) {
    on(queueEvent, Listener<>(this, "queue", [this] { RefreshWaitShip(); }));
  }
  on(E::E_CORPS_BUY_MASTER_POS, Listener<>(this, "master", [this] { RefreshCanProduce(); }));
}

void CorpsShipPanel_Model::RefreshShip() {
  rebuildShipTypes();
  ReducePercentProperty.set(0.0f);
  RefreshProducingTime();
  // Has to come before RefreshWaitShip, which reads CanProduceProperty to decide which delete
  // buttons are on.
  RefreshCanProduce();
  RefreshWaitShip();
  SetCurShip();
}

void CorpsShipPanel_Model::rebuildShipTypes() {
  ShipTypeList.clear();
  const Corps* corps = ShipCorps();
  if (!corps) return;
  // The list takes the order of the record's map, and LeftClick and RightClick step through it in
  // that order.
  for (const auto& [type, ship] : corps->CorpShips) ShipTypeList.push_back(type);
}

// The result says whether a ship is in production; the tab's countdown goes on for as long as it
// is true.
bool CorpsShipPanel_Model::RefreshProducingTime() {
  const Corps* corps = ShipCorps();
  CorpsShip* producing = corps ? corps->producingShip.get() : nullptr;
  if (!producing) return false;
  drawProducing(*producing);
  return true;
}

void CorpsShipPanel_Model::drawProducing(CorpsShip& producing) {
  const std::shared_ptr<CorpsColonProduceEvent>& timer = producing.ProduceEvent();
  const float remain = timer ? timer->RemainTime() : 0.0f;
  // Fractions of a second are cut, and a missing timer counts as zero time.
  ProduceRemainProperty.set(Duration(plat::Mathf::TruncateToInt(remain)));
  ProducePercentProperty.set(timer ? timer->getPercent() : 0.0f);
  ProduceTotalProperty.set(Duration(plat::Mathf::TruncateToInt(timer ? timer->allTime : 0.0f)));
  // The price and the reduce mark depend on the remaining time, so they are worked out again with
  // every tick.
  RefreshShipSpeedUp();
}

void CorpsShipPanel_Model::RefreshCanProduce() {
  const Corps* corps = ShipCorps();
  const std::shared_ptr<CorpsMember> me = corps ? corps->GetMyMemberData() : nullptr;
  CanProduceProperty.set(me && me->canAllocateShip());
}

void CorpsShipPanel_Model::RefreshWaitShip() {
  const Corps* corps = ShipCorps();
  const bool canProduce = CanProduceProperty.get();
  if (CorpsShip* producing = corps ? corps->producingShip.get() : nullptr) {
    ProduceIconProperty.set(ShipIcon(*producing));
    CanDeleteProperty.set(canProduce);
    drawProducing(*producing);
  } else {
    // With nothing in production, every value the last one left is reset, or its time and price
    // would stay on screen.
    CanDeleteProperty.set(false);
    ProduceIconProperty.set(std::string());
    CDTimeProperty.set(NoTime());
    ProduceTotalProperty.set(NoTime());
    ProduceRemainProperty.set(NoTime());
    ReducePercentProperty.set(0.0f);
    ProducePercentProperty.set(0.0f);
    CDCostProperty.set(0);
    CanSpeedUpProperty.set(false);
  }
  // The buttons are made on the first call only; later calls just refill them below.
  if (WaitShipList.size() == 0) {
    // The buttons may outlive the tab: they call it back through a handle.
    const plat::Ref<CorpsShipPanel> tab = m_view;
    for (std::int32_t slot = kFirstWaitSlot; slot <= kLastWaitSlot; ++slot) {
      WaitShipList.add(std::make_shared<CorpShipButton>(slot, [tab](std::int32_t index) {
        if (CorpsShipPanel* view = tab.get(); view && view->model) view->model->DeleteCorpsShip(index);
      }));
    }
  }
  for (const std::shared_ptr<CorpShipButton>& button : WaitShipList.items()) {
    // Slots count from 1 and the queue from 0: slot 3 shows position 2. A position past the end of
    // the queue empties the button.
    const std::size_t position = static_cast<std::size_t>(button->slot() - 1);
    const CorpsShip* queued =
        corps && position < corps->produceColonShip.size() ? corps->produceColonShip[position].get() : nullptr;
    button->IconProperty.set(queued ? ShipIcon(*queued) : std::string());
    button->CanDeleteProperty.set(queued && canProduce);
  }
}

// Prices the next speed-up. The cap is one step plus one more for each count: count 0 allows one
// step, count 2 allows three. With two and a half steps remaining, count 0 therefore takes off one
// step and count 2 takes off all the time left.
CorpsShipPanel_Model::SpeedUp CorpsShipPanel_Model::SpeedUpOf(float remain, std::int32_t count) {
  SpeedUp next;
  next.cap = kSpeedUpStepSeconds * static_cast<float>(count) + kSpeedUpStepSeconds;
  next.seconds = remain > next.cap ? next.cap : remain;
  // Rounded up, so a part of a coin's worth of seconds costs a whole coin; zero seconds cost
  // nothing.
  next.cost = plat::Mathf::CeilToInt(next.seconds / kSecondsPerCoin);
  next.shownSeconds = plat::Mathf::CeilToInt(next.seconds);
  return next;
}

// Gives the bar position that the speed-up would reach. With total 100, remain 60 and seconds 20,
// 40 are left and the mark is 0.6; with seconds 80 nothing is left and it is 1.
float CorpsShipPanel_Model::ReduceMark(float total, float remain, float seconds) {
  // The negated test refuses zero, negative and NaN totals before the division.
  if (!(total > 0.0f) || std::isnan(remain) || std::isnan(seconds)) return 0.0f;
  const float mark = (total - std::max(0.0f, remain - seconds)) / total;
  // An infinite total still gives NaN here, which clamp would let through. A remaining time above
  // the total gives a negative mark, which becomes 0.
  return std::isnan(mark) ? 0.0f : std::clamp(mark, 0.0f, 1.0f);
}

// Rounds the share to tenths: 37 of 50 is 0.74 and gives 0.7, while 1 of 4 is 0.25 and gives 0.2.
// There is no upper limit, so 120 of 100 gives 1.2.
float CorpsShipPanel_Model::BarOf(float value, float full) {
  const float quotient = value / full;
  if (std::isnan(quotient)) return 0.0f;
  // Halves to the even digit: the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(quotient) * 10.0) / 10.0);
}

void CorpsShipPanel_Model::RefreshShipSpeedUp() {
  const Corps* corps = ShipCorps();
  const CorpsShip* producing = corps ? corps->producingShip.get() : nullptr;
  const std::shared_ptr<CorpsColonProduceEvent> timer = producing ? producing->ProduceEvent() : nullptr;
  const std::shared_ptr<CorpsMember> me = corps ? corps->GetMyMemberData() : nullptr;
  const float remain = timer ? timer->RemainTime() : 0.0f;
  // Without a member entry the count is 0, which caps the speed-up at a single step.
  const SpeedUp next = SpeedUpOf(remain, me ? me->cdTime : 0);
  CDCostProperty.set(next.cost);
  CDTimeProperty.set(Duration(next.shownSeconds));
  // The button follows the price, so it goes off when no time remains.
  CanSpeedUpProperty.set(next.cost > 0);
  // Until the timer has both a start and an end time, the mark stays at 0.
  const bool started = timer && timer->startTime != 0.0f && timer->endTime != 0.0f;
  ReducePercentProperty.set(started ? ReduceMark(timer->allTime, remain, next.seconds) : 0.0f);
}

void CorpsShipPanel_Model::SetCurShip() {
  const Corps* corps = ShipCorps();
  // The empty check also guards begin() below, which must not be dereferenced on an empty map.
  if (!corps || corps->CorpShips.empty()) return;
  // A selection that still exists survives the refresh; otherwise the first type in the record
  // takes its place.
  if (!curShip()) curShipType = corps->CorpShips.begin()->first;
  RefreshCorpsShip();
}

void CorpsShipPanel_Model::RefreshCorpsShip() {
  const std::shared_ptr<CorpsShip> ship = curShip();
  if (!ship) return;
  drawShown(*ship);
}

void CorpsShipPanel_Model::drawShown(const CorpsShip& ship) {
  // The stage is optional: without it the name, costs and bars are still filled in.
  if (CorpsShipStageBehavior* stage = CorpsShipStageBehavior::Instance()) stage->changeModel(ship.path);
  ShipNameProperty.set(plat::ui::EscapeMarkup(plat::ui::Localization::Get(ship.name)));
  ShipLevelProperty.set(plat::text::Format("{0}{1}", plat::ui::Localization::Get("LV"), ship.level));
  ShipCountProperty.set(ship.Count());
  RefreshRes();
  APercentProperty.set(BarOf(static_cast<float>(ship.dps), kFullDps));
  SPercentProperty.set(BarOf(ship.Speed(), kFullSpeed));
  DPercentProperty.set(BarOf(ship.life, kFullLife));
}

// Kept apart from drawShown so that a production reply can update the costs without reloading the
// stage model.
void CorpsShipPanel_Model::RefreshRes() {
  const Corps* corps = ShipCorps();
  const std::shared_ptr<CorpsShip> ship = curShip();
  if (!corps || !ship) return;
  ShipCrystalProperty.set(CostText(ship->needCorpsCrystal, corps->stockCrystal));
  ShipMetalProperty.set(CostText(ship->needMetal, corps->stockMetal));
  ShipCoinProperty.set(CostText(ship->needCorpsCoin, corps->StockCoin));
  ShipTimeProperty.set(Duration(ship->BuildTime()));
}

void CorpsShipPanel_Model::ClearMarks() {
  ProducePercentProperty.set(0.0f);
  ReducePercentProperty.set(0.0f);
}

void CorpsShipPanel_Model::showType(std::int8_t type) {
  curShipType = type;
  RefreshCorpsShip();
}

void CorpsShipPanel_Model::LeftClick() {
  if (ShipTypeList.empty()) return;
  const auto at = curShipType ? std::find(ShipTypeList.begin(), ShipTypeList.end(), *curShipType) : ShipTypeList.end();
  // Steps back and wraps: with types 1, 2, 3, type 2 leads to 1 and type 1 to 3. A missing
  // selection also goes to the last type. The first position is tested before std::prev, which
  // must not step back from it.
  showType(at == ShipTypeList.begin() || at == ShipTypeList.end() ? ShipTypeList.back() : *std::prev(at));
}

void CorpsShipPanel_Model::RightClick() {
  if (ShipTypeList.empty()) return;
  const auto at = curShipType ? std::find(ShipTypeList.begin(), ShipTypeList.end(), *curShipType) : ShipTypeList.end();
  // Steps forward and wraps: with types 1, 2, 3, type 3 leads to 1, as does a missing selection.
  // The end is tested first because std::next must not go past it.
  showType(at == ShipTypeList.end() || std::next(at) == ShipTypeList.end() ? ShipTypeList.front() : *std::next(at));
}

void CorpsShipPanel_Model::warn(const char* key) const { Corvane::UI::UITopManager::popWarning(key); }

void CorpsShipPanel_Model::OrderShip() {
  const Corps* corps = ShipCorps();
  if (!corps) return;
  // The checks run in a fixed order, queue, coin, metal, crystal, and stop at the first that
  // fails, so one press shows at most one warning.
  if (corps->produceColonShip.size() >= kMaxQueue) return warn("Corps_Produce_Ship_Max");
  const std::shared_ptr<CorpsShip> ship = curShip();
  if (!ship) return;
  if (corps->StockCoin < ship->needCorpsCoin) return warn("not_enough_corpscoin");
  if (corps->stockMetal < ship->needMetal) return warn("not_enough_metal");
  if (corps->stockCrystal < ship->needCorpsCrystal) return warn("not_enough_crystal");
  CorpsManager::SendProduceShip(ship->type);
  // Sound and effect play on sending; the success sound waits for E_CORPS_PRODUCE_RSP.
  SoundKit::playSound("SE_Produce");
  UIEffectManager::ShowTemporaryEffectAt("UI_Eff_CCS_build", EffectAnchor(m_view, &CorpsShipPanel::orderBtn));
}

void CorpsShipPanel_Model::BuyProduceCD() {
  const Corps* corps = ShipCorps();
  const CorpsShip* producing = corps ? corps->producingShip.get() : nullptr;
  if (!producing) return warn("no_produce_ ship");
  const std::shared_ptr<CorpsColonProduceEvent> timer = producing->ProduceEvent();
  // A ship whose time has run out may still be in the record until the next update, so it is
  // turned away before anything is priced.
  if (timer && timer->isOver()) return warn("finish_build");
  // The whole remaining time is priced here, not the next speed-up's share.
  const float remain = timer ? timer->RemainTime() : 0.0f;
  // When the check fails, neither the request nor the effects below happen.
  if (!Player::CheckPlayerRes(PlayerResType::Coin, Player::getTimeCost(remain))) return;
  CorpsManager::SendBuyProduceCD();
  UIEffectManager::ShowTemporaryEffectAt("UI_Eff_CCS_speedup", EffectAnchor(m_view, &CorpsShipPanel::speedUpEffect));
  UIEffectManager::ShowFinishNowAt(EffectAnchor(m_view, &CorpsShipPanel::speedUpBtn));
}

void CorpsShipPanel_Model::DeleteCorpsShip(std::int32_t index) {
  // Reset first, so a refused call leaves 0 and not the index of an earlier delete.
  CorpsManager::DeleteIndex = 0;
  const Corps* corps = ShipCorps();
  // The index counts from 1. An index of 0 would pass the size test and then wrap to a huge
  // position, so it is refused before the cast.
  if (index <= 0 || !corps || corps->produceColonShip.size() < static_cast<std::size_t>(index)) return;
  const CorpsShip* entry = corps->produceColonShip[static_cast<std::size_t>(index) - 1].get();
  if (!entry) return;
  CorpsManager::DeleteIndex = index;
  // The request names the entry by type and enter time rather than by its position in the queue.
  CorpsManager::DeleteCorpsShip(entry->type, entry->enterTime);
}
