#pragma once
// The model of the weapon production panel: a cell per owned weapon (in the weapon
// service's order), five queue slots, the selected weapon's details, the remaining
// time, progress and finish price of the whole queue, and the local steps of
// queuing and cancelling units (costs taken or given back at once, the server told
// by the weapon service). Taps and holds both queue through the queue's
// AddBuildData. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/production/ProduceHold.h"
#include "base/weaponfactory/AmmoCells.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class AmmoProducePanel;

class AmmoProducePanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr int MAX_BUILD_QUEUE = 5;

  explicit AmmoProducePanel_Model(plat::Ref<AmmoProducePanel> view);

  plat::Ref<AmmoProducePanel> m_view;
  std::int32_t allTime = 0;
  bool bPlayUpTech = false;
  plat::bind::ObservableList<AmmoButton> buttons;
  plat::bind::ObservableList<AmmoBuildButton> Buildbuttons;
  // The held presses; the view steps them every frame while shown. The release of a
  // hold that counted is no tap.
  ProduceHold hold{holdHooks()};

  plat::bind::Property<std::string> AmmoCapLabelProperty;
  plat::bind::Property<std::string> TotalTimeProperty;
  plat::bind::Property<std::int32_t> TotalRMBProperty{0};
  plat::bind::Property<bool> ShowFinishButtonProperty{false};
  plat::bind::Property<float> CurrentbuildPercentProperty{0.0f};
  plat::bind::Property<bool> ShowAmmoInfoProperty{false};
  plat::bind::Property<std::string> TimeCostProperty;
  plat::bind::Property<float> AmmoSpeedProperty{0.0f};
  plat::bind::Property<float> AmmoExpProperty{0.0f};
  plat::bind::Property<std::string> AmmoLevelProperty;
  plat::bind::Property<std::string> AmmoNameProperty;
  plat::bind::Property<std::string> AmmoInfoProperty;
  plat::bind::Property<bool> ISMAXProperty{false};
  plat::bind::Property<std::string> RangeTipProperty;
  plat::bind::Property<std::string> SpeedTipProperty;
  plat::bind::Property<std::string> WeaponValueProperty;
  plat::bind::Property<std::string> WeaponIconProperty;
  plat::bind::Property<std::string> WeaponTipProperty;
  plat::bind::Property<float> AmmoRangeProperty{0.0f};

  const std::shared_ptr<AmmoButton>& lastSelected() const { return lastSelected_; }
  // Moves the cells' Toggle from the previous cell to the new one.
  void lastSelected(std::shared_ptr<AmmoButton> cell);

  void InitBuildButton();
  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void RefreshAmmoProduce();
  void RefreshAmmoButton();
  void RefreshAllBuildButton();
  void RefreshBuildTimeAndCost();
  void GetAllTime();
  void BuildButtonClear();
  // Selects the cell at the 0-based index (no tap reported) and runs OnSelectAmmo;
  // nothing outside the list or for the selected cell.
  void SetButtonSelected(int index);
  void refreshAmmoInfo(const std::shared_ptr<Ammo>& ammo, bool bEffect);
  void GetCurrentWeapon(const Ammo& ammo);
  // A slot is free for the type: the first slot empty or holding the type.
  bool CheckBuildList(std::int8_t type) const;
  // The local checks and costs of one unit of the selected weapon; false when refused.
  bool BuildAmmoPre();
  // One unit of the selected weapon goes into its queue entry (made when none)
  // through the queue's AddBuildData.
  void QueueSelectedUnit();
  // Sends the buy of units queued locally; refused for want of a slot, they are undone.
  void BuildAmmo(std::int8_t type, std::int32_t count);
  // One unit of the selected slot's type leaves the queue, its metal given back.
  bool CancelBuildPre();
  void CancelBuild(std::int8_t type, std::int32_t count);
  void OnEnded();

  void OnSelectAmmo();
  void OnBuildButtonChange();

  // Commands.
  void ClickUpAmmo();
  void PopAmmoInfo();
  void CloseAmmoInfo() { ShowAmmoInfoProperty.set(false); }
  void FinishNow();
  void ShowAmmo();

 private:
  ProduceHold::Hooks holdHooks();
  // The cell of the weapon type, or none.
  std::shared_ptr<AmmoButton> buttonOfType(std::int8_t type) const;

  std::shared_ptr<AmmoButton> lastSelected_;
  std::vector<plat::bind::Subscription> selections_;
  std::vector<Messenger::Subscription> listeners_;
};
