#pragma once
// STAND-IN for the battle screen's piloting part until the battle screens are built:
// a component on the battle screen's root that holds the piloting panel
// (m_driveShipPanel, the child "DriveShipPanel2") and, when present, the start and
// battle panels ("BattleStartPanel", "BattlePanel"). While the screen is shown it
// opens the piloting panel on E_OpenDriveShipUI (start and battle panels hidden) and
// closes it on E_UndriveShip (battle panel shown again); when the screen hides with the
// piloting panel open, both panels are made closable and closed. Main thread only.
#include "core/Messenger.h"
#include "platform/core/Behaviour.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Ref.h"

class DriveShipPanel2;
class UISubInterface;

class BattleDriveStandIn : public plat::Behaviour {
 public:
  BattleDriveStandIn() = default;
  // A copy finds its own panels when it wakes and starts without listeners.
  BattleDriveStandIn(const BattleDriveStandIn& other) : plat::Behaviour(other) {}

  plat::Ref<DriveShipPanel2> m_driveShipPanel;
  plat::Ref<UISubInterface> m_startPanel;
  plat::Ref<UISubInterface> m_battlePanel;
  // The piloting panel is open (the battle panel's drive command sets it).
  bool driveShippanel = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnOpenDriveShipUI();
  void OnUndriveShip();

  // Registers the component under "BattleDriveStandIn".
  static void Register();

 private:
  Messenger::Subscription open_, undrive_;
};
