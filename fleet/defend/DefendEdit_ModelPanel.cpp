// The defence editor model's panel side: its event listeners, the station switcher,
// turret repair and deployment, the shape change, sharing and guard upgrades.
#include <algorithm>

#include <fmt/format.h>

#include "base/colonize/ColonizeOrbitChange.h"
#include "base/guards/GuardManager.h"
#include "base/turrets/upgrade/POP_TurretOrGuardUp.h"
#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "platform/ui/Localization.h"
#include "scene/camera/TBOrbit.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendEdit_View.h"
#include "fleet/screen/PanelParts.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Sprite.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "battle/units/ShipState.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "player/map/Slg.h"
#include "ui/shell/UIManager.h"

using Corvane::UI::UiTag;
using Corvane::UI::UIManager;
using GuardStorageButton = TurretOrGuardCell;

// ---- the services below the editor ----

DefendEditServices DefendEditServices::Defaults() {
  // Each entry is a replaceable function object, so the editor reaches the stage, the battle
  // manager and the guard manager through this table. An entry that needs a live object looks it
  // up when called, not here, so the table can be built before any of them exist.
  DefendEditServices s;
  s.GetTurretFixCry = [](const ColonizeStation& station) { return station.GetTurretFixCry(); };
  s.GetRefineAndGuardFixCry = [](const ColonizeStation& station) { return station.GetRefineAndGuardFixCry(); };
  s.SendFixTurret = [](std::int32_t uid, bool isSlg) {
    SendGameRequest(DefendManager::COLONIZE_ALL_REQ, 20, true, [&](Corvane::Net::ByteBuffer& b) {
      b.writeInt(uid);
      b.writeBool(isSlg);
    });
  };
  // The stage's station model switches shape: with the editor's flag it first ends
  // editing with a layout save; it sends the new shape half a second later and
  // announces E_Translating_Over when the move ends.
  s.SetColnizeShipAnimator = [](bool defendEdit) {
    // Without a station model on the stage the call does nothing.
    if (ColonizeShipBehaviour* model = ColonizeShipBehaviour::current.get()) model->SetColnizeShipAnimator(defendEdit);
  };
  s.ResetShipPos = [](bool isBroad) {
    if (ColonizeShipBehaviour* model = ColonizeShipBehaviour::current.get()) model->ResetShipPos(isBroad);
  };
  s.inSlg = [] { return Slg::instance().InSlg(); };
  // The status bar's quick-buy, reached through the player's services (set by the hub).
  s.popCoinBuyRes = [](std::int32_t missing) {
    if (PlayerView* view = playerView().For("PopCoinBuyRes")) view->PopCoinBuyRes(missing, 0);
  };
  s.guardUpgradeEvent = [](std::int32_t guardUid) -> UpgradeEvent {
    // A null event stands for no upgrade, and it is also the answer while there is no guard
    // manager.
    const GuardManager* guards = GuardManager::Find();
    return guards ? guards->GetGuardtUpgradeEvent(guardUid) : nullptr;
  };
  s.changeShip = [](const std::shared_ptr<ColonizeStation>&) { BattleManager::isChangeShip = true; };
  // The sense is inverted here: true means the orbit change is still running, and
  // SelectChangeColonize refuses a switch until it turns false.
  s.stageChanging = [] { return !ColonizeOrbitChange::changeFinshed(); };
  s.openGuardUpgrade = [](const GuardStorageButton& cell, std::int32_t kind) {
    // The caller's cell is a local of OnBtnGuardUpgrade, so the pop-up gets its own shared cell
    // holding the same guard instead of a reference that would dangle.
    auto shown = std::make_shared<GuardStorageButton>();
    shown->SetGuard(cell.guard);
    POP_TurretOrGuardUp_View::Open(shown, kind);
  };
  return s;
}

// ---- listeners ----

void DefendEdit_Model::AddListener() {
  // Dropping the old subscriptions first makes a second AddListener harmless; otherwise one event
  // would run its handler twice, and a guard or ship handed back would be counted twice.
  RemoveListener();
  using StationPtr = std::shared_ptr<ColonizeStation>;
  using GuardPtr = std::shared_ptr<OwnedGuard>;
  using Int = std::int32_t;
  // The subscriptions are kept in listeners_, which is what ties them to the panel: they last
  // until RemoveListener empties the vector or the model goes away.
  auto add = [this](EGameEvent event, auto listener) {
    listeners_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  };
  // The list carried by the event is ignored, since initButtons rebuilds the buttons from the
  // current state.
  add(EGameEvent::E_colonizeStationListChange,
      Listener<std::shared_ptr<Player::StationList>>(this, "stations", [this](const auto&) { initButtons(); }));
  add(EGameEvent::E_Remove_Revocation,
      Listener<std::shared_ptr<Ship>>(this, "ship back", [this](const std::shared_ptr<Ship>& s) { Decr(s); }));
  add(EGameEvent::E_Remove_Revocation_Guard, Listener<GuardPtr>(this, "guard back", [this](const GuardPtr& g) { DecrGuard(g); }));
  add(EGameEvent::E_Guard_Sell_RSP,
      Listener<Int, Int>(this, "sold", [this](const Int& station, const Int& guard) { Guard_Sell_RSP(station, guard); }));
  add(EGameEvent::E_Guard_Bld_Done_RSP, Listener<>(this, "built", [this] { Guard_Bld_Done_RSP(); }));
  // The event's second value is unused; the guard's uid is read from the timer itself.
  add(EGameEvent::E_Guard_Upgrade_RSP,
      Listener<DefendEditServices::UpgradeEvent, Int>(
          this, "upgrade", [this](const DefendEditServices::UpgradeEvent& timer, const Int&) { On_Guard_Upgrade_RSP(timer); }));
  add(EGameEvent::E_Guard_Upg_Done_RSP, Listener<GuardPtr>(this, "upgraded", [this](const GuardPtr& g) { On_Guard_Upg_Done_RSP(g); }));
  add(EGameEvent::E_Guard_Upgrade_Cancel_RSP, Listener<bool, Int>(this, "upgrade cancelled", [this](const bool& ok, const Int& uid) {
        On_Guard_Upgrade_Cancel_RSP(ok, uid);
      }));
  add(EGameEvent::E_ShowSlider, Listener<float>(this, "slider", [this](const float& d) { ShowSlider(d); }));
  add(EGameEvent::E_RefreshDefendStage, Listener<>(this, "stage", [this] { RefreshDefendStage(); }));
  add(EGameEvent::E_SaveColFormationRsp, Listener<>(this, "saved", [this] { SaveColFormationRsp(); }));
  add(EGameEvent::E_ChangeColonize, Listener<StationPtr>(this, "switch", [this](const StationPtr& s) { COLONIZE_CHANGE(s); }));
  add(EGameEvent::E_ChangeColonize_Name, Listener<Int>(this, "names", [this](const Int& type) { RefreshColFormationList(type); }));
  add(EGameEvent::E_Translating_Over, Listener<>(this, "shape", [this] { TranslatingOver(); }));
  add(EGameEvent::E_STARTBATTLE_COUNTDOWN, Listener<>(this, "countdown", [this] { STARTBATTLE_COUNTDOWN(); }));
  add(EGameEvent::E_COLONIZE_TURRET_FIX, Listener<Int>(this, "repaired", [this](const Int& uid) { COLONIZE_TURRET_FIX(uid); }));
  add(EGameEvent::E_ClickShareShip, Listener<Int>(this, "share", [this](const Int& index) { SendShareColToOther(index); }));
}

// Destroying the subscriptions withdraws the handlers, so clearing an already empty vector is
// fine.
void DefendEdit_Model::RemoveListener() { listeners_.clear(); }

// ---- small commands ----

void DefendEdit_Model::ColBattleShow(bool open) {
  ColBattleShowProperty.set(open);
  // The caption names what the next press does: the close text while the list is open, the open
  // text while it is closed.
  ColonListBtnProperty.set(plat::ui::Localization::Get(open ? "Close_Colonize_List" : "Open_ColonList"));
}

void DefendEdit_Model::SetColonizeList() { ColBattleShow(!ColBattleShowProperty.get()); }

void DefendEdit_Model::SetFormationPanel() {
  ShowForamtionProperty.set(!ShowForamtionProperty.get());
  // Opening or closing the slot panel also leaves the choose-a-slot-to-save state, so the next
  // slot chosen is loaded rather than overwritten.
  FormationSaveTipsProperty.set(false);
}

void DefendEdit_Model::HideTip() { ShowTipProperty.set(false); }

void DefendEdit_Model::ShowRange() {
  m_show = !m_show;
  // The editor is handed the new value of m_show, not a toggle request, so the flag here decides
  // what is shown.
  if (DefendEditBehaviour* editor = Editor()) editor->ShowRange(m_show);
}

void DefendEdit_Model::resetLayer() {
  ShowTipProperty.set(true);
  switchLayer(0.0f);
}

void DefendEdit_Model::switchLayer(float value) {
  // The slider's 0 to 1 maps to a distance of 4 to 12: 0 gives 4, 0.5 gives 8 and 1 gives 12.
  // ShowSlider goes the other way, so both must keep the same scale.
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->idealDistance = value * 8.0f + 4.0f;
}

void DefendEdit_Model::OnSeclectRefine() {
  const auto& items = shipButtons.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->buttonClass != DefendUnitType::building) continue;
    // If the first refinery button is already selected there is no index change to react to, so
    // the selection handler is called directly.
    if (shipButtons.selectedIndex() == static_cast<int>(i)) {
      OnSelectionChange();
    } else {
      shipButtons.SelectItem(static_cast<int>(i));
    }
    return;
  }
}

// ---- station switcher ----

void DefendEdit_Model::CreatColonizeList() {
  // Clearing comes before the player check, so without a player the switcher is left empty rather
  // than showing old rows.
  ColonizeList.clear();
  if (!Player::player) return;
  auto& stations = Player::player->ColonizeStationList();
  // This sorts the list behind the returned reference in place, not a copy. Being stable, it keeps
  // the existing order of stations that SortByID treats as equal.
  std::stable_sort(stations.begin(), stations.end(), [](const auto& a, const auto& b) {
    // Null entries sort last: a real station comes before a null, and two nulls count as equal.
    // That keeps the ordering consistent, as the sort requires, and SortByID is never given a
    // null.
    if (!a || !b) return a && !b;
    return SortByID(*a, *b);
  });
  for (const auto& station : stations) {
    if (!station) continue;
    const std::int8_t state = station->state;
    const bool listed = state == 0 || state == 1 || state == 10 || state == 11;
    // Either repair cost of 1 or more keeps a station out. One in state 10 with turret cost 0 and
    // refinery and guard cost 5 is skipped; with both at 0 it is listed.
    if (!listed || services.GetTurretFixCry(*station) >= 1 || services.GetRefineAndGuardFixCry(*station) >= 1) continue;
    ColonizeList.add(std::make_shared<ColonizeChangeShipButton>(station));
  }
}

void DefendEdit_Model::SelectShip(std::int32_t uid) {
  // Every row is set, not just the chosen one, so the mark of the previous row goes off in the
  // same pass.
  for (const auto& row : ColonizeList.items()) row->Toggle(row->shipUID == uid);
}

void DefendEdit_Model::SelectChangeColonize() {
  // A switch needs a station model on the stage and no orbit change under way; otherwise the
  // choice is dropped before lastSelectCol changes, so the same row can be chosen again later.
  if (!ColonizeShipBehaviour::current || (services.stageChanging && services.stageChanging())) return;
  auto row = ColonizeList.selectedItem();
  // Choosing the row chosen last sends no second request.
  if (!row || row == lastSelectCol) return;
  lastSelectCol = row;
  SelectShip(row->shipUID);
  DefendManager::SendChangeColonize(row->shipUID, false);
  if (services.changeShip) services.changeShip(row->myShip);
}

void DefendEdit_Model::COLONIZE_CHANGE(const std::shared_ptr<ColonizeStation>& changed) {
  if (!changed || !Player::player) return;
  // Only the uid is taken from the event. The station is looked up again so that the manager, the
  // view and the stage all share the object the player holds.
  auto station = Player::player->getColonizeStationByUID(changed->uid);
  if (!station) {
    plat::log::warning(fmt::format("defence editor: switched to station {}, which the player does not hold", changed->uid));
    return;
  }
  (DefendManager::isAttack ? DefendManager::attackStation : DefendManager::defendStation) = station;
  if (DefendEdit_View* view = view_.get()) {
    view->station = station;
    if (DefendEdit_View::hooks.createForDefendEdit) DefendEdit_View::hooks.createForDefendEdit(station);
  }
  // The lists come last because they depend on the current station, which was replaced above.
  initButtons();
}

// ---- turrets ----

void DefendEdit_Model::EditTurret() {
  DefendEdit_View* view = view_.get();
  auto viewed = view ? view->station : nullptr;
  // Without a view or a station in it the cost counts as 0, which leads to the deployment branch
  // and not to a repair.
  const std::int32_t cost = viewed ? services.GetTurretFixCry(*viewed) : 0;
  if (cost < 1) {
    auto current = DefendManager::CurrentStation();
    DefendEditBehaviour* editor = Editor();
    // The layout is handed over before the turret panel opens. Outside a drill, ending the edit
    // does it, with the station's shape or 0 when there is none; in a drill the formation is sent
    // from the stage's model, with isTurret set beforehand.
    if (!BattleManager::isDrill) {
      if (editor) editor->EditEnd(true, current ? current->colonizeState : 0);
    } else if (ColonizeShipBehaviour* model = ColonizeShipBehaviour::current.get(); model && current) {
      DefendManager::isTurret = true;
      if (editor) editor->SendFormation(*model);
    } else {
      plat::log::error("Drill save formation fail");
    }
    if (view) view->recordFormation = true;
    Corvane::UI::UIArgs args;
    // In the map war the panel gets two arguments, the viewed station's uid and 1 for the attack
    // shape or 0 otherwise. Elsewhere it gets only the current station's uid, so the panel's
    // reader must keep to this order.
    if (BattleManager::isSlg) {
      const bool attackShape = current && ShipStateOf(current->colonizeState) == ShipState::Attack;
      args = {viewed ? viewed->uid : 0, attackShape ? 1 : 0};
    } else {
      args = {current ? current->uid : 0};
    }
    if (UIManager* panels = UIManager::Instance()) panels->Enter(UiTag::TurretDeploy, args);
    return;
  }
  const std::int32_t crystal = Player::player ? Player::player->Crystal() : 0;
  if (crystal < cost) {
    // Only the shortfall is offered: with a cost of 500 and 380 crystals the quick-buy is asked
    // for 120. No repair is sent on this path.
    if (services.popCoinBuyRes) services.popCoinBuyRes(cost - crystal);
    return;
  }
  // The dialog may be answered after the model is gone, so the callback holds a handle instead of
  // this; once the model is destroyed the handle yields null and the answer does nothing.
  plat::bind::Handle<plat::bind::Context> self = handle();
  std::string text = plat::ui::Localization::Get("Fix_Turret_Sure");
  try {
    text = plat::text::Format(text, cost);
  } catch (const plat::text::FormatError&) {
    // A text the package spells wrong for the format shows unformatted.
  }
  DefendManager::Confirm(text, [self] {
    if (auto* model = static_cast<DefendEdit_Model*>(self.get())) model->SureFixTurret();
  });
}

void DefendEdit_Model::SureFixTurret() {
  // The view and its station are looked up again, because time has passed since the dialog opened.
  // The repair goes to the station in view at the moment of the answer.
  DefendEdit_View* view = view_.get();
  if (!view || !view->station) return;
  services.SendFixTurret(view->station->uid, isSLG);
}

void DefendEdit_Model::COLONIZE_TURRET_FIX(std::int32_t stationUid) {
  DefendEdit_View* view = view_.get();
  // A reply for another station, for example after a switch made while the request was under way,
  // must not mark the one in view as repaired.
  if (!view || !view->station || view->station->uid != stationUid) return;
  view->station->FixTurretOver();
  TurretNeedFixProperty.set(false);
}

// ---- shape ----

bool DefendEdit_Model::ChangeCShipState() {
  if (const UIManager* panels = UIManager::Instance()) {
    const auto& history = panels->UIHistory;
    // The whole panel history is searched, not just its last entry, so the shape stays locked in
    // panels opened on top of the challenge arena too.
    if (std::find(history.begin(), history.end(), UiTag::RankChallenge) != history.end()) {
      if (DefendManager::notices.warning) DefendManager::notices.warning(plat::ui::Localization::Get("Rank_ColonizeShip_Factory_Tips"));
      return false;
    }
  }
  // The mask stays up until E_Translating_Over arrives and TranslatingOver takes it down.
  ShowMaskProperty.set(true);
  ShipStateBtn(!ShipStateBtnProperty.get());
  if (services.SetColnizeShipAnimator) services.SetColnizeShipAnimator(true);
  return true;
}

// ---- sharing ----

void DefendEdit_Model::ShareColFormation() {
  // The share button works as a toggle: a press while the list is open only closes it.
  if (ShowShareProperty.get()) {
    ShowShareProperty.set(false);
    return;
  }
  ShowShareProperty.set(true);
  fleet_screen::FillShareTargets(ShareList);
  if (DefendEdit_View* view = view_.get()) {
    // The background is sized from the filled list, so this must follow FillShareTargets: 3 rows
    // give 3 * 52 = 156.
    if (plat::ui::Sprite* bg = view->shareBg.get()) bg->height = kShareRowHeight * static_cast<int>(ShareList.size());
  }
}

void DefendEdit_Model::SendShareColToOther(std::int32_t index) {
  // The list closes first, so it is also closed when one of the checks below stops the send.
  ShowShareProperty.set(false);
  auto station = DefendManager::CurrentStation();
  if (!station) {
    plat::log::warning("layout share without a colonize ship in view");
    return;
  }
  // The channel is sent as one byte. Without this check the cast would wrap, turning 256 into 0
  // and -1 into 255, and the layout would go to the wrong chat.
  if (index < 0 || index > 255) {
    plat::log::warning(fmt::format("layout share to chat {}, which is no chat channel", index));
    return;
  }
  const ColonizeStation& defence = *station;
  DefendManager::SendShareCol(defence.colonizeState, defence.m_skinSid, static_cast<std::uint8_t>(index), editorUnits());
}

// ---- guard upgrades ----

void DefendEdit_Model::openGuardUpgradeView(const std::shared_ptr<OwnedGuard>& guard) {
  auto cell = std::make_shared<GuardStorageButton>();
  cell->SetGuard(guard);
  // The cell is converted to a StorageButton pointer explicitly, so the broadcast carries the base
  // type and not GuardStorageButton.
  Messenger::Broadcast(EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW, std::shared_ptr<StorageButton>(cell), kGuardUpgradeFrom);
}

void DefendEdit_Model::On_Guard_Upgrade_RSP(const DefendEditServices::UpgradeEvent& timer) {
  if (!timer) return;
  for (const auto& b : GuardButtons.items()) {
    if (b->m_guard && b->m_guard->uid == timer->guardUid) {
      // The button takes the timer before the upgrade view is refreshed, so both show the running
      // upgrade.
      b->UpEvent(timer);
      openGuardUpgradeView(b->m_guard);
      return;
    }
  }
}

void DefendEdit_Model::On_Guard_Upg_Done_RSP(const std::shared_ptr<OwnedGuard>& guard) {
  if (!guard) return;
  for (const auto& b : GuardButtons.items()) {
    if (b->m_guard && b->m_guard->uid == guard->uid) {
      b->Refresh(guard);
      openGuardUpgradeView(guard);
      // At the top level nothing is left to upgrade, so the view that was just given the new guard
      // is told to close.
      if (guard->IsMax()) Messenger::Broadcast(EGameEvent::E_CLOSE_TURRET_OR_GUARD_UP_VIEW);
      return;
    }
  }
}

void DefendEdit_Model::On_Guard_Upgrade_Cancel_RSP(bool success, std::int32_t /*stationUid*/) {
  // The event names only the station, not the guard, so the cancelled upgrade is taken to be that
  // of the selected button. Passing null to UpEvent removes its timer.
  auto selected = GuardButtons.selectedItem();
  if (!success || !selected) return;
  selected->UpEvent(nullptr);
  openGuardUpgradeView(selected->m_guard);
}

void DefendEdit_Model::Guard_Sell_RSP(std::int32_t /*stationUid*/, std::int32_t guardUid) {
  for (const auto& b : GuardButtons.items()) {
    if (!b->m_guard || b->m_guard->uid != guardUid) continue;
    // This is read before the removal, because b refers to an element of the list and must not be
    // used afterwards. For the same reason the loop returns instead of going on.
    const bool wasSelected = lastSelected_ == b;
    GuardButtons.remove(b.get());
    if (wasSelected) {
      // The sold guard must not stay the unit that a tap places. The first remaining guard takes
      // over, and the handler also runs when the list is now empty.
      lastSelected(nullptr);
      if (!GuardButtons.empty()) GuardButtons.SelectItem(0);
      OnGuardSelectionChange();
    }
    return;
  }
}

void DefendEdit_Model::RefreshGuardButtons(int index) {
  // An existing selection is left alone, and an index outside the list is ignored, which covers an
  // empty list.
  if (GuardButtons.selectedIndex() < 0 && index >= 0 && index < static_cast<int>(GuardButtons.size())) {
    GuardButtons.SelectItem(index);
  }
}

void DefendEdit_Model::SetGuardByUid(std::int32_t guardUid) {
  const auto& items = GuardButtons.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]->m_guard || items[i]->m_guard->uid != guardUid) continue;
    // The shared pointer is copied so the button stays alive even if a selection handler changes
    // the list.
    auto button = items[i];
    // RefreshGuardButtons selects only when nothing is selected, so the selection is cleared
    // first; otherwise a different selected guard would stay.
    GuardButtons.SelectItem(-1);
    RefreshGuardButtons(static_cast<int>(i));
    OnBtnGuardUpgrade(*button);
    return;
  }
}

void DefendEdit_Model::OnBtnGuardUpgrade(DefendUnitButton& button) {
  if (services.inSlg && services.inSlg()) {
    if (DefendManager::notices.warning) DefendManager::notices.warning(plat::ui::Localization::Get("Jump_tips"));
    return;
  }
  if (!button.m_guard) return;
  GuardStorageButton cell;
  cell.SetGuard(button.m_guard);
  const auto& items = GuardButtons.items();
  // The button is found by its guard's uid, not by its address, so another button object for the
  // same guard still leads to the listed one. A guard that is not listed opens no pop-up.
  const auto it = std::find_if(items.begin(), items.end(), [&](const auto& b) {
    return b->m_guard && b->m_guard->uid == button.m_guard->uid;
  });
  if (it == items.end()) return;
  const int index = static_cast<int>(it - items.begin());
  if (GuardButtons.selectedIndex() != index) GuardButtons.SelectItem(index);
  // The handler is called directly so that it also runs when the index was already right and
  // SelectItem was skipped.
  OnGuardSelectionChange();
  if (services.openGuardUpgrade) services.openGuardUpgrade(cell, kGuardUpgradeFrom);
}

// ---- other handlers ----

void DefendEdit_Model::RefreshDefendStage() {
  auto station = DefendManager::CurrentStation();
  if (station && DefendEdit_View::hooks.createForDefendEdit) DefendEdit_View::hooks.createForDefendEdit(station);
  // The station is read again because the hook above may have replaced the current one; the
  // population count must come from the station now in place.
  station = DefendManager::CurrentStation();
  initButtons();
  refreshDefendPopnum(station ? station->currentPopNum() : 0);
  refresh();
  RefreshColFormationList(0);
}

void DefendEdit_Model::STARTBATTLE_COUNTDOWN() {
  if (!BattleManager::InBattleScene() || handingOver_) return;
  UIManager* panels = UIManager::Instance();
  if (!panels) return;
  // Entering the battle panel hides this one and so withdraws this listener; the
  // flag keeps the broadcast below from reaching it again in any case.
  handingOver_ = true;
  // The order matters: the battle panel is entered first, then the last history entry is dropped,
  // and only then is the countdown broadcast again, so that listeners added by entering the panel
  // receive it.
  panels->Enter(UiTag::Battle);
  if (!panels->UIHistory.empty()) panels->UIHistory.pop_back();
  Messenger::Broadcast(EGameEvent::E_STARTBATTLE_COUNTDOWN);
  // Lowering the flag lets a later countdown hand over again.
  handingOver_ = false;
}
