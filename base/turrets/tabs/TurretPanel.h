#pragma once
// The warehouse turret tab (TurretPanel with TurretPanel_Model): every owned turret
// in pages of 29, the selected one's values, and its upgrade, decompose, upgrade
// cancel and the way to the deployment screen. It follows the turret service's
// announcements while shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/turrets/tabs/UnitTab_Model.h"

class TurretPanel_Model : public UnitTab_Model<TurretStorageButton> {
 public:
  static constexpr std::int32_t TAB_TURRET = 2, Type_Turret = 1;

  TurretPanel_Model();

  // The turret the detail area showed last.
  std::shared_ptr<Fort> m_curTurret;

  plat::bind::Property<bool> CanUpgradeProperty{false};
  plat::bind::Property<std::string> HpProperty;
  plat::bind::Property<std::string> DpsProperty;
  plat::bind::Property<std::string> WeaponIconProperty;
  plat::bind::Property<std::string> WeaponNameProperty;

  // Rebuilds the pages and shows page 1.
  void Sort() { Refresh(1); }
  // The deployment screen on the selected turret's station, else the home station.
  void GoDeploy();
  // Drops the selection.
  void Clear() { lastSelected(nullptr); }

 protected:
  void fillInfo(const std::shared_ptr<Fort>& turret) override;
  // Stays false while the first cell shows no turret.
  void setLockDes(bool value) override;
  void announceSelected(const std::shared_ptr<Fort>& turret) override;
  void subscribe(std::vector<Messenger::Subscription>& into) override;

 private:
  // After a refused cancel, finish-now or install.
  void refused();
  void onWorkersOrCrystal();
};

class TurretPanel : public UnitTabView<TurretPanel_Model> {
 public:
  TurretPanel() = default;
  TurretPanel(const TurretPanel& other) : UnitTabView(other) {}
};
