// The colonize factory's commands on the selected station and its event handlers.
#include "base/equipment/Equip_Model.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "player/map/Slg.h"
#include "platform/text/Parse.h"
#include "strategy/colonize/ColonizeFactory_Model.h"
#include "strategy/colonize/ColonizeFactory_View.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/StationUpgrade.h"
#include "strategy/rankings/RankChallengeManager.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UIManager;
using Corvane::UI::UITopManager;
using Corvane::UI::UiTag;

constexpr std::int16_t kSlgWar = 5500;
constexpr std::uint8_t kRefreshSlgColon = 14;
// The speed-up pop-up's page of a colonize station's upgrade.
constexpr std::int32_t kStepUpColonizeUpgrade = 6;
// The destroy dialog's kind of a colonize ship.
constexpr std::int32_t kDestroyColonizeShip = 4;

void factoryWarning(const std::string& key) { UITopManager::popWarning(key); }

// The first argument is the crystal shortfall and the second the metal shortfall, which is zero
// because these commands are paid in crystal.
void offerCrystal(std::int32_t missing) {
  if (PlayerView* view = playerView().For("PopCoinBuyRes")) view->PopCoinBuyRes(missing, 0);
}

// Without a player the stock reads as 0, so any positive price counts as not affordable.
std::int32_t playerCrystal() { return Player::player ? Player::player->Crystal() : 0; }

// The repair timer belongs to the player and not to a station, so a repair running on one station
// blocks the start of another.
bool playerRepairing() { return Player::player && Player::player->ColonizeShipFixEvent() != nullptr; }

void enterWithUid(UiTag tag, std::int32_t uid) {
  if (UIManager* panels = UIManager::Instance()) panels->Enter(tag, {uid});
}

}  // namespace

void ColonizeFactory_Model::RefreshSlgColon() { SendGameRequest(kSlgWar, kRefreshSlgColon, true); }

// Runs the operation that fits the station's state: a free one is offered for destruction, a
// broken one for repair, and one in home defence or ranking gets a warning. The station is
// selected first because the steps below read curStation_ and lastOwnSelected_ rather than the
// argument. A station at work is selected and nothing more.
void ColonizeFactory_Model::OperateBarHandler(const StationPtr& station) {
  if (!station) return;
  SetOwnSelected(station->uid);
  if (station->InWorking()) return;
  if (station->state == ColonizeStation::FREE) {
    // CanDelete answers with a warning key, and an empty key means that the deletion may go on to
    // the dialog.
    const std::string refusal = station->CanDelete();
    if (!refusal.empty()) {
      factoryWarning(refusal);
      return;
    }
    if (UIManager* panels = UIManager::Instance(); panels && curStation_)
      panels->Pop_DestroyDialog({kDestroyColonizeShip, curStation_->sid, curStation_->uid});
    return;
  }
  if (station->state == ColonizeStation::BROKEN) {
    // FixSure takes no argument and repairs the station of lastOwnSelected_, so it depends on the
    // selection made at the top.
    FixSure();
    return;
  }
  if (station->InDefendHome()) {
    factoryWarning("state_defendHome");
  } else if (station->InRanking()) {
    factoryWarning("enter_quailfying_already");
  }
}

// Before the new station is selected, the first other row whose ship is in the ranking is told to
// leave it. The loop stops there, so at most one row is asked per call, and the chosen station's
// own row is passed over.
void ColonizeFactory_Model::ChangeShipRankType(const StationPtr& station) {
  if (!station) return;
  for (const RowPtr& row : ColonShipList.items()) {
    if (row->myShip && row->myShip != station && row->myShip->InRanking()) {
      row->ExitRank();
      break;
    }
  }
  SetOwnSelected(station->uid);
}

// CheckShipState refreshes the selected row's flags as well as returning true during an upgrade or
// a repair, and either of those keeps the upgrade view closed. The view is filled before the state
// changes, because the state change starts the tween that brings the view in.
void ColonizeFactory_Model::Upgrade() {
  if (!curStation_ || CheckShipState()) return;
  if (ColonizeFactory_View* view = m_view.get()) view->InitUpgradeView(curStation_);
  FactoryState(STATE_UPGRADE);
}

// Sends the upgrade request when none is running, a next level exists and the requirements pass.
// Nothing changes locally here: the row and the factory state follow when E_Colonize_Upgrade
// arrives.
void ColonizeFactory_Model::UpgradeSure() {
  if (!curStation_) return;
  if (curStation_->colonizeUpgradeEvent) {
    factoryWarning("Building_upgrading");
  } else if (curStation_->nextColonize()) {
    if (CheckUpgradeAndPopTip(*curStation_)) ColonizeManager::sendUpgarde(curStation_->uid);
  } else {
    factoryWarning("max_level");
  }
}

// The hull repair: the one repair timer, then the crystal stored on the station.
void ColonizeFactory_Model::FixSure() {
  if (!lastOwnSelected_ || !lastOwnSelected_->myShip) return;
  const ColonizeStation& station = *lastOwnSelected_->myShip;
  if (playerRepairing()) {
    factoryWarning("The_Other_Colonize_ship_is_fixing");
  } else if (playerCrystal() < station.allFixCrystal) {
    // The offer covers just the gap: with a price of 500 and 320 crystals in stock, 180 are
    // offered. The repair is not sent in that case, so the command has to be given again after the
    // purchase.
    offerCrystal(station.allFixCrystal - playerCrystal());
  } else {
    ColonizeManager::SendFixColoize(station.uid);
  }
}

// A repair is finished directly, while an upgrade goes through the speed-up pop-up, whose two
// buttons lead to FinishNow and CancelOperation.
void ColonizeFactory_Model::StepUpProduction() {
  if (!lastOwnSelected_ || !lastOwnSelected_->myShip) return;
  if (lastOwnSelected_->myShip->state == ColonizeStation::REPAIRING) {
    FinishNow();
    return;
  }
  // The callbacks keep a handle and look the model up when they run, so a pop-up answered after
  // the model is gone does nothing.
  plat::bind::Handle<plat::bind::Context> self = handle();
  auto finish = [self] {
    if (auto* m = static_cast<ColonizeFactory_Model*>(self.get())) m->FinishNow();
  };
  auto cancel = [self] {
    if (auto* m = static_cast<ColonizeFactory_Model*>(self.get())) m->CancelOperation();
  };
  PopupOpeners::CreatePOP_StepUpProduction(finish, cancel, {kStepUpColonizeUpgrade, lastOwnSelected_->myShip});
}

// Pays coins to end the running work at once. CanShowCancelProperty is the gate: CheckShipState
// sets it while an upgrade or repair runs, and after CloseProcess has cleared it this method
// returns without sending anything.
void ColonizeFactory_Model::FinishNow() {
  if (!CanShowCancelProperty.get() || !lastOwnSelected_ || !lastOwnSelected_->myShip) return;
  const ColonizeStation& station = *lastOwnSelected_->myShip;
  // Any state but REPAIRING is treated as an upgrade and leaves the method here. The price comes
  // from the time still left, so it is computed at the moment of the call and not when a pop-up
  // was opened.
  if (station.state != ColonizeStation::REPAIRING) {
    const auto& upgrade = station.colonizeUpgradeEvent;
    if (upgrade && !upgrade->isOver() &&
        Player::CheckPlayerRes(PlayerResType::Coin, Player::getTimeCost(upgrade->RemainTime())))
      ColonizeManager::sendFinishUpgrade(station.uid);
    return;
  }
  // The repair timer is read from the player, and the request names the ship that timer belongs
  // to, not the selected station.
  const auto fix = Player::player ? Player::player->ColonizeShipFixEvent() : nullptr;
  if (fix && Player::CheckPlayerRes(PlayerResType::Coin, Player::getTimeCost(fix->RemainTime())))
    ColonizeManager::SendFinishFix(fix->shipUid);
}

// Asks for confirmation before cancelling, with a repair taking precedence over an upgrade. With
// neither under way no dialog appears.
void ColonizeFactory_Model::CancelOperation() {
  if (!curStation_) return;
  plat::bind::Handle<plat::bind::Context> self = handle();
  if (curStation_->state == ColonizeStation::REPAIRING) {
    UITopManager::popDialog("cancle_repair_waring", {}, [self] {
      if (auto* m = static_cast<ColonizeFactory_Model*>(self.get())) m->FixCancel();
    });
  } else if (curStation_->colonizeUpgradeEvent) {
    UITopManager::popDialog("cancel_bld_warning", {}, [self] {
      if (auto* m = static_cast<ColonizeFactory_Model*>(self.get())) m->UpgradeCancel();
    });
  }
}

// Reads the timer anew because the repair may have ended while the dialog was open, in which case
// nothing is sent.
void ColonizeFactory_Model::FixCancel() {
  const auto fix = Player::player ? Player::player->ColonizeShipFixEvent() : nullptr;
  if (fix) ColonizeManager::SendCancelFix(fix->shipUid);
}

// Both tests are repeated at confirmation, since the upgrade may have ended or the selection may
// have been cleared since the dialog opened.
void ColonizeFactory_Model::UpgradeCancel() {
  if (curStation_ && curStation_->colonizeUpgradeEvent) ColonizeManager::sendCancelUpgrade(curStation_->uid);
}

// Hides the progress without stopping the work. While the flag is off, FinishNow and RefreshUpTime
// return early, and the next CheckShipState on a working station turns it on again.
void ColonizeFactory_Model::CloseProcess() { CanShowCancelProperty.set(false); }

// Common path of the turret and the defence buttons: a damaged part must be repaired before its
// panel opens. With a cost of 0 the panel opens; with a cost of 300 and 120 crystals, 180 are
// offered; with 300 or more the player is asked to confirm the repair.
void ColonizeFactory_Model::repairOrOpen(std::int32_t cost, UiTag panel, const std::string& sureKey,
                                         void (*send)(std::int32_t, bool)) {
  if (!curStation_) return;
  // CheckShipState marks a part as damaged from a price of 1 upwards, so this limit and that one
  // have to stay the same.
  if (cost < 1) {
    enterWithUid(panel, curStation_->uid);
    return;
  }
  if (playerCrystal() < cost) {
    offerCrystal(cost - playerCrystal());
    return;
  }
  plat::bind::Handle<plat::bind::Context> self = handle();
  // The uid is copied now, so selecting another station while the dialog is open does not redirect
  // the repair. The IsSLG flag, in contrast, is read when the player confirms.
  const std::int32_t uid = curStation_->uid;
  UITopManager::popDialog(plat::text::Format(Corvane::UI::Localize(sureKey), cost), {}, [self, uid, send] {
    if (auto* m = static_cast<ColonizeFactory_Model*>(self.get())) send(uid, m->IsSLGProperty.get());
  }, true);
}

void ColonizeFactory_Model::TurrentFactory() {
  if (curStation_)
    repairOrOpen(curStation_->GetTurretFixCry(), UiTag::TurretDeploy, "Fix_Turret_Sure", &ColonizeManager::SendFixTurret);
}

void ColonizeFactory_Model::defenseFleets() {
  if (curStation_)
    repairOrOpen(curStation_->GetRefineAndGuardFixCry(), UiTag::DefendEdit, "Fix_Defense_Sure",
                 &ColonizeManager::SendFixRefine);
}

// The refine panel opens for a station that has at least one deployed building; otherwise a
// warning takes its place.
void ColonizeFactory_Model::Refine() {
  if (!curStation_) return;
  if (!curStation_->HasDeployedBuilding()) {
    factoryWarning("No_Refine");
    return;
  }
  enterWithUid(UiTag::Refines, curStation_->uid);
}

void ColonizeFactory_Model::Equip() {
  if (!curStation_) return;
  // The row's widget object bears its list position as its name.
  if (lastOwnSelected_) {
    if (const plat::GameObject* object = lastOwnSelected_->itemObject.get()) {
      // A name that is not a number leaves shipIndex at its earlier value, and so does a row
      // without a widget. The index is static on Equip_Model, so it is stored before the equipment
      // panel is entered.
      if (auto index = plat::text::TryParse<std::int32_t>(object->name())) Equip_Model::shipIndex = *index;
    }
  }
  enterWithUid(UiTag::Equipment, curStation_->uid);
}

// Opens the rename page with the selected row's uid. The new name reaches the row later, through
// ChangeColonizeName_RSP.
void ColonizeFactory_Model::ChangeName() {
  if (curStation_ && lastOwnSelected_ && lastOwnSelected_->myShip)
    ColonizeManager::CreateChangeNamePage({lastOwnSelected_->myShip->uid});
}

void ColonizeFactory_Model::MarkSlg() {
  const Slg& slg = Slg::instance();
  // The conditional binds more loosely than ||, so either battle kind picks the first key. Both
  // outcomes are warnings.
  factoryWarning(slg.In3V3() || slg.InCampBattle() ? "colonize_can_not_operate" : "not_in_slg");
}

// ---- listeners ----

void ColonizeFactory_Model::ShipUpgradeFinishHandler(std::int32_t uid) {
  // If the finished station is the shown one, curStation_ is replaced by the player's current
  // object for that uid, which also renews the model on stage if the object differs. Other
  // stations just get their row updated below.
  if (curStation_ && curStation_->uid == uid && Player::player) {
    if (auto next = Player::player->getColonizeStationByUID(uid)) curStation(next);
  }
  // FREE makes RefreshShipBar fetch the station again, mark the row as available and take it off
  // the upgrading list. The title comes after it, because it reads the name and level from the
  // selected row's station.
  RefreshShipBar(uid, ColonizeStation::FREE);
  RefreshColoNameAndLevel();
}

void ColonizeFactory_Model::ChangeColonizeName_RSP(std::int32_t uid) {
  RowPtr row = getOwnListButton(uid);
  auto station = Player::player ? Player::player->getColonizeStationByUID(uid) : nullptr;
  if (row && station) {
    // The custom name is free text, so it is escaped to keep markup characters in it from being
    // read as formatting.
    row->NameProperty.set(plat::ui::EscapeMarkup(station->m_customName));
    row->myShip = station;
    // Assigned directly and not through the curStation setter, so a rename does not reload the
    // model on stage.
    if (curStation_ && curStation_->uid == uid) curStation_ = station;
  }
  RefreshColoNameAndLevel();
}

void ColonizeFactory_Model::PlayerColonizeAni() {
  if (ColonizeShipBehaviour* shown = ColonizeShipBehaviour::current.get()) shown->SetColnizeShipAnimator(false);
  if (RankChallengeManager::InArenaGuide()) RankChallengeManager::GuideOver();
}

// Shared end of the turret and the defence repair; the caller passes the station method that marks
// the part as repaired and the flag that goes with it. An answer for a station that is no longer
// shown is ignored.
void ColonizeFactory_Model::partRepaired(std::int32_t uid, void (ColonizeStation::*markRepaired)(),
                                         plat::bind::Property<bool>& needFix) {
  if (!curStation_ || curStation_->uid != uid) return;
  ((*curStation_).*markRepaired)();
  // The station is marked before the row redraws its repair state, so both work from the repaired
  // part.
  needFix.set(false);
  if (lastOwnSelected_) {
    lastOwnSelected_->ChangeColonizeFixState();
    curStation(lastOwnSelected_->myShip);
  }
}

// Dropping the old subscriptions first makes a repeated call harmless, as otherwise one event
// would run its handler twice. The handlers capture this, so listeners_ must be cleared before the
// model goes, which the destructor does.
void ColonizeFactory_Model::AddListener() {
  RemoveListener();
  using Station = std::shared_ptr<ColonizeStation>;
  using Fort = std::shared_ptr<::Fort>;
  // A generic lambda, because the listener's type changes with the arguments its event carries.
  auto on = [this](EGameEvent event, auto listener) { listeners_.emplace_back(Messenger::AddListener(event, listener)); };
  on(EGameEvent::E_Colonize_Upgrade, Listener<std::int32_t>(this, "up", [this](const std::int32_t& uid) {
       // The answer counts only while the upgrade view is open. In any other mode the row, the
       // timer and the state are left alone.
       if (FactoryState() != STATE_UPGRADE) return;
       RefreshProcessing();
       if (lastOwnSelected_ && lastOwnSelected_->shipUID == uid && Player::player) {
         // The row needs the fresh station before RefreshShipBar runs, because that method marks
         // an upgrade only if the row's station already carries an upgrade event.
         if (auto s = Player::player->getColonizeStationByUID(uid)) lastOwnSelected_->myShip = s;
       }
       RefreshShipBar(uid, ColonizeStation::UPGRADING);
       FactoryState(STATE_NORMAL);
     }));
  for (EGameEvent event : {EGameEvent::E_Colonize_UpgradeOver, EGameEvent::E_Colonize_FinishUpgrade})
    on(event, Listener<std::int32_t>(this, "upover", [this](const std::int32_t& uid) { ShipUpgradeFinishHandler(uid); }));
  on(EGameEvent::E_Colonize_CancelUpgrade, Listener<std::int32_t>(this, "upcancel", [this](const std::int32_t& uid) {
       // The row is redrawn as cancelled but not taken off upgradingButtons here;
       // RefreshProcessing drops it once WorkingOver is true.
       RefreshShipBar(uid, ColonizeStation::CANCELUPGRADE);
     }));
  on(EGameEvent::E_Colonize_Delete, Listener<>(this, "delete", [this] {
       UIManager* panels = UIManager::Instance();
       // The event carries no uid and DeleteOwnSelected removes whatever is selected, so it is
       // obeyed only while the colonize factory is the current panel.
       if (panels && panels->currentTag == UiTag::ColonizeFactory) DeleteOwnSelected();
     }));
  on(EGameEvent::E_COLONIZE_PRODUCE, Listener<>(this, "produce", [this] {
       FactoryState(STATE_PRODUCING);
       RefreshProducingInfo();
     }));
  on(EGameEvent::E_COLONIZE_PRODUCE_CANCEL, Listener<>(this, "producecancel", [this] { FactoryState(STATE_PRODUCE); }));
  on(EGameEvent::E_COLONIZE_PRODUCED, Listener<>(this, "produced", [this] {
       // A production that ends while the player is in another mode must not pull them back to the
       // produce list, hence the test. The cancel handler above switches without one.
       if (FactoryState() == STATE_PRODUCING) FactoryState(STATE_PRODUCE);
     }));
  on(EGameEvent::E_COLONIZE_FIX, Listener<std::int32_t>(this, "fix", [this](const std::int32_t& uid) {
       // REPAIRING also puts the row on the upgrading list, which lets RefreshProcessing keep its
       // countdown running.
       RefreshShipBar(uid, ColonizeStation::REPAIRING);
       FactoryState(STATE_NORMAL);
     }));
  for (EGameEvent event : {EGameEvent::E_COLONIZE_FIX_EXECUTE, EGameEvent::E_COLONIZE_FIX_FINISH})
    on(event, Listener<std::int32_t>(this, "fixed", [this](const std::int32_t& uid) {
         RefreshShipBar(uid, ColonizeStation::FREE);
       }));
  on(EGameEvent::E_COLONIZE_FIX_CANCEL, Listener<std::int32_t>(this, "fixcancel", [this](const std::int32_t& uid) {
       RefreshShipBar(uid, ColonizeStation::BROKEN);
     }));
  on(EGameEvent::E_COLONIZE_TURRET_FIX, Listener<std::int32_t>(this, "turretfix", [this](const std::int32_t& uid) {
       partRepaired(uid, &ColonizeStation::FixTurretOver, TurretNeedFixProperty);
     }));
  on(EGameEvent::E_COLONIZE_DEFENSE_FIX, Listener<std::int32_t>(this, "defensefix", [this](const std::int32_t& uid) {
       partRepaired(uid, &ColonizeStation::FixRefineAndGuardOver, DefenseNeedFixProperty);
     }));
  for (EGameEvent event :
       {EGameEvent::E_OnInstallTurret, EGameEvent::E_OnUninstallTurret, EGameEvent::E_OnDestroy_Colonize_Turret})
    on(event, Listener<Station, std::int8_t, Fort>(this, "turrets", [this](const Station&, const std::int8_t&, const Fort&) {
         // The event's station, slot and fort are ignored and the counts of all rows are
         // refreshed.
         refreshAllTurretCounts();
       }));
  on(EGameEvent::E_ExitColonizeUpgrade, Listener<>(this, "exitup", [this] {
       if (FactoryState() == STATE_UPGRADE) FactoryState(STATE_NORMAL);
     }));
  on(EGameEvent::E_colonizeStationListChange,
     Listener<std::shared_ptr<Player::StationList>>(this, "list", [this](const std::shared_ptr<Player::StationList>&) {
       // The list in the event is not used, because RefreshShipList fetches the stations to show
       // from ColonizeManager.
       RefreshShipList();
     }));
  on(EGameEvent::E_colonizeRefresh, Listener<>(this, "refresh", [this] { RefreshShipList(); }));
  on(EGameEvent::E_ChangeColonizeName_RSP,
     Listener<std::int32_t>(this, "name", [this](const std::int32_t& uid) { ChangeColonizeName_RSP(uid); }));
  on(EGameEvent::E_PlayerColonizeAni, Listener<>(this, "ani", [this] { PlayerColonizeAni(); }));
  on(EGameEvent::E_buySkin, Listener<std::int16_t>(this, "buyskin", [this](const std::int16_t& sid) { BuySkinAndChange(sid); }));
  on(EGameEvent::E_ChangeSkin, Listener<>(this, "changeskin", [this] { RefreshSkinName(); }));
}

void ColonizeFactory_Model::RemoveListener() { listeners_.clear(); }
