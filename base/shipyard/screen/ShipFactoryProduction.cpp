// The shipyard screen's production: the local checks and costs of a unit, the buy,
// cancel and finish-now requests, and the queue's time, progress and price.
#include <cmath>

#include "base/production/QueueUnit.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "base/shipyard/plans/ShipFactoryPrograms.h"
#include "base/shipyard/screen/ShipFactory_Model.h"
#include "base/shipyard/screen/ShipFactory_View.h"
#include "base/shipyard/screen/ShipyardTexts.h"
#include "core/tables/rows/Buildings.h"
#include "player/CommonRequests.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "player/production/SaturatedSum.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

namespace {

void YardWarn(const char* key) { Corvane::UI::UITopManager::popWarning(key); }

// Only chooses between two warnings. No player, no building list or no hangar all count as not at
// the top level.
bool HangarAtTop() {
  if (!Player::player || !Player::player->Buildings()) return false;
  auto it = Player::player->Buildings()->find(Player::BLD_HANGAR);
  return it != Player::player->Buildings()->end() && it->second && it->second->IsMax();
}

}  // namespace

// Connects the press-and-hold logic to this screen. The hooks capture the model by plain pointer,
// so they must not be called after it is gone. The cell, slot and addUnit hooks look up the
// selection when called, so a change between two calls is noticed.
ProduceHold::Hooks ShipFactory_Model::holdHooks() {
  ProduceHold::Hooks hooks;
  hooks.cell = [this] {
    const std::shared_ptr<ShipButton> cell = buttons.selectedItem();
    if (!cell) return ProduceHold::Target{};
    return ProduceHold::Target{true, cell->itemObject.get(), cell->ShipType, false};
  };
  hooks.slot = [this] {
    const std::shared_ptr<ShipBuildButton> slot = Buildbuttons.selectedItem();
    if (!slot) return ProduceHold::Target{};
    return ProduceHold::Target{true, slot->itemObject.get(), slot->m_shipType, slot->IsEmpty()};
  };
  hooks.addUnit = [this] {
    const std::shared_ptr<ShipButton> cell = buttons.selectedItem();
    // buildShipPre checks and pays before the unit is queued. When it refuses, the hook returns
    // false and the queue stays unchanged.
    if (!cell || !buildShipPre()) return false;
    AddUnitLocally(*cell);
    refreshBuildTimeAndCost();
    return true;
  };
  hooks.sendBuild = [this](std::int8_t type, std::int32_t count) { buildShip(type, count); };
  hooks.removeUnit = [this](std::int8_t type) { return CancelBuildPre(type); };
  hooks.sendCancel = [this](std::int8_t type, std::int32_t count) { CancelBuild(type, count); };
  return hooks;
}

// A type already queued needs no free slot: with every slot taken, more units of a type in one of
// them are still accepted, and only a new type is refused.
bool ShipFactory_Model::CheckBuildList(std::int8_t shipType) const {
  for (const auto& slot : Buildbuttons.items()) {
    if (slot->IsEmpty() || slot->m_shipType == shipType) return true;
  }
  return false;
}

// Checks and pays for one unit locally, in the order slot, population, metal. Nothing is changed
// until all checks pass, so a refusal needs no undoing. No request is sent here; buildShip sends
// the collected count.
bool ShipFactory_Model::buildShipPre() {
  const std::shared_ptr<ShipButton> cell = lastSelected_;
  if (!cell || cell->IsLock() || !Player::player) return false;
  if (!CheckBuildList(cell->ShipType)) {
    YardWarn("Ship_Build_PipeLine_is_Full");
    return false;
  }
  const std::shared_ptr<Ship> owned = ownedRow(cell->ShipType);
  const std::int32_t pop = owned ? owned->needPop : 0;
  // Added in 64 bits so that the sum cannot overflow. Reaching the limit exactly is allowed: 95 +
  // 5 against 100 passes, 95 + 6 does not.
  if (static_cast<std::int64_t>(ShipCap()) + pop > MaxShipCap()) {
    YardWarn(HangarAtTop() ? "not_enough_cap2" : "not_enough_cap");
    return false;
  }
  Player& player = *Player::player;
  if (player.Metal() < cell->ShipNeedMetal) {
    // Asks only for the shortfall: a price of 500 with 320 metal held gives 180.
    if (PlayerView* view = playerView().For("PopCoinBuyRes")) view->PopCoinBuyRes(0, cell->ShipNeedMetal - player.Metal());
    return false;
  }
  player.Metal(player.Metal() - cell->ShipNeedMetal);
  ShipCap(ClampToInt32(SaturatedAdd(ShipCap(), cell->m_ship ? cell->m_ship->needPop : 0)));
  SoundKit::playSound("SE_button_ship_produce");
  return true;
}

void ShipFactory_Model::AddUnitLocally(const ShipButton& cell) {
  const std::shared_ptr<ShipFactoryPipeline> queue = currentQueue();
  if (!queue || !cell.m_ship) return;
  QueueOneUnit(*queue, cell.ShipType, cell.m_ship->BuildTime());
}

// Sends units that addUnit has already queued and paid for, so it takes no metal itself.
void ShipFactory_Model::buildShip(std::int8_t shipType, std::int32_t count) {
  if (shipType == kNoType) return;
  if (!CheckBuildList(shipType)) {
    YardWarn("Ship_Build_PipeLine_is_Full");
    // The units this send would have carried were queued and paid here: they leave again.
    undoLocalUnits(shipType, count);
    return;
  }
  const std::shared_ptr<ShipFactoryPipeline> queue = currentQueue();
  ShipFactoryManager* manager = ShipFactoryManager::Find();
  if (!queue || !manager) return;
  manager->SendBuildShip(queue->index, shipType, count);
}

// Takes back up to count units and refunds only those really removed: asked for 5 with 3 in the
// queue, it gives back the metal and population of 3. The resource request at the end goes out
// even when nothing was removed.
void ShipFactory_Model::undoLocalUnits(std::int8_t shipType, std::int32_t count) {
  const std::shared_ptr<ShipFactoryPipeline> queue = currentQueue();
  const std::shared_ptr<Ship> row = ownedRow(shipType);
  std::int32_t removed = 0;
  while (queue && removed < count && queue->DeletePipeData(shipType)) ++removed;
  if (removed > 0) {
    Messenger::Broadcast(EGameEvent::E_DeleteShip, queue->index);
    if (row && Player::player) {
      // Multiplied in 64 bits, then saturated and clamped, so a large refund stops at the limit of
      // the 32-bit amount instead of wrapping round.
      Player::player->Metal(
          ClampToInt32(SaturatedAdd(Player::player->Metal(), static_cast<std::int64_t>(row->NeedMetal()) * removed)));
      ShipCap(ClampToInt32(SaturatedAdd(ShipCap(), -static_cast<std::int64_t>(row->needPop) * removed)));
    }
  }
  CommonRequests(GameRequestSender()).ProofreadingResources();
}

// Removes one unit from the local queue and gives back its metal and population; CancelBuild tells
// the server afterwards. Returns true only if a unit was removed.
bool ShipFactory_Model::CancelBuildPre(std::int8_t shipType) {
  if (shipType <= 0) return false;
  // A type without an owned row has nothing to give back: it is not removed here.
  const std::shared_ptr<Ship> row = ownedRow(shipType);
  const std::shared_ptr<ShipFactoryPipeline> queue = currentQueue();
  // The order matters: the row and queue are tested before DeletePipeData runs, so no unit is
  // removed that could not be refunded.
  if (!row || !queue || !queue->DeletePipeData(shipType)) return false;
  Messenger::Broadcast(EGameEvent::E_DeleteShip, queue->index);
  if (Player::player) {
    Player& player = *Player::player;
    player.Metal(ClampToInt32(SaturatedAdd(player.Metal(), row->needMetal)));
    ShipCap(ClampToInt32(SaturatedAdd(ShipCap(), -static_cast<std::int64_t>(row->needPop))));
    // The refund is not cut at the metal cap here; going over it triggers a resource request
    // instead.
    if (player.Metal() > player.getMetalCap()) CommonRequests(GameRequestSender()).ProofreadingResources();
  }
  return true;
}

void ShipFactory_Model::CancelBuild(std::int8_t shipType, std::int32_t count) {
  if (shipType <= 0) return;
  if (ShipFactoryManager* manager = ShipFactoryManager::Find()) manager->SendCancelBuild(shipType, count);
}

void ShipFactory_Model::refreshBuildTimeAndCost() {
  const std::shared_ptr<ShipFactoryPipeline> queue = currentQueue();
  if (!queue) return;
  const float remaining = queue->GetRemainTime();
  TotalTimeProperty.set(Player::getRemainTime(static_cast<std::int32_t>(remaining)));
  // No seconds counted in the slots: no progress to show.
  const bool shows = remaining != 0.0f && !Buildbuttons.empty() && ShowFinishButtonProperty.get() && allTime != 0;
  // The share already done: with allTime 200 and 50 seconds remaining it is (200 - 50) / 200 =
  // 0.75.
  const float percent = shows ? (static_cast<float>(allTime) - remaining) / static_cast<float>(allTime) : 0.0f;
  CurrentbuildPercentProperty.set(std::isfinite(percent) ? percent : 0.0f);
  TotalRMBProperty.set(Player::GetShipTimeCost(remaining));
  ShowFinishButtonProperty.set(remaining > 0.0f);
}

void ShipFactory_Model::FinishNow() {
  const std::shared_ptr<ShipFactoryPipeline> queue = currentQueue();
  ShipFactoryManager* manager = ShipFactoryManager::Find();
  if (!queue || !manager || !Player::player) return;
  // Compares with the price last set by refreshBuildTimeAndCost, which is the one on screen. With
  // too few coins neither the effects nor the request start.
  if (Player::player->Coin() < TotalRMBProperty.get()) {
    Player::CheckPlayerRes(PlayerResType::Coin, TotalRMBProperty.get());
    return;
  }
  UIEffectManager::ShowFinishNowAt(m_view ? m_view->finishBtn.get() : nullptr);
  // Animates the count of each ship cell whose type is in a filled slot. The slots are read before
  // the request is sent, while they still hold their types.
  for (const auto& slot : Buildbuttons.items()) {
    for (const auto& cell : buttons.items()) {
      if (slot->IsEmpty() || cell->ShipType != slot->m_shipType) continue;
      cell->PlayCount();
      UIEffectManager::ShowTemporaryEffectAt("UI_Eff_hit_yellow", cell->countLabel.get());
    }
  }
  manager->SendFinishNow(queue->index);
  CurrentbuildPercentProperty.set(0.0f);
}

void ShipFactory_Model::QuickProduce() { ShipFactoryPrograms::CreateOneBtnCreateShipPage({}); }
