/*
 * Switches between the start, battle and piloting panels in answer to two messenger events. Awake
 * finds the panels, OnEnable subscribes the handlers and OnDisable unsubscribes them. The
 * driveShippanel flag links these steps: opening sets it, undriving clears it, and OnDisable
 * closes panels only while it is set.
 */
#include "battle/screens_standin/BattleDriveStandIn.h"

#include "battle/flagship/panel/DriveShipPanel2.h"
#include "core/EGameEvent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace {

template <class T>
plat::Ref<T> standInPanelAt(plat::GameObject& root, std::string_view path) {
  plat::GameObject* object = root.FindChild(path);
  T* found = object ? object->GetComponent<T>() : nullptr;
  return found ? plat::Ref<T>(found) : plat::Ref<T>();
}

void showPanelModel(UISubInterface* panel) {
  if (panel && panel->context) panel->context->UIState(true);
}

}  // namespace

void BattleDriveStandIn::Awake() {
  m_driveShipPanel = standInPanelAt<DriveShipPanel2>(gameObject(), "DriveShipPanel2");
  m_startPanel = standInPanelAt<UISubInterface>(gameObject(), "BattleStartPanel");
  m_battlePanel = standInPanelAt<UISubInterface>(gameObject(), "BattlePanel");
}

void BattleDriveStandIn::OnEnable() {
  open_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_OpenDriveShipUI, this, &BattleDriveStandIn::OnOpenDriveShipUI));
  undrive_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_UndriveShip, this, &BattleDriveStandIn::OnUndriveShip));
}

void BattleDriveStandIn::OnDisable() {
  // The subscriptions go first, so an undrive event raised while the panels close below no longer
  // reaches OnUndriveShip.
  open_.reset();
  undrive_.reset();
  if (!driveShippanel) return;
  driveShippanel = false;
  // Both models get their state before the HideMySelf calls, since that is what makes the panels
  // closable.
  showPanelModel(m_driveShipPanel.get());
  showPanelModel(m_battlePanel.get());
  if (m_driveShipPanel) m_driveShipPanel->HideMySelf();
  if (m_battlePanel) m_battlePanel->HideMySelf();
}

void BattleDriveStandIn::OnOpenDriveShipUI() {
  if (m_startPanel) m_startPanel->HideMySelf();
  // Has to be set before ShowMySelf: a failed opening runs OnUndriveShip inside that call and
  // clears the flag. Set afterwards, it would read true and the battle panel would be hidden with
  // no piloting panel open.
  driveShippanel = true;
  if (m_driveShipPanel) m_driveShipPanel->ShowMySelf({});
  // An opening that failed has already raised E_UndriveShip and kept the battle panel.
  if (driveShippanel && m_battlePanel) m_battlePanel->HideMySelf();
}

void BattleDriveStandIn::OnUndriveShip() {
  if (m_driveShipPanel) m_driveShipPanel->HideMySelf();
  showPanelModel(m_battlePanel.get());
  driveShippanel = false;
}

void BattleDriveStandIn::Register() {
  plat::ui::TemplateRegistry::Register<BattleDriveStandIn>("BattleDriveStandIn");
}
