/*
 * Backs the turret list of the deployment screen and turns events into changes of that list.
 * Choosing a tab sets the tab index, rebuilds the cells from TurretManager's data and selects a
 * cell; the selection handler then fills the detail properties. Drops and taps arrive at OnDrop,
 * which asks the manager to install or uninstall, and the answers come back as messages that
 * rebuild the list. Two records of the selection run side by side: the list's own selected item
 * and lastSelected_, which outlives a cleared selection until it is reset explicitly. Messages are
 * heard between AddListener and RemoveListener.
 */
#include "base/turrets/deploy/TurretDeploy_Model.h"

#include <algorithm>
#include <cmath>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/TurretManager.h"
#include "base/turrets/deploy/TurretDeploy_View.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "base/colonize/ColonizeStageBehaviour.h"
#include "player/map/Slg.h"
#include "ui/shell/UIManager.h"

using plat::ui::Localization;

namespace {

TurretManager* deployTurrets() { return TurretManager::Find(); }

// Stable on (sortId, uid): equal keys keep a fixed order.
void sortTurrets(std::vector<std::shared_ptr<Fort>>& list) {
  // Pairs compare sortId first and uid second, so (2, 9) comes before (3, 1). A null entry takes
  // the key (0, 0) instead of being dereferenced.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    const auto ka = a ? std::pair{a->sortId, a->uid} : std::pair{0, 0};
    const auto kb = b ? std::pair{b->sortId, b->uid} : std::pair{0, 0};
    return ka < kb;
  });
}

// Cuts toward zero, so 12.9 gives 12. NaN and the infinities give 0, because converting them to an
// integer is undefined.
std::int32_t whole(float value) { return std::isfinite(value) ? static_cast<std::int32_t>(value) : 0; }

// The upgrade pop-up, where it is open, shows the cell again.
void refreshDeployPopup(const std::shared_ptr<TurretDragButton>& cell) {
  Messenger::Broadcast(EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW, std::shared_ptr<StorageButton>(cell),
                       TurretDragButton::kTurretKind);
}

}  // namespace

TurretDeploy_Model::TurretDeploy_Model(plat::Ref<TurretDeploy_View> view) : m_view(std::move(view)) {
  registerCollection("turretListButtons", turretListButtons);
  registerProperty("TabIndex", TabIndexProperty);
  registerProperty("TipsInfo", TipsInfoProperty);
  registerProperty("IsShowInfo", IsShowInfoProperty);
  registerProperty("ShowInfo", ShowInfoProperty);
  registerProperty("TurretName", TurretNameProperty);
  registerProperty("Hp", HpProperty);
  registerProperty("Dps", DpsProperty);
  registerProperty("Range", RangeProperty);
  registerProperty("Energy", EnergyProperty);
  registerProperty("WeaponIcon", WeaponIconProperty);
  registerProperty("WeaponTip", WeaponTipProperty);
  registerProperty("DefendIcon", DefendIconProperty);
  registerProperty("DefendTip", DefendTipProperty);
  registerProperty("RangeTip", RangeTipProperty);
  registerProperty("EnergyTip", EnergyTipProperty);
  registerProperty("PopInfo", PopInfoProperty);
  registerProperty("ShowBattleTimer", ShowBattleTimerProperty);
  registerProperty("LastedTime", LastedTimeProperty);
  registerProperty("IsShowState", IsShowStateProperty);
  registerProperty("ShipStateBtn", ShipStateBtnProperty);
  registerProperty("ShowMask", ShowMaskProperty);
  registerCommand("ChooseTurret_Idle", [this] { ChooseTurret_Idle(); });
  registerCommand("ChooseTurret_Equipped", [this] { ChooseTurret_Equipped(); });
  registerCommand("ChangeCShipState", [this] { ChangeCShipState(); });
  registerCommand("ShowTurretInfo", [this] { ShowTurretInfo(); });
  registerCommand("CloseInfo", [this] { CloseInfo(); });
  // The view is looked up when the command runs, not when it is registered, so the command does
  // nothing once the reference is empty.
  registerCommand("Back", [this] {
    if (TurretDeploy_View* view = m_view.get()) view->back();
  });
  // The handler captures this. selection_ is declared after turretListButtons and is therefore
  // destroyed before the list it observes.
  selection_ = turretListButtons.onSelectionChanged([this] { onSelectionChange(); });
}

TurretDeploy_Model::~TurretDeploy_Model() = default;

// The old cell is switched off before the new one is switched on, so storing the same cell again
// leaves it on. Null just switches the old one off.
void TurretDeploy_Model::lastSelectedTurretStore(const std::shared_ptr<TurretDragButton>& cell) {
  if (lastSelected_) lastSelected_->Toggle(false);
  lastSelected_ = cell;
  if (lastSelected_) lastSelected_->Toggle(true);
}

// The station comes from the ship model now on the stage, not from the view, and is null when
// there is no model.
std::shared_ptr<ColonizeStation> TurretDeploy_Model::shownStation() const {
  ColonizeShipBehaviour* model = ColonizeShipBehaviour::current.get();
  return model ? model->colonizeStation : nullptr;
}

void TurretDeploy_Model::ChooseTab(std::int32_t tab) {
  // The tab has to be set before the refresh, which reads it to decide where the turrets come
  // from.
  TabIndexProperty.set(tab);
  if (TurretDeploy_View* view = m_view.get()) view->ResetScroll();
  RefreshTurretList();
  // The refresh has already run, so position 0 belongs to the new tab. An empty list skips the
  // selection.
  if (!turretListButtons.empty()) SelectByIndex(0);
}

// Cells are matched to turrets by position, not by uid, so a cell can end up showing another
// turret. With 5 cells and 3 turrets, cells 0 to 2 are refreshed, then 4 and 3 are removed from
// the end.
void TurretDeploy_Model::RefreshTurretList() {
  TurretManager* m = deployTurrets();
  const bool idleTab = TabIndex() == TAB_IDLE;
  if (!m) {
    // Without a manager the list becomes empty, and the trimming below then removes every cell.
    turretList.clear();
  } else if (idleTab) {
    // This sorts the manager's own list in place and then copies it, while the equipped branch
    // sorts just the screen's copy.
    sortTurrets(m->FortList());
    turretList = m->FortList();
  } else {
    const TurretDeploy_View* view = m_view.get();
    turretList = m->GetForts_Equipped(view ? view->curStationUid : 0);
    sortTurrets(turretList);
  }
  for (std::size_t i = 0; i < turretList.size(); ++i) {
    // A position past the end gives null, which leads to the branch that appends a new cell.
    std::shared_ptr<TurretDragButton> cell = turretListButtons.at(i);
    if (cell) {
      cell->Refresh(turretList[i], idleTab);
    } else {
      cell = std::make_shared<TurretDragButton>(turretList[i], idleTab);
      turretListButtons.add(cell);
    }
    // A cell with a running upgrade joins the ticking list once; the search keeps repeated
    // refreshes from adding it again. Cells whose job has gone are dropped later by RefreshTimes.
    if (cell->UpEvent() && std::find(ProccessButtons.begin(), ProccessButtons.end(), cell) == ProccessButtons.end())
      ProccessButtons.push_back(cell);
  }
  while (turretListButtons.size() > turretList.size()) turretListButtons.removeAt(turretListButtons.size() - 1);
  nameRows();
}

// Adding or removing cells shifts positions, so this has to run after each such change to keep row
// names equal to list positions.
void TurretDeploy_Model::nameRows() {
  if (TurretDeploy_View* view = m_view.get()) view->NameRows();
}

// A linear search that passes over cells without a turret, so a leftover uid on such a cell cannot
// match. Null means the turret is not in the current tab's list.
std::shared_ptr<TurretDragButton> TurretDeploy_Model::cellOf(std::int32_t uid) const {
  for (const auto& cell : turretListButtons.items()) {
    if (cell && cell->m_turret() && cell->uid == uid) return cell;
  }
  return nullptr;
}

void TurretDeploy_Model::SelectByUid(std::int32_t uid) {
  auto cell = cellOf(uid);
  if (!cell) {
    turretListButtons.SelectItem(-1);
    IsShowInfoProperty.set(false);
    return;
  }
  IsShowInfoProperty.set(true);
  turretListButtons.SelectItem(turretListButtons.indexOf(cell.get()));
}

// A negative index is turned into "no cell" before the cast, which would otherwise make it a huge
// unsigned position.
void TurretDeploy_Model::SelectByIndex(std::int32_t index) {
  auto cell = index >= 0 ? turretListButtons.at(static_cast<std::size_t>(index)) : nullptr;
  if (!cell || !cell->m_turret()) {
    turretListButtons.SelectItem(-1);
    IsShowInfoProperty.set(false);
    return;
  }
  IsShowInfoProperty.set(true);
  turretListButtons.SelectItem(index);
}

void TurretDeploy_Model::onSelectionChange() {
  auto cell = turretListButtons.selectedItem();
  // A cleared selection ends here, so SelectItem(-1) alone leaves lastSelected_ and its toggle as
  // they were. Code that must drop the cell also calls lastSelectedTurretStore(nullptr), as the
  // sell handler and Clear do.
  if (!cell) return;
  TipsInfoProperty.set(Localization::Get("Turret_Drap_Tip"));
  lastSelectedTurretStore(cell);
  // The turret sent may be null, since a cell can be without one; the details are filled only from
  // a real turret.
  Messenger::Broadcast(EGameEvent::E_OnSelectTurret, cell->m_turret());
  if (cell->m_turret()) FillInfo(*cell->m_turret());
}

void TurretDeploy_Model::FillInfo(const Fort& turret) {
  DefendIconProperty.set(std::string(ResourceDefine::GetDefendAttributeIcon(turret.armorType)));
  const auto weapon = static_cast<std::int32_t>(turret.GetWeaponShowType());
  // The type number is part of the text key, so type 3 reads "ship_weapon_tips_3". END is not
  // looked up.
  if (weapon != static_cast<std::int32_t>(ShipWeaponType::END)) {
    WeaponIconProperty.set(std::string(ResourceDefine::GetAttackAttributeIcon(weapon)));
    WeaponTipProperty.set(Localization::Get("ship_weapon_tips_" + std::to_string(weapon)));
  }
  RangeTipProperty.set(Localization::Get("ship_range_tips"));
  EnergyTipProperty.set(Localization::Get("turret_energy_tips"));
  DefendTipProperty.set(Localization::Get("ship_defend_tips_" + std::to_string(turret.armorType)));
  TurretNameProperty.set(Localization::Get(turret.name));
  RangeProperty.set(whole(turret.range));
  HpProperty.set(whole(turret.life));
  // The cast lets the call run on the caller's own turret rather than on a copy.
  DpsProperty.set(whole(const_cast<Fort&>(turret).AttackWithEquipts()));
  EnergyProperty.set(turret.needPop);
  IsShowInfoProperty.set(true);
}

void TurretDeploy_Model::RefreshPopInfo(const ColonizeStation* station) {
  if (!station) return;
  // Current count first, then the total, as in "3/10". A null station leaves the previous text.
  PopInfoProperty.set(std::to_string(station->currentPopNum()) + "/" + std::to_string(station->popNum()));
}

void TurretDeploy_Model::OnDrop(std::int32_t p, std::int32_t s) {
  if (Slg::instance().In3V3()) {
    WarnKey("can_not_update_colonize_in_melee_slg");
    return;
  }
  TurretManager* m = deployTurrets();
  auto station = shownStation();
  // Slots are keyed by an 8-bit number. Without the range check a value such as 300 would wrap to
  // 44 and address a different slot.
  if (!m || !station || s < INT8_MIN || s > INT8_MAX) return;
  const auto slot = static_cast<std::int8_t>(s);
  // An occupied slot is emptied whatever cell was dropped, so p is not looked at here and a tap
  // with nothing selected (p = -1) can still take a turret out.
  if (station->forts->contains(slot)) {
    m->UnInstallTurret(slot);
    RefreshTurretList();
    return;
  }
  auto cell = p >= 0 ? turretListButtons.at(static_cast<std::size_t>(p)) : nullptr;
  if (!cell) return;
  if (cell->m_turret()) {
    // The list is not rebuilt here. The install messages handled in AddListener do that once the
    // outcome is known.
    m->InstallTurret(slot, cell->m_turret());
    return;
  }
  WarnKey("Can_Not_Equipt");
  RefreshTurretList();
}

void TurretDeploy_Model::RefreshTimes() {
  // Walking backwards keeps erasing simple: removing entry 1 of 3 moves entry 2 down, and that one
  // has already been visited. The test before the decrement also lets the unsigned index stop at
  // 0.
  for (std::size_t i = ProccessButtons.size(); i-- > 0;) {
    const auto& cell = ProccessButtons[i];
    if (cell && cell->UpEvent()) {
      cell->UpdateTime();
    } else {
      // cell refers to the vector's own element and must not be used after this erase.
      ProccessButtons.erase(ProccessButtons.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void TurretDeploy_Model::ChangeCShipState() {
  Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance();
  // The whole history is searched, not just the latest panel, so the switch stays refused while
  // RankChallenge is anywhere beneath this screen.
  if (panels && std::find(panels->UIHistory.begin(), panels->UIHistory.end(), Corvane::UI::UiTag::RankChallenge) !=
                    panels->UIHistory.end()) {
    WarnKey("Rank_ColonizeShip_Factory_Tips");
    return;
  }
  // The mask stays up while the model changes shape; the E_Translating_Over listener takes it down
  // again.
  ShowMaskProperty.set(true);
  ShipStateBtnProperty.set(!ShipStateBtnProperty.get());
  // The station model on the stage changes shape and reports it.
  if (ColonizeShipBehaviour* model = ColonizeShipBehaviour::current.get()) model->SetColnizeShipAnimator(false);
}

void TurretDeploy_Model::ShowTurretInfo() {
  ShowInfoProperty.set(true);
  if (TurretDeploy_View* view = m_view.get()) view->PlayInfoTween();
}

void TurretDeploy_Model::onUpgradeStart(const std::shared_ptr<TurretUpgradeEvent>& job) {
  if (!job) return;
  auto cell = cellOf(job->Uid());
  if (!cell) return;
  // The job has to be attached before RefreshTimes runs, because that call drops cells without
  // one.
  cell->UpEvent(job);
  if (std::find(ProccessButtons.begin(), ProccessButtons.end(), cell) == ProccessButtons.end())
    ProccessButtons.push_back(cell);
  if (cell == lastSelected_) refreshDeployPopup(cell);
  // Updates the remaining time at once instead of waiting up to a second for the view's next tick.
  RefreshTimes();
  PlayDefenceSound("SE_Upgrade");
}

// Handles a finished upgrade. The cell takes over the turret object that came with the message,
// then is selected; a turret that is not listed on this tab clears the selection instead.
void TurretDeploy_Model::onUpgraded(const std::shared_ptr<Fort>& turret) {
  if (!turret) return;
  auto cell = cellOf(turret->uid);
  if (!cell) {
    turretListButtons.SelectItem(-1);
    IsShowInfoProperty.set(false);
    return;
  }
  cell->Refresh(turret, TabIndex() == TAB_IDLE);
  SelectByUid(turret->uid);
  if (lastSelected_ && lastSelected_->m_turret()) {
    // Filled directly, so the new values appear even if the cell was already selected and no
    // selection change is reported.
    FillInfo(*lastSelected_->m_turret());
    // A turret at its maximum has no further upgrade to offer, so the pop-up is closed rather than
    // refreshed.
    if (lastSelected_->m_turret()->IsMax()) {
      Messenger::Broadcast(EGameEvent::E_CLOSE_TURRET_OR_GUARD_UP_VIEW);
    } else {
      refreshDeployPopup(lastSelected_);
    }
  }
}

void TurretDeploy_Model::onBattleStart() {
  if (TurretDeploy_View* view = m_view.get()) view->OnBattleStart();
}

void TurretDeploy_Model::AddListener() {
  // Dropping the stored subscriptions first keeps a second call from leaving two handlers for one
  // message.
  listeners_.clear();
  auto add = [this](EGameEvent event, auto listener) {
    listeners_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  };
  using StationFort = Listener<std::shared_ptr<ColonizeStation>, std::int8_t, std::shared_ptr<Fort>>;
  add(EGameEvent::E_TURRET_UPGRADE_RSP,
      Listener<std::shared_ptr<TurretUpgradeEvent>, std::int32_t>(
          this, "upgrade", [this](const auto& job, const auto&) { onUpgradeStart(job); }));
  add(EGameEvent::E_TURRET_SELL_RSP, Listener<std::int32_t, std::int32_t>(this, "sell", [this](const auto&, const auto& uid) {
        auto cell = cellOf(uid);
        if (!cell) return;
        // Both selection records are reset before the cell is removed; lastSelected_ shares
        // ownership and would otherwise keep the sold turret's cell alive.
        if (cell == lastSelected_) {
          turretListButtons.SelectItem(-1);
          lastSelectedTurretStore(nullptr);
        }
        turretListButtons.remove(cell.get());
        nameRows();
      }));
  add(EGameEvent::E_TURRET_BLD_DONE_RSP, Listener<>(this, "built", [this] { RefreshTurretList(); }));
  add(EGameEvent::E_TURRET_ADD, Listener<std::shared_ptr<Fort>>(this, "added", [this](const auto&) { RefreshTurretList(); }));
  add(EGameEvent::E_TURRET_UPG, Listener<std::shared_ptr<Fort>>(this, "upgraded", [this](const auto& f) { onUpgraded(f); }));
  add(EGameEvent::E_TURRET_INSTALL_RSP, Listener<bool, std::int32_t>(this, "install", [this](const auto& ok, const auto& uid) {
        if (ok) {
          // Taking out the installed turret's own cell first keeps the others paired with their
          // turrets. With cells A, B, C and B installed, the refresh then meets A, C; otherwise
          // B's cell would be given turret C and the last cell trimmed.
          if (auto cell = cellOf(uid)) {
            turretListButtons.remove(cell.get());
            nameRows();
          }
        }
        RefreshTurretList();
      }));
  add(EGameEvent::E_OnInstallTurret, StationFort(this, "installed", [this](const auto& station, const auto&, const auto&) {
        RefreshPopInfo(station.get());
        RefreshTurretList();
      }));
  add(EGameEvent::E_OnUninstallTurret, StationFort(this, "uninstalled", [this](const auto& station, const auto&, const auto&) {
        RefreshPopInfo(station.get());
        RefreshTurretList();
        if (!turretListButtons.empty()) SelectByIndex(0);
      }));
  add(EGameEvent::E_OnUninstallTurret_Success, Listener<>(this, "uninstallOk", [this] { RefreshTurretList(); }));
  add(EGameEvent::E_OnDragAndReleaseTurret,
      Listener<std::int32_t, std::int32_t>(this, "drop", [this](const auto& p, const auto& s) { OnDrop(p, s); }));
  add(EGameEvent::E_TURRET_UPGRADE_CANCEL_RSP, Listener<bool, std::int32_t>(this, "cancel", [this](const auto& ok, const auto&) {
        if (!ok) {
          RefreshTurretList();
          return;
        }
        if (!lastSelected_) return;
        lastSelected_->UpgradeCancel();
        refreshDeployPopup(lastSelected_);
      }));
  // The new values come through onUpgraded. A successful finish here just makes sure that
  // something is selected, and a failed one rebuilds the list.
  add(EGameEvent::E_TURRET_UPGRADE_FINISH_RSP, Listener<bool, std::int32_t>(this, "finish", [this](const auto& ok, const auto&) {
        if (!ok) {
          RefreshTurretList();
          return;
        }
        if (!turretListButtons.empty() && !turretListButtons.selectedItem()) SelectByIndex(0);
      }));
  add(EGameEvent::E_OpenUpgradeDetail_Turret,
      Listener<std::shared_ptr<TurretDragButton>>(this, "detail", [this](const auto& cell) {
        const int index = cell ? turretListButtons.indexOf(cell.get()) : -1;
        // A cell that does not belong to this list has no index and is ignored.
        if (index < 0) return;
        turretListButtons.SelectItem(index);
        lastSelectedTurretStore(cell);
      }));
  add(EGameEvent::E_Refresh_TimeHourglass, Listener<>(this, "hourglass", [this] {
        if (!lastSelected_) return;
        TurretManager* m = deployTurrets();
        // The job is read again from the manager. If there is none, the cell loses its job and
        // RefreshTimes drops it on its next pass.
        lastSelected_->UpEvent(m ? m->GetTurretUpgradeEvent(lastSelected_->uid) : nullptr);
      }));
  add(EGameEvent::E_Translating_Over, Listener<>(this, "translated", [this] { ShowMaskProperty.set(false); }));
  add(EGameEvent::E_STARTBATTLE_COUNTDOWN, Listener<>(this, "battle", [this] { onBattleStart(); }));
}

// The view calls this after RemoveListener, so no message can refill the list afterwards.
// lastSelected_ is reset separately because clearing the selection does not touch it.
void TurretDeploy_Model::Clear() {
  turretListButtons.SelectItem(-1);
  lastSelectedTurretStore(nullptr);
  turretListButtons.clear();
  ProccessButtons.clear();
  turretList.clear();
}
