#pragma once
// The warehouse cells of one owned turret (TurretStorageButton) or guard satellite
// (GuardStorageButton): the unit shown, where it is installed, its new mark and its
// running upgrade, whose timer the cell holds. The two are one template over the
// unit kind; the upgrade pop-up reads either. A cell works without a widget; with
// one it drives the upgrade animation at "Root/InWorking/Upgrading". Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "base/storage/StorageButton.h"
#include "base/turrets/DefenceKinds.h"
#include "base/turrets/UnitJobs.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"

class PLEXOSpriteAnimate;

// The text a cell shows for where a unit is: the display name of the player's
// station of that uid as it stands (never a localisation key), the localised "Idle"
// for 0, empty for a station the player lacks.
std::string InstallStatusText(std::int32_t stationUid);

template <class Kind>
class UnitStorageButton : public StorageButton {
 public:
  using UnitKind = Kind;
  using Unit = typename Kind::Unit;
  using Event = typename Kind::UpgradeEvent;
  static constexpr std::int32_t STATE_UPGRADE = 0, STATE_PROCESSING = 1;

  UnitStorageButton();

  // The unit shown, or none.
  std::shared_ptr<Unit> unit;
  // The last unit's uid and station; emptying the cell keeps both.
  std::int32_t uid = 0;
  std::int32_t colonizeUid = 0;
  // Found when the cell first needs it; none without a widget.
  plat::Ref<PLEXOSpriteAnimate> upgradeAnim;

  plat::bind::Property<bool> InUpdateProperty{false};
  plat::bind::Property<std::string> InstallStatusProperty;
  plat::bind::Property<std::int32_t> TurretStateProperty{STATE_UPGRADE};
  plat::bind::Property<bool> IsNewProperty{false};

  bool InUpdate() const { return InUpdateProperty.get(); }
  void InUpdate(bool v) { InUpdateProperty.set(v); }
  bool IsNew() const { return IsNewProperty.get(); }
  void IsNew(bool v) { IsNewProperty.set(v); }
  const std::string& InstallStatus() const { return InstallStatusProperty.get(); }
  void InstallStatus(const std::string& v) { InstallStatusProperty.set(v); }
  std::int32_t TurretState() const { return TurretStateProperty.get(); }
  // Stores the state; with the animation, plays it looping while UpgradeShown, else stops it.
  void TurretState(std::int32_t state);

  // Fills the cell with the unit, or empties it for none (uid, station and timer kept).
  void Fill(const std::shared_ptr<Unit>& shown);
  const std::shared_ptr<Event>& UpEvent() const { return upEvent_; }
  // Stores the timer; InUpdate follows it, the state becomes 1 either way.
  void UpEvent(std::shared_ptr<Event> event);
  void OnUpgrade(std::shared_ptr<Event> event) { UpEvent(std::move(event)); }
  // Stops the cell's own timer, forgets it and has the service drop the uid's job.
  void UpgradeCancel() override;
  void UpgradeFinish() { UpgradeCancel(); }

  void ItemObjectInit(plat::GameObject& object) override;

 protected:
  // Whether the upgrade animation plays: in state 1.
  virtual bool UpgradeShown() const { return TurretState() == STATE_PROCESSING; }

 private:
  std::shared_ptr<Event> upEvent_;
};

extern template class UnitStorageButton<TurretUnitKind>;
extern template class UnitStorageButton<GuardUnitKind>;

class TurretStorageButton : public UnitStorageButton<TurretUnitKind> {
 public:
  void SetTurret(const std::shared_ptr<Fort>& turret) { Fill(turret); }
  const std::shared_ptr<Fort>& m_turret() const { return unit; }
  std::int32_t turretColonizeUid() const { return colonizeUid; }
};

class GuardStorageButton : public UnitStorageButton<GuardUnitKind> {
 public:
  void SetGuard(const std::shared_ptr<GuardSatellite>& guard) { Fill(guard); }
  const std::shared_ptr<GuardSatellite>& m_guard() const { return unit; }
  std::int32_t guardColonizeUid() const { return colonizeUid; }
};
