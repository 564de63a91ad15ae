#pragma once
// The ammunition choice of the ready panel: the slot items (AmmoSelectButton), the list
// of unlocked types (BattleAmmoItem), the details box, and the choice that puts a type
// into the slot being edited and tells the server. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/screens/fight/AmmoUseButton.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Ammo;
class AmmoSelectPanel;

// The icon shown for a row without one.
inline constexpr const char* kDefaultAmmoIcon = "Icon_ammo_02";
std::string AmmoIcon(const Ammo& row);

// One slot of the ready panel.
class AmmoSelectButton : public AmmoBattleButton {
 public:
  AmmoSelectButton();

  plat::bind::Property<bool> AvaliableProperty{false};
  plat::bind::Property<bool> IndexProperty{false};

  // The base refresh; Avaliable without a row.
  void Refresh(const std::shared_ptr<Ammo>& row) override;
  // The base unlock; Avaliable.
  void Unlock() override;
};

// One entry of the choice list.
class BattleAmmoItem : public plat::bind::Context {
 public:
  BattleAmmoItem();

  std::shared_ptr<Ammo> row;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::int32_t> CarryProperty{0};
  plat::bind::Property<std::string> StoredProperty;
  plat::bind::Property<bool> BeSoloProperty{false};
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<std::int32_t> IndexProperty{0};

  void Refresh(std::shared_ptr<Ammo> ammo);
  // E_ShowBattleAmmoInfo with the row.
  void Info();
};

class AmmoSelectPanel_Model : public Corvane::UI::UIModel {
 public:
  explicit AmmoSelectPanel_Model(plat::Ref<AmmoSelectPanel> view);

  plat::Ref<AmmoSelectPanel> m_view;
  plat::bind::ObservableList<BattleAmmoItem> BattleAmmoList;
  plat::bind::Property<bool> IsShowAmmoInfoProperty{false};
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<std::string> InfoProperty;
  plat::bind::Property<bool> BeSoloProperty{false};
  plat::bind::Property<std::string> EnergyProperty;

  // The slot being edited, from 1; -1 for none.
  std::int32_t editSlot = -1;
  // The row last selected, kept across openings.
  std::shared_ptr<Ammo> lastSelected;

  void AddListener();
  void RemoveListener();
  void RefreshList();
  void OnSelectItem();
  void ShowInfo(const std::shared_ptr<Ammo>& row);
  void Choose();
  void Close();
  void ClearToggles();

 private:
  void place(const std::shared_ptr<Ammo>& row);
  void closeLater();

  std::vector<Messenger::Subscription> listeners_;
  plat::bind::Subscription selection_;
};

class AmmoSelectPanel : public UISubInterface {
 public:
  static constexpr float kCloseDelay = 0.3f;

  AmmoSelectPanel() = default;
  AmmoSelectPanel(const AmmoSelectPanel& other) : UISubInterface(other) {}

  std::shared_ptr<AmmoSelectPanel_Model> m_model;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  // One argument: the slot from 0.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;

  static void Register();
};
