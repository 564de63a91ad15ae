/*
 * Deals the weapon service's rows into the cells of one page, follows the selected cell and opens
 * the factory or the scrapping screen for it. Refresh rebuilds the pages before it shows one,
 * because the cells are filled from the dealt pages. Each selection goes through OnSelectAmmo,
 * which remembers the cell and publishes the weapon's details. The panel creates the model in
 * Awake, and the model listens for scrap results between showing and hiding.
 */
#include "base/storage/weapons/AmmoPanel.h"

#include <vector>

#include "base/storage/scrap/AmmoDestroy.h"
#include "battle/ammo/AmmoManager.h"
#include "platform/core/GameObject.h"
#include "player/PlayerServices.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

AmmoPanel_Model::AmmoPanel_Model(plat::Ref<AmmoPanel> view) : m_view(std::move(view)) {
  selection_ = grid.List.onSelectionChanged([this] { OnSelectAmmo(); });
  registerCollection("AmmoList", grid.List);
  registerProperty("IsShowInfo", IsShowInfoProperty);
  registerProperty("AmmoName", AmmoNameProperty);
  registerProperty("UnlockDescribe", UnlockDescribeProperty);
  registerProperty("IsLockDes", IsLockDesProperty);
  registerProperty("ISMAX", ISMAXProperty);
  registerCommand("GoShipFactory", [this] { GoShipFactory(); });
  registerCommand("UpgradeShips", [this] { UpgradeShips(); });
  registerCommand("DestroyShips", [this] { DestroyShips(); });
}

void AmmoPanel_Model::Refresh() {
  RefeshAmmo();
  ShowAmmoPage(1, true);
}

void AmmoPanel_Model::RefeshAmmo() {
  std::vector<std::shared_ptr<Ammo>> rows;
  for (const auto& [type, ammo] : AmmoManager::ammos) {
    if (ammo) rows.push_back(ammo);
  }
  grid.Deal(rows);
}

void AmmoPanel_Model::ShowAmmoPage(std::int32_t page, bool isPlayTween) {
  // With nothing dealt there is no page to read, so this leaves before grid.Page and keeps the
  // current page index as it was.
  if (grid.pages.empty()) {
    IsShowInfoProperty.set(false);
    ClearPage();
    return;
  }
  curAmmoPageIndex = page;
  const auto& rows = grid.Page(page);
  for (int i = 0; i < BGridNum; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // A short page empties the rest of the grid: with 3 rows, cells 0 to 2 are filled and the
    // others lose what they showed.
    cellAt(i)->SetAmmo(index < rows.size() ? rows[index] : nullptr);
  }
  IsShowInfoProperty.set(true);
  // Once a last cell is remembered, a refresh refills the cells without selecting again, so the
  // player's choice is not moved back to cell 0.
  if (!lastAmmoSelected() && isPlayTween) SetSelectAmmo(0);
}

void AmmoPanel_Model::ClearPage() {
  for (int i = 0; i < BGridNum; ++i) cellAt(i)->SetAmmo(nullptr);
}

void AmmoPanel_Model::SetSelectAmmo(int index) {
  const auto cell = cellAt(index);
  if (!cell || !cell->m_ammo) return;
  grid.List.setSelectedItem(cell.get());
  // Running the handler directly publishes the details whether or not the list reports a change; a
  // second run for the same cell sets the same values.
  OnSelectAmmo();
}

void AmmoPanel_Model::OnSelectAmmo() {
  const auto cell = selectedCell();
  if (!cell) return;
  if (!cell->m_ammo) {
    // An empty cell cannot keep the selection. The remembered cell and the published details stay
    // untouched.
    grid.reselectLast();
    return;
  }
  grid.last(cell);
  IsShowInfoProperty.set(true);
  RefreshAmmoInfo(cell->m_ammo);
}

void AmmoPanel_Model::RefreshAmmoInfo(const std::shared_ptr<Ammo>& ammo) {
  if (!ammo) return;
  ISMAXProperty.set(AmmoManager::isMax(*ammo));
  AmmoNameProperty.set(localizedKey(ammo->name));
  IsLockDesProperty.set(true);
  UnlockDescribeProperty.set(FormatDataText(localizedKey(ammo->info)));
}

void AmmoPanel_Model::GoShipFactory() {
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::AmmosFactory);
}

void AmmoPanel_Model::UpgradeShips() {
  const auto cell = selectedCell();
  // The lock is tested before the top level, so a locked weapon is ignored silently and only an
  // unlocked one can raise the warning.
  if (!cell || !cell->m_ammo || AmmoManager::isLocked(*cell->m_ammo)) return;
  if (AmmoManager::isMax(*cell->m_ammo)) {
    Corvane::UI::UITopManager::popWarning("max_level");
    return;
  }
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!ui) return;
  // The position sent is one above the grid's index, so index 0 goes out as 1.
  const std::int32_t position = grid.indexOf(cell.get()) + 1;
  ui->Enter(Corvane::UI::UiTag::AmmosFactory, {std::int32_t{1}, position, true});
}

void AmmoPanel_Model::DestroyShips() {
  const auto cell = selectedCell();
  AmmoPanel* view = m_view.get();
  if (!cell || !cell->m_ammo || !view || !view->ammoDestroyView) return;
  view->ammoDestroyView->show({cell->m_ammo});
}

void AmmoPanel_Model::AddListener() {
  // The old subscription goes first; otherwise the new listener would be added before the
  // assignment released the old one.
  subscription_.reset();
  subscription_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_Ammo_Destroy_RSP,
      Listener<std::int8_t, std::int16_t>(this, "scrapped", [this](const std::int8_t& type, const std::int16_t& count) {
        Ammo_Destroy_RSP(type, count);
      })));
}

void AmmoPanel_Model::RemoveListener() { subscription_.reset(); }

void AmmoPanel_Model::Ammo_Destroy_RSP(std::int8_t type, std::int16_t count) {
  for (int i = 0; i < BGridNum; ++i) {
    const auto cell = cellAt(i);
    if (!cell->m_ammo || cell->m_ammo->type != type) continue;
    // ScrapLeft answers with a signed change, negative after a loss, so it is added. Returning
    // after the first match keeps the change from being counted twice.
    AmmoManager::currentCount += cell->ScrapLeft(count);
    return;
  }
}

void AmmoPanel::Awake() {
  m_model = std::make_shared<AmmoPanel_Model>(plat::Ref<AmmoPanel>(this));
  initContext(m_model);
  plat::GameObject* scrap = gameObject().FindChild("AmmoDestroy");
  // Without the child or its component the reference stays null, and both DestroyShips and
  // HideMySelf pass over the scrapping screen.
  ammoDestroyView = plat::Ref<AmmoDestroy_View>(scrap ? scrap->GetComponent<AmmoDestroy_View>() : nullptr);
}

void AmmoPanel::OnDestroy() {
  // Covers a panel destroyed while still shown, when HideMySelf has not run.
  if (m_model) m_model->RemoveListener();
}

void AmmoPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!m_model) return;
  // The refresh comes before the CanShow test, so showing an already visible tab still updates its
  // cells without subscribing again.
  m_model->Refresh();
  if (CanShow()) m_model->AddListener();
}

void AmmoPanel::HideMySelf() {
  if (!CanHide()) return;
  if (AmmoDestroy_View* scrap = ammoDestroyView.get(); scrap && scrap->needHide) scrap->hide();
  m_model->RemoveListener();
}
