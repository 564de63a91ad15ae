/*
 * Adds the turret side to the shared unit tab: the values shown for a turret, the way to the
 * deploy screen and the events the tab answers. fillInfo remembers the turret last shown in
 * m_curTurret, and onWorkersOrCrystal uses it to refresh the info when workers or crystals change.
 * Server answers arrive through the listeners of subscribe: successes update cells or reload the
 * page, and failed ones mostly end in refused.
 */
#include "base/turrets/tabs/TurretPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "core/ResourceDefine.h"
#include "player/Player.h"
#include "ui/shell/UIManager.h"

TurretPanel_Model::TurretPanel_Model() : UnitTab_Model("TurretList", "HaveTurret", "TurretName", TAB_TURRET, Type_Turret) {
  registerProperty("CanUpgrade", CanUpgradeProperty);
  registerProperty("Hp", HpProperty);
  registerProperty("Dps", DpsProperty);
  registerProperty("WeaponIcon", WeaponIconProperty);
  registerProperty("WeaponName", WeaponNameProperty);
  registerCommand("Sort", [this] { Sort(); });
  // Template buttons bound to either name run the same Sort.
  registerCommand("Refresh", [this] { Sort(); });
  registerCommand("GoDeploy", [this] { GoDeploy(); });
  registerCommand("Clear", [this] { Clear(); });
}

void TurretPanel_Model::setLockDes(bool value) {
  const auto first = cellAt(0);
  // The first cell stands for the whole list: if it holds no unit, the lock text stays hidden even
  // when asked for.
  IsLockDesProperty.set(value && first && first->unit);
}

void TurretPanel_Model::announceSelected(const std::shared_ptr<Fort>& turret) {
  Messenger::Broadcast(EGameEvent::E_OnSelectTurret, turret);
}

void TurretPanel_Model::fillInfo(const std::shared_ptr<Fort>& turret) {
  m_curTurret = turret;
  CanUpgradeProperty.set(true);
  HpProperty.set(fmt::format("{}", turret->life));
  // The fraction is cut off, not rounded, and the integer type keeps a decimal point out of the
  // text: 1234.9 shows as 1234.
  DpsProperty.set(fmt::format("{}", static_cast<std::int64_t>(std::trunc(turret->AttackWithEquipts()))));
  RangeProperty.set(turret->range);
  const auto weapon = static_cast<std::int32_t>(turret->GetWeaponShowType());
  // Types outside 0 to 2 are not passed to ResourceDefine; icon and name then keep their values.
  if (weapon >= 0 && weapon <= 2) {
    WeaponIconProperty.set(std::string(ResourceDefine::GetAttackAttributeIcon(weapon)));
    WeaponNameProperty.set(ResourceDefine::GetAttackAttributeName(weapon));
  }
}

// An installed turret leads to its own station, otherwise the home station is used, and 0 if there
// is none. With a selected turret on station 12 the screen opens for 12; with an idle one, whose
// station is 0, it opens for home.
void TurretPanel_Model::GoDeploy() {
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!ui) return;
  std::int32_t stationUid = 0;
  const auto cell = selectedCell();
  if (cell && cell->unit && cell->turretColonizeUid() != 0) {
    stationUid = cell->turretColonizeUid();
  } else if (Player* p = Player::player.get()) {
    if (auto home = p->getColonizeStationByState(Player::CS_DEFEND_HOME)) stationUid = home->uid;
  }
  ui->Enter(Corvane::UI::UiTag::TurretDeploy, {stationUid});
}

// Closes the info and makes sure something is selected; an existing selection is kept.
void TurretPanel_Model::refused() {
  IsShowInfoProperty.set(false);
  if (!selectedCell()) SetSelected(0);
}

void TurretPanel_Model::onWorkersOrCrystal() {
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  // Worker and crystal changes matter here while the factory screen is the current one and a
  // turret has been shown before.
  if (!ui || ui->currentTag != Corvane::UI::UiTag::TurretFactory || !m_curTurret) return;
  refreshInfo(m_curTurret, false);
}

void TurretPanel_Model::subscribe(std::vector<Messenger::Subscription>& into) {
  using E = EGameEvent;
  using I = std::int32_t;
  into.emplace_back(Messenger::AddListener(E::E_SCVChange, Listener<I, I>(this, "workers", [this](const I&, const I&) {
                                             onWorkersOrCrystal();
                                           })));
  into.emplace_back(Messenger::AddListener(E::E_Player_Crystal_Change,
                                           Listener<I>(this, "crystal", [this](const I&) { onWorkersOrCrystal(); })));
  into.emplace_back(Messenger::AddListener(E::E_Refresh_TimeHourglass,
                                           Listener<>(this, "hourglass", [this] { OnHourglassRefreshed(); })));
  into.emplace_back(Messenger::AddListener(
      E::E_TURRET_UPGRADE_RSP, Listener<std::shared_ptr<TurretUpgradeEvent>, I>(
                                   this, "upgrade", [this](const std::shared_ptr<TurretUpgradeEvent>& e, const I&) {
                                     OnUpgradeStarted(e);
                                   })));
  into.emplace_back(Messenger::AddListener(
      E::E_TURRET_SELL_RSP, Listener<I, I>(this, "sell", [this](const I&, const I& uid) { OnSold(uid); })));
  into.emplace_back(Messenger::AddListener(
      E::E_TURRET_ADD, Listener<std::shared_ptr<Fort>>(this, "add", [this](const std::shared_ptr<Fort>& f) {
        // A null check is left to OnUnitReplaced; the info panel is not touched, as an added
        // turret is not the selected one.
        OnUnitReplaced(f);
        SetUpgradeState();
      })));
  into.emplace_back(Messenger::AddListener(
      E::E_TURRET_UPG, Listener<std::shared_ptr<Fort>>(this, "upgraded", [this](const std::shared_ptr<Fort>& f) {
        // The replacement comes first, so the unit read from the selected cell below is the
        // current object. The info is refreshed whichever turret was upgraded, unlike the guard
        // tab, which compares uids.
        OnUnitReplaced(f);
        SetUpgradeState();
        if (const auto cell = selectedCell(); cell && cell->unit) refreshInfo(cell->unit, cell->unit->IsMax());
      })));
  into.emplace_back(Messenger::AddListener(
      E::E_TURRET_UPGRADE_CANCEL_RSP, Listener<bool, I>(this, "cancelled", [this](const bool& ok, const I&) {
        if (!ok) return refused();
        OnCancelled();
      })));
  into.emplace_back(Messenger::AddListener(
      E::E_TURRET_UPGRADE_FINISH_RSP, Listener<bool, I>(this, "finished", [this](const bool& ok, const I&) {
        // Success needs no list reload here: the upgraded turret itself comes with E_TURRET_UPG.
        if (!ok) return refused();
        SetUpgradeState();
      })));
  into.emplace_back(Messenger::AddListener(
      E::E_TURRET_BUILD_FINISH_RSP, Listener<bool, std::int16_t>(this, "built", [this](const bool&, const std::int16_t&) {
        // Both values of the answer are ignored, so the current page is reloaded after a failure
        // too.
        Refresh(curPageIndex);
      })));
  into.emplace_back(Messenger::AddListener(
      E::E_TURRET_INSTALL_RSP, Listener<bool, I>(this, "installed", [this](const bool& ok, const I&) {
        if (!ok) return refused();
        // Each cell takes its station text when it is filled, so a new installation shows after
        // the page is reloaded.
        Refresh(curPageIndex);
      })));
}
