#pragma once
// The warehouse weapon tab (AmmoPanel with AmmoPanel_Model): every weapon row of
// the weapon service, owned or not, locked or not, in a grid of 29 cells (page 1
// only: rows past the 29th get no cell); the selected weapon's name, description
// and whether its tech is at the top; and the ways to the weapon factory, to the
// selected weapon's tech upgrade there and to its scrapping screen. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "base/storage/StorageGrid.h"
#include "base/storage/weapons/AmmoStorageButton.h"
#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Ammo;
class AmmoDestroy_View;
class AmmoPanel;

class AmmoPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr int BGridNum = StorageRowGrid<AmmoStorageButton, Ammo>::BGridNum;

  explicit AmmoPanel_Model(plat::Ref<AmmoPanel> view);

  plat::Ref<AmmoPanel> m_view;
  StorageRowGrid<AmmoStorageButton, Ammo> grid;
  std::int32_t curAmmoPageIndex = 1;

  plat::bind::Property<bool> IsShowInfoProperty{false};
  plat::bind::Property<std::string> AmmoNameProperty;
  plat::bind::Property<std::string> UnlockDescribeProperty;
  plat::bind::Property<bool> IsLockDesProperty{false};
  plat::bind::Property<bool> ISMAXProperty{false};

  std::int32_t totalAmmoPage() const { return grid.totalPage; }
  std::shared_ptr<AmmoStorageButton> cellAt(int index) const { return grid.cellAt(index); }
  std::shared_ptr<AmmoStorageButton> selectedCell() const { return grid.selected(); }
  const std::shared_ptr<AmmoStorageButton>& lastAmmoSelected() const { return grid.last(); }

  // RefeshAmmo, then page 1 with the tween.
  void Refresh();
  // Every row of the service's weapons, in its order, dealt into pages of 29.
  void RefeshAmmo();
  // With no rows every cell empties; otherwise the page fills the cells and, before
  // any selection and with isPlayTween, cell 0 is selected.
  void ShowAmmoPage(std::int32_t page, bool isPlayTween);
  void ClearPage();
  // Selects the cell when it holds a weapon (running OnSelectAmmo); nothing otherwise.
  void SetSelectAmmo(int index);
  void OnSelectAmmo();
  void RefreshAmmoInfo(const std::shared_ptr<Ammo>& ammo);

  // Commands.
  void GoShipFactory();
  void UpgradeShips();
  void DestroyShips();

  void AddListener();
  void RemoveListener();
  // A scrap left that many units of the type: the first cell of that type shows the
  // count and the service's running count changes by the units the weapon lost.
  void Ammo_Destroy_RSP(std::int8_t type, std::int16_t count);

 private:
  Messenger::Subscription subscription_;
  plat::bind::Subscription selection_;
};

class AmmoPanel : public UISubInterface {
 public:
  AmmoPanel() = default;
  AmmoPanel(const AmmoPanel& other) : UISubInterface(other) {}

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  // Refreshes every time; listens and shows once while hidden.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  // Once while shown: the scrapping screen hidden when open, the listener removed, hidden.
  void HideMySelf() override;

  std::shared_ptr<AmmoPanel_Model> m_model;
  plat::Ref<AmmoDestroy_View> ammoDestroyView;
};
