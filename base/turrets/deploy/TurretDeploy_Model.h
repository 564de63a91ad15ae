#pragma once
// The turret deployment screen's model (panel TurretDeploy): the turret list of the
// idle or the installed tab with its selection, the selected turret's values, the
// station's energy, and the reactions to the turret service's and the station's
// events while the screen is shown. The screen owns no turret data: every change goes
// through the turret service. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/turrets/deploy/TurretDragButton.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class ColonizeStation;
class TurretDeploy_View;

class TurretDeploy_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t TAB_IDLE = 0, TAB_EQUIPPED = 1;

  explicit TurretDeploy_Model(plat::Ref<TurretDeploy_View> view);
  ~TurretDeploy_Model() override;

  plat::Ref<TurretDeploy_View> m_view;
  std::vector<std::shared_ptr<Fort>> turretList;
  std::vector<std::shared_ptr<TurretDragButton>> ProccessButtons;
  plat::bind::ObservableList<TurretDragButton> turretListButtons;

  plat::bind::Property<std::int32_t> TabIndexProperty{TAB_IDLE};
  plat::bind::Property<std::string> TipsInfoProperty;
  plat::bind::Property<bool> IsShowInfoProperty{false};
  plat::bind::Property<bool> ShowInfoProperty{false};
  plat::bind::Property<std::string> TurretNameProperty;
  plat::bind::Property<std::int32_t> HpProperty{0};
  plat::bind::Property<std::int32_t> DpsProperty{0};
  plat::bind::Property<std::int32_t> RangeProperty{0};
  plat::bind::Property<std::int32_t> EnergyProperty{0};
  plat::bind::Property<std::string> WeaponIconProperty;
  plat::bind::Property<std::string> WeaponTipProperty;
  plat::bind::Property<std::string> DefendIconProperty;
  plat::bind::Property<std::string> DefendTipProperty;
  plat::bind::Property<std::string> RangeTipProperty;
  plat::bind::Property<std::string> EnergyTipProperty;
  plat::bind::Property<std::string> PopInfoProperty;
  plat::bind::Property<bool> ShowBattleTimerProperty{false};
  plat::bind::Property<std::string> LastedTimeProperty;
  plat::bind::Property<bool> IsShowStateProperty{false};
  plat::bind::Property<bool> ShipStateBtnProperty{false};
  plat::bind::Property<bool> ShowMaskProperty{false};

  std::int32_t TabIndex() const { return TabIndexProperty.get(); }
  const std::shared_ptr<TurretDragButton>& lastSelectedTurretStore() const { return lastSelected_; }
  // Clears the previous cell's Toggle and sets the new one's.
  void lastSelectedTurretStore(const std::shared_ptr<TurretDragButton>& cell);

  // Sets the tab, rebuilds the list and selects its first turret.
  void ChooseTab(std::int32_t tab);
  // Reuses the cells in place, appends or trims at the end; the selection stays.
  void RefreshTurretList();
  // Selects the cell of the uid (IsShowInfo set) or clears the selection.
  void SelectByUid(std::int32_t uid);
  // The same for the cell at the position; no cell or no turret clears.
  void SelectByIndex(std::int32_t index);
  void FillInfo(const Fort& turret);
  void RefreshPopInfo(const ColonizeStation* station);
  // A drop of the cell at position p on slot s (drag release or tap).
  void OnDrop(std::int32_t p, std::int32_t s);
  // Each running cell's remaining time; cells without a job leave the list.
  void RefreshTimes();

  // Commands.
  void ChooseTurret_Idle() { ChooseTab(TAB_IDLE); }
  void ChooseTurret_Equipped() { ChooseTab(TAB_EQUIPPED); }
  void ChangeCShipState();
  void ShowTurretInfo();
  void CloseInfo() { ShowInfoProperty.set(false); }

  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  // The selection cleared and the list emptied.
  void Clear();

 private:
  void onSelectionChange();
  void nameRows();
  std::shared_ptr<TurretDragButton> cellOf(std::int32_t uid) const;
  std::shared_ptr<ColonizeStation> shownStation() const;
  void onUpgradeStart(const std::shared_ptr<TurretUpgradeEvent>& job);
  void onUpgraded(const std::shared_ptr<Fort>& turret);
  void onBattleStart();

  std::shared_ptr<TurretDragButton> lastSelected_;
  std::vector<Messenger::Subscription> listeners_;
  plat::bind::Subscription selection_;
};
