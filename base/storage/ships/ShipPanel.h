#pragma once
// The warehouse ship tab (ShipPanel with ShipPanel_Model): every ship type of the
// two shipyards, unlocked or locked, then the restricted ships the player holds, in
// pages of 29 cells; the selected ship's name, description, fight values and lock
// state; the population gauge; and the ways to the scrapping screen, the shipyard's
// equipment page and the shipyard. NextPage moves to the next page, from the last
// back to the first. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/storage/StorageGrid.h"
#include "base/storage/ships/ShipStorageButton.h"
#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Ship;
class ShipDestroy_View;
class ShipPanel;

class ShipPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr int BGridNum = StorageRowGrid<ShipStorageButton, Ship>::BGridNum;

  explicit ShipPanel_Model(plat::Ref<ShipPanel> view);

  plat::Ref<ShipPanel> m_view;
  StorageRowGrid<ShipStorageButton, Ship> grid;
  std::int32_t curShipPageIndex = 1;

  plat::bind::Property<bool> IsShowInfoProperty{false};
  plat::bind::Property<bool> ShowInfoProperty{false};
  plat::bind::Property<std::string> ShipNameProperty;
  plat::bind::Property<std::string> ShipDescribeProperty;
  plat::bind::Property<bool> IsLockDesProperty{false};
  plat::bind::Property<std::string> UnlockDescribeProperty;
  plat::bind::Property<bool> isRestrictedProperty{false};
  plat::bind::Property<bool> IsMaxProperty{false};
  plat::bind::Property<std::string> ArmorIconProperty;
  plat::bind::Property<std::string> ArmorNameProperty;
  plat::bind::Property<std::string> WeaponIconProperty;
  plat::bind::Property<std::string> WeaponNameProperty;
  plat::bind::Property<float> WeaponValueProperty{0.0f};
  plat::bind::Property<float> ArmorValueProperty{0.0f};
  plat::bind::Property<float> RangeProperty{0.0f};
  plat::bind::Property<float> SpeedProperty{0.0f};
  plat::bind::Property<std::int32_t> ShipCapProperty{0};
  plat::bind::Property<std::int32_t> MaxShipCapProperty{0};
  plat::bind::Property<std::string> ShipCapLabelProperty;

  std::int32_t totalShipPage() const { return grid.totalPage; }
  std::shared_ptr<ShipStorageButton> cellAt(int index) const { return grid.cellAt(index); }
  std::shared_ptr<ShipStorageButton> selectedCell() const { return grid.selected(); }
  const std::shared_ptr<ShipStorageButton>& lastShipSelected() const { return grid.last(); }
  // Each set rebuilds ShipCapLabel ("{ShipCap}/{MaxShipCap}").
  void ShipCap(std::int32_t value);
  void MaxShipCap(std::int32_t value);

  // RefreshShipList, then page 1.
  void Refresh();
  // The shipyards' types (GetAllShip), then the restricted ships held, dealt into pages.
  void RefreshShipList();
  // With no page at all every cell empties; otherwise the page's ships fill the
  // cells and cell 0 is selected. isPlayTween changes nothing.
  void ShowShipPage(std::int32_t page, bool isPlayTween);
  void ClearPage();
  // Selects the cell when it holds a ship (running OnSelectShip); nothing otherwise.
  void SetSelectShip(int index);
  // The list's selection changed: a cell with a ship becomes the selection; an empty
  // one gives the selection back to the last selected cell.
  void OnSelectShip();
  void RefreshShipInfo(const std::shared_ptr<Ship>& ship);
  // The armour and, for a ship with a weapon, its weapon and fight values.
  void GetCurrentWeapon(const std::shared_ptr<Ship>& ship);

  // Commands.
  void DestroyShips();
  void UpgradeShips();
  void GoShipFactory();
  void NextPage();
  void ShipListChange();
  void Clear() { grid.last(nullptr); }

  // Both service events are heard while the tab is shown.
  void AddListener();
  void RemoveListener();
  // A scrap left that many of the type: the first cell of that type shows the count.
  void Ship_Destroy_RSP(std::int8_t shipType, std::int16_t count);

 private:
  std::vector<Messenger::Subscription> subscriptions_;
  plat::bind::Subscription selection_;
};

class ShipPanel : public UISubInterface {
 public:
  ShipPanel() = default;
  ShipPanel(const ShipPanel& other) : UISubInterface(other) {}

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  // Once while hidden: listeners, the list, the population gauge, then shown.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  // Once while shown: the scrapping screen hidden when open, listeners removed, hidden.
  void HideMySelf() override;

  std::shared_ptr<ShipPanel_Model> m_model;
  plat::Ref<ShipDestroy_View> shipDestroyView;
};
