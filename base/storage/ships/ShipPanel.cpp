/*
 * Shows the ships page by page with the chosen ship's details, and leads on to scrapping,
 * upgrading and the shipyard. ShowMySelf starts the listeners and refreshes: the grid is dealt,
 * page 1 shown and its first cell selected, and the selection callback writes the details. A
 * finished build repeats that refresh, while a scrap only changes the count in its cell. Awake
 * must run first, since it creates the model and finds the scrapping screen.
 */
#include "base/storage/ships/ShipPanel.h"

#include "base/shipyard/ShipFactoryManager.h"
#include "base/storage/scrap/ShipDestroy.h"
#include "core/ResourceDefine.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "ui/shell/UIManager.h"

namespace {

// A worn item whose next level is a row of the equipment table can still be raised.
bool shipEquipmentAtTop(Ship& ship) {
  const auto tables = SampleFactoryComponent::Tables();
  for (const auto& item : ship.Equips()) {
    if (item && tables && tables->equipmentSample.get(item->nextSid)) return false;
  }
  // Also the answer when no item is worn or the tables are not there, as no next level is found
  // then.
  return true;
}

}  // namespace

ShipPanel_Model::ShipPanel_Model(plat::Ref<ShipPanel> view) : m_view(std::move(view)) {
  selection_ = grid.List.onSelectionChanged([this] { OnSelectShip(); });
  registerCollection("ShipList", grid.List);
  registerProperty("IsShowInfo", IsShowInfoProperty);
  registerProperty("ShowInfo", ShowInfoProperty);
  registerProperty("ShipName", ShipNameProperty);
  registerProperty("ShipDescribe", ShipDescribeProperty);
  registerProperty("IsLockDes", IsLockDesProperty);
  registerProperty("UnlockDescribe", UnlockDescribeProperty);
  registerProperty("isRestricted", isRestrictedProperty);
  registerProperty("IsMax", IsMaxProperty);
  registerProperty("ArmorIcon", ArmorIconProperty);
  registerProperty("ArmorName", ArmorNameProperty);
  registerProperty("WeaponIcon", WeaponIconProperty);
  registerProperty("WeaponName", WeaponNameProperty);
  registerProperty("WeaponValue", WeaponValueProperty);
  registerProperty("ArmorValue", ArmorValueProperty);
  registerProperty("Range", RangeProperty);
  registerProperty("Speed", SpeedProperty);
  registerProperty("ShipCap", ShipCapProperty);
  registerProperty("MaxShipCap", MaxShipCapProperty);
  registerProperty("ShipCapLabel", ShipCapLabelProperty);
  registerCommand("DestroyShips", [this] { DestroyShips(); });
  registerCommand("UpgradeShips", [this] { UpgradeShips(); });
  registerCommand("GoShipFactory", [this] { GoShipFactory(); });
  registerCommand("NextPage", [this] { NextPage(); });
  registerCommand("ShipListChange", [this] { ShipListChange(); });
  registerCommand("Clear", [this] { Clear(); });
}

// Both capacity setters rebuild the label from the two stored values, so they can be called in
// either order: 30 and 120 read "30/120".
void ShipPanel_Model::ShipCap(std::int32_t value) {
  ShipCapProperty.set(value);
  ShipCapLabelProperty.set(FormatDataText("{0}/{1}", ShipCapProperty.get(), MaxShipCapProperty.get()));
}

void ShipPanel_Model::MaxShipCap(std::int32_t value) {
  MaxShipCapProperty.set(value);
  ShipCapLabelProperty.set(FormatDataText("{0}/{1}", ShipCapProperty.get(), MaxShipCapProperty.get()));
}

void ShipPanel_Model::Refresh() {
  RefreshShipList();
  ShowShipPage(1, true);
}

void ShipPanel_Model::RefreshShipList() {
  const ShipFactoryManager* shipyard = ShipFactoryManager::Find();
  std::vector<std::shared_ptr<Ship>> ships;
  if (shipyard) {
    ships = shipyard->GetAllShip();
    for (const auto& ship : shipyard->restrictedShipsCache()) {
      // Restricted ships are added only while some are owned, and behind the others, so they do
      // not shift the places of the ships before them in the list handed to the grid.
      if (ship && ship->Count() > 0) ships.push_back(ship);
    }
  }
  grid.Deal(ships);
}

void ShipPanel_Model::ShowShipPage(std::int32_t page, bool) {
  // Without pages there is nothing to select, so the method ends before grid.Page is asked for a
  // page; curShipPageIndex keeps its value.
  if (grid.pages.empty()) {
    IsShowInfoProperty.set(false);
    ClearPage();
    return;
  }
  curShipPageIndex = page;
  const auto& ships = grid.Page(page);
  for (int i = 0; i < BGridNum; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Cells beyond the end of a short page get null, or they would go on showing ships of the page
    // before. With 2 ships on the page, cells 0 and 1 are filled and the rest emptied.
    cellAt(i)->SetShip(index < ships.size() ? ships[index] : nullptr);
  }
  IsShowInfoProperty.set(true);
  // Comes after the cells are filled, because SetSelectShip ignores a cell without a ship.
  SetSelectShip(0);
}

void ShipPanel_Model::ClearPage() {
  for (int i = 0; i < BGridNum; ++i) cellAt(i)->SetShip(nullptr);
}

void ShipPanel_Model::SetSelectShip(int index) {
  const auto cell = cellAt(index);
  if (!cell || !cell->m_ship) return;
  grid.List.SelectItem(index);
}

void ShipPanel_Model::OnSelectShip() {
  const auto cell = selectedCell();
  if (!cell) return;
  // An empty cell does not stay chosen: the selection goes back to the last cell that held a ship.
  // If that cell has been emptied since, for example by a shorter page, the details are hidden.
  if (!cell->m_ship) {
    grid.reselectLast();
    const auto& last = lastShipSelected();
    if (!last || !last->m_ship) ShowInfoProperty.set(false);
    return;
  }
  isRestrictedProperty.set(cell->m_ship->kind == Ship::KIND_RESTRICETED);
  // Remembered only past the check above, so the cell held a ship when it became the one to return
  // to.
  grid.last(cell);
  ShowInfoProperty.set(true);
  // Must come before RefreshShipInfo, which sets this flag for a locked ship but does not clear it
  // for others.
  IsLockDesProperty.set(cell->IsLock());
  IsShowInfoProperty.set(true);
  RefreshShipInfo(cell->m_ship);
}

void ShipPanel_Model::RefreshShipInfo(const std::shared_ptr<Ship>& ship) {
  if (!ship) return;
  const std::string name = localizedKey(ship->name);
  ShipNameProperty.set(name);
  if (ship->isLocked) {
    IsLockDesProperty.set(true);
    // A locked ship gets a hint naming the level it needs, with one text for produceType 1 and
    // another for the rest.
    const char* hint = ship->produceType == 1 ? "Small_Not_Produce_Ship" : "Heavy_Not_Produce_Ship";
    UnlockDescribeProperty.set(FormatDataText(localizedKey(hint), ship->needLevel));
  } else {
    // Restricted ships keep the plain name. For others the stage text is appended: modelLevel 3
    // looks up the key "stage_name_3" and the title becomes name-stage.
    if (ship->kind != Ship::KIND_RESTRICETED) {
      const std::string stage = localizedKey(FormatDataText("{0}{1}", "stage_name_", ship->modelLevel()));
      ShipNameProperty.set(FormatDataText("{0}-{1}", name, stage));
    }
    GetCurrentWeapon(ship);
    IsMaxProperty.set(shipEquipmentAtTop(*ship));
  }
  ShipDescribeProperty.set(localizedKey(ship->tips));
}

void ShipPanel_Model::GetCurrentWeapon(const std::shared_ptr<Ship>& ship) {
  ArmorIconProperty.set(std::string(ResourceDefine::GetDefendAttributeIcon(ship->armorType)));
  ArmorNameProperty.set(ResourceDefine::GetDefendAttributeName(ship->armorType));
  const auto weapon = static_cast<std::int32_t>(ship->GetWeaponShowType());
  // END ends the update here, so only the armour icon and name above are written for such a ship.
  if (weapon == static_cast<std::int32_t>(ShipWeaponType::END)) return;
  RangeProperty.set(ship->GetShowAttribute(EquipAtrType::Ship_Attack_Range));
  SpeedProperty.set(ship->GetShowAttribute(EquipAtrType::Ship_Speed));
  WeaponValueProperty.set(ship->GetShowAttribute(EquipAtrType::Ship_Attack));
  ArmorValueProperty.set(ship->GetShowAttribute(EquipAtrType::Ship_HP));
  WeaponIconProperty.set(std::string(ResourceDefine::GetAttackAttributeIcon(weapon)));
  WeaponNameProperty.set(ResourceDefine::GetAttackAttributeName(weapon));
}

void ShipPanel_Model::DestroyShips() {
  const auto cell = selectedCell();
  ShipPanel* view = m_view.get();
  if (!cell || !cell->m_ship || !view || !view->shipDestroyView) return;
  // Passed as the single argument, because the scrapping screen reads a row only when there is
  // exactly one, and its Fill accepts only a shared_ptr<Ship>.
  view->shipDestroyView->show({cell->m_ship});
}

void ShipPanel_Model::UpgradeShips() {
  const auto cell = selectedCell();
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!cell || !cell->m_ship || !ui) return;
  const Ship& ship = *cell->m_ship;
  // The position counts in the whole list (the page's cells after the pages before it).
  std::int32_t position = 0;
  // Matches by sid, from the last cell down, so the highest cell wins if two share a sid. Pages
  // count from 1 and cells from 0, while the position counts from 1; it stays 0 if no cell
  // matches.
  for (int i = BGridNum - 1; i >= 0; --i) {
    const auto shown = cellAt(i);
    if (shown->m_ship && shown->m_ship->sid == ship.sid) {
      position = (curShipPageIndex - 1) * BGridNum + i + 1;
      break;
    }
  }
  const ShipFactoryManager* shipyard = ShipFactoryManager::Find();
  const auto small = static_cast<std::int32_t>(shipyard ? shipyard->smallShipsCache().size() : 0);
  // Turns a place in the whole list into one behind the small ships. If a page had 12 cells, cell
  // 3 of page 2 would be 12 + 3 + 1 = 16, and with 10 small ships 6 is sent; a position of 10 or
  // less is sent unchanged.
  if (position > small) position -= small;
  // The sum is an int, so the cast is what makes the first argument an int8; a value held in
  // std::any can only be read back as the exact type stored.
  ui->Enter(Corvane::UI::UiTag::Shipyard, {static_cast<std::int8_t>(ship.produceType + 1), position, true});
}

void ShipPanel_Model::GoShipFactory() {
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::Shipyard);
}

void ShipPanel_Model::NextPage() {
  // Wraps around: with 3 pages, 1 leads to 2 and 3 leads back to 1.
  ShowShipPage(curShipPageIndex < totalShipPage() ? curShipPageIndex + 1 : 1, true);
}

void ShipPanel_Model::ShipListChange() {
  // Selects only when no ship was chosen yet, so a change of the list does not override an earlier
  // choice.
  if (!lastShipSelected()) SetSelectShip(0);
}

void ShipPanel_Model::AddListener() {
  using I8 = std::int8_t;
  // Clears earlier registrations, so showing the panel twice does not make one event run its
  // handler twice.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SHIP_BUILD_OVER_RSP, Listener<I8>(this, "built", [this](const I8&) { Refresh(); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Ship_Destroy_RSP,
      Listener<I8, std::int16_t>(this, "scrapped", [this](const I8& type, const std::int16_t& count) {
        Ship_Destroy_RSP(type, count);
      })));
}

void ShipPanel_Model::RemoveListener() { subscriptions_.clear(); }

void ShipPanel_Model::Ship_Destroy_RSP(std::int8_t shipType, std::int16_t count) {
  // Searches the cells of the page on display only; a type that is not on it changes nothing here.
  for (int i = 0; i < BGridNum; ++i) {
    const auto cell = cellAt(i);
    if (!cell->m_ship || cell->m_ship->type != shipType) continue;
    // The count is what is left, not what was scrapped: 3 scrapped out of 10 arrive as 7.
    cell->ShipCount(count);
    return;
  }
}

void ShipPanel::Awake() {
  m_model = std::make_shared<ShipPanel_Model>(plat::Ref<ShipPanel>(this));
  initContext(m_model);
  plat::GameObject* scrap = gameObject().FindChild("ShipDestroy");
  // Without the child or its component the reference stays empty, which DestroyShips and
  // HideMySelf both check for.
  shipDestroyView = plat::Ref<ShipDestroy_View>(scrap ? scrap->GetComponent<ShipDestroy_View>() : nullptr);
}

void ShipPanel::OnDestroy() {
  // The handlers capture the model's address, so they are also removed when the panel is destroyed
  // without being hidden first.
  if (m_model) m_model->RemoveListener();
}

void ShipPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  m_model->AddListener();
  m_model->Refresh();
  const Player* player = Player::player.get();
  // Without a player the maximum reads 0, and without a shipyard so does the current value below.
  m_model->MaxShipCap(player ? player->getMaxShipCap() : 0);
  const ShipFactoryManager* shipyard = ShipFactoryManager::Find();
  m_model->ShipCap(shipyard ? shipyard->getCurrentShipCap() : 0);
}

void ShipPanel::HideMySelf() {
  if (!CanHide()) return;
  // The scrapping screen has its own event listener, which its hide removes. needHide is true only
  // while it is shown, so a screen already hidden is not hidden again.
  if (ShipDestroy_View* scrap = shipDestroyView.get(); scrap && scrap->needHide) scrap->hide();
  m_model->RemoveListener();
}
