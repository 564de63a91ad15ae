/*
 * Lets the player pick a ship and confirm it for a task. Open stores the task and fills the list,
 * OnSelect moves the highlight, and Sure sends the request and schedules the follow-up and the
 * hiding. Hiding through the view ends in Close, which resets the state for the next opening.
 */
#include "commerce/activity/POP_ChooseShip.h"

#include <utility>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "core/tables/rows/Units.h"
#include "platform/bind/ListRefresh.h"

POP_ChooseShip_Model::POP_ChooseShip_Model() {
  registerCollection("ReplaceShipList", ReplaceShipList);
  registerCommand("Sure", [this] { Sure(); });
  registerCommand("Cancel", [this] { Cancel(); });
  selection_ = ReplaceShipList.onSelectionChanged([this] { OnSelect(); });
}

void POP_ChooseShip_Model::Open(const Corvane::UI::UIArgs& args) {
  ++opening_;
  if (args.size() >= 2) {
    const auto* sid = Corvane::UI::ArgAt<std::int32_t>(args, 0);
    missionSid = sid ? *sid : 0;
    actName = Corvane::UI::ArgText(args[1]).value_or(std::string());
    // Optional: without it callBack is emptied, so an earlier opening's action is not kept.
    const auto* action = Corvane::UI::ArgAt<std::function<void()>>(args, 2);
    callBack = action ? *action : std::function<void()>{};
  }
  RefreshShipList();
}

void POP_ChooseShip_Model::RefreshShipList() {
  std::vector<std::shared_ptr<Ship>> ships;
  // No yard or no ships gives an empty list, which also removes the old cells.
  if (const ShipFactoryManager* yard = ShipFactoryManager::Find()) {
    if (const auto& held = yard->Ships()) {
      for (const auto& [type, ship] : *held) {
        if (ship && ship->kind != kRestrictedShipKind) ships.push_back(ship);
      }
    }
  }
  RefreshListInPlace(
      ReplaceShipList, ships, [](const std::shared_ptr<Ship>& ship) { return std::make_shared<BlueMapShipItem>(ship); },
      [](BlueMapShipItem& cell, const std::shared_ptr<Ship>& ship) { cell.Refrsh(ship); });
}

void POP_ChooseShip_Model::lastBlueMapShipSelecte(std::shared_ptr<BlueMapShipItem> cell) {
  // Off before on, so choosing the same cell again leaves it lit.
  if (selected_) selected_->ToggleProperty.set(false);
  selected_ = std::move(cell);
  if (selected_) selected_->ToggleProperty.set(true);
}

void POP_ChooseShip_Model::OnSelect() {
  std::shared_ptr<BlueMapShipItem> chosen = ReplaceShipList.selectedItem();
  if (!chosen) return;
  if (chosen->m_ship) {
    lastBlueMapShipSelecte(std::move(chosen));
    return;
  }
  // A cell without a ship cannot be the target: the highlight stays where it was.
  ReplaceShipList.setSelectedItem(selected_.get());
}

void POP_ChooseShip_Model::Sure() {
  const std::uint64_t opening = opening_;
  if (selected_ && selected_->m_ship) {
    // A sid of 0 sends nothing, yet the follow-up still runs.
    if (missionSid != 0) FestivalActivityManager::SendGetBlueMapAward(missionSid, selected_->m_ship->type, actName);
    if (callBack) {
      // Takes a copy of the action, because Close empties callBack.
      callBackStep_.start(kCallBackDelay, [this, opening, action = callBack] {
        if (opening == opening_) action();
      });
    }
  }
  // Also runs when no ship is chosen. It must stay later than the follow-up, since hiding calls
  // Close, which would cancel a follow-up still waiting.
  hideStep_.start(kHideDelay, [this, opening] {
    if (opening != opening_) return;
    if (hideView) {
      hideView();
    } else {
      Close();
    }
  });
}

// Hides at once; a follow-up still waiting from Sure is dropped with it.
void POP_ChooseShip_Model::Cancel() {
  if (hideView) {
    hideView();
  } else {
    Close();
  }
}

void POP_ChooseShip_Model::Close() {
  // Makes steps of this opening stale even if one should still fire after the cancel.
  ++opening_;
  callBackStep_.cancel();
  hideStep_.cancel();
  lastBlueMapShipSelecte(nullptr);
  missionSid = 0;
  actName.clear();
  callBack = {};
}

void POP_ChooseShip_View::Awake() {
  model = std::make_shared<POP_ChooseShip_Model>();
  const plat::Ref<POP_ChooseShip_View> self(this);
  // Goes through a Ref that is checked on each call, as the view may be gone by then.
  model->hideView = [self] {
    if (POP_ChooseShip_View* view = self.get()) view->hide();
  };
  initContext(model);
}

void POP_ChooseShip_View::show(const Corvane::UI::UIArgs& args) {
  model->Open(args);
  Corvane::UI::UIInterface::show(args);
}

void POP_ChooseShip_View::hide() {
  // Close never calls hideView, so this does not loop.
  model->Close();
  Corvane::UI::UIInterface::hide();
}
