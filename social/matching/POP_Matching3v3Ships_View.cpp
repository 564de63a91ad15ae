/*
 * Lists the 3v3 ships in their sort order and shows the values of the chosen one. RefreshShips
 * rebuilds the list from what Slg3v3Manager holds, both on show and on each ships event; a change
 * of selection then runs through OnSelectChange to lastSelect and RefreshShipInfo. The item kept
 * in lastSelect_ is the shared state: the values shown, the upgrade request and the remembered row
 * depend on it, and hide clears it.
 */
#include "social/matching/POP_Matching3v3Ships_View.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "social/matching/MatchingManager.h"

namespace {

// A blueprint attribute, 0 without the blueprint or the key.
float blueprintBonus(const Blueprint* blueprint, EquipAtrType key) {
  if (!blueprint) return 0.0f;
  const float* value = blueprint->property.find(static_cast<std::int16_t>(key));
  return value ? *value : 0.0f;
}

// The piece's addValue, 0 for a piece the ship lacks.
float pieceValue(Ship& ship, std::size_t index) {
  // Both a short list and an empty slot count as a missing piece. RefreshShipInfo takes slot 0 for
  // the attack and slot 1 for the life.
  const auto& pieces = ship.Equips();
  return index < pieces.size() && pieces[index] ? pieces[index]->addValue : 0.0f;
}

}  // namespace

POP_Matching3v3Ships_Model::POP_Matching3v3Ships_Model(plat::Ref<POP_Matching3v3Ships_View> view)
    : m_view(std::move(view)) {
  ShipList.setAutoSelect(true);
  // Runs for selections the list makes itself while it is being filled as well as for the
  // player's.
  selection_ = ShipList.onSelectionChanged([this] { OnSelectChange(); });
  registerCollection("ShipList", ShipList);
  registerProperty("TotalUpgradePoint", TotalUpgradePointProperty);
  registerProperty("UpgradePoint", UpgradePointProperty);
  registerProperty("ShipName", ShipNameProperty);
  registerProperty("ShipLevel", ShipLevelProperty);
  registerProperty("EnergyPoint", EnergyPointProperty);
  registerProperty("WeaponIcon", WeaponIconProperty);
  registerProperty("WeaponValue", WeaponValueProperty);
  registerProperty("DefendIcon", DefendIconProperty);
  registerProperty("DefendValue", DefendValueProperty);
  registerProperty("RangeValue", RangeValueProperty);
  registerProperty("SpeedValue", SpeedValueProperty);
  registerProperty("BluePrintIcon", BluePrintIconProperty);
  registerProperty("BluePrintName", BluePrintNameProperty);
  registerCommand("Close", [this] { Close(); });
  registerCommand("Explanation", [this] { Explanation(); });
  registerCommand("Upgrade", [this] { Upgrade(); });
}

void POP_Matching3v3Ships_Model::lastSelect(std::shared_ptr<MatchShipItem> item) {
  // The old item is switched off before the new one is switched on, so this method leaves one item
  // marked at most, and choosing the same item again leaves it marked. Null only clears the mark.
  if (lastSelect_) lastSelect_->TroggleProperty.set(false);
  lastSelect_ = std::move(item);
  if (lastSelect_) lastSelect_->TroggleProperty.set(true);
}

void POP_Matching3v3Ships_Model::RefreshShips() {
  // Read before the list is cleared, since the selection goes with the rows. What is remembered is
  // the row's position, not the ship; without a last item, as after hide, it is row 0.
  const int remembered = lastSelect_ ? std::max(ShipList.selectedIndex(), 0) : 0;
  ShipList.clear();
  std::vector<std::shared_ptr<Ship>> ships;
  for (const std::shared_ptr<Ship>& ship : Slg3v3Manager::Ships().values()) {
    // Empty entries are left out here because the sort below reads each ship's sortid.
    if (ship) ships.push_back(ship);
  }
  // Ships with the same sortid keep the manager's order, so rows do not change places between
  // refreshes of the same data.
  std::stable_sort(ships.begin(), ships.end(), [](const auto& a, const auto& b) { return a->sortid < b->sortid; });
  // The first item added is selected by the list itself.
  for (const std::shared_ptr<Ship>& ship : ships) ShipList.add(std::make_shared<MatchShipItem>(ship));
  TotalUpgradePointProperty.set(Slg3v3Manager::TotalUpgradePoint());
  if (ShipList.empty()) {
    // Lets go of an item that is no longer in the list, so Upgrade has no ship to send.
    lastSelect(nullptr);
    return;
  }
  RefreshShipInfo();
  // The new list may be shorter: with row 4 remembered and three ships left, min(4, 2) selects row
  // 2, the last.
  ShipList.SelectItem(std::min(remembered, static_cast<int>(ShipList.size()) - 1));
}

void POP_Matching3v3Ships_Model::OnSelectChange() {
  std::shared_ptr<MatchShipItem> item = ShipList.selectedItem();
  // With nothing selected the last chosen item stays, and so do its values on the page.
  if (!item || !item->m_ship) return;
  lastSelect(std::move(item));
  RefreshShipInfo();
}

void POP_Matching3v3Ships_Model::RefreshShipInfo() {
  if (!lastSelect_ || !lastSelect_->m_ship) return;
  // The reference stays good through the method because lastSelect_ holds the item and the item
  // holds the ship.
  Ship& ship = *lastSelect_->m_ship;
  const Blueprint* blueprint = ship.EquipedBPData.get();
  UpgradePointProperty.set(ship.GetUpgradePoint());
  ShipNameProperty.set(localizedText(ship.name));
  ShipLevelProperty.set(fmt::format("{}{}", localizedText("LV"), ship.equipLevel));
  BluePrintIconProperty.set(blueprint ? blueprint->GetSkillIcon() : std::string());
  BluePrintNameProperty.set(blueprint ? blueprint->GetSkillName() : std::string());
  RangeValueProperty.set(ship.range + blueprintBonus(blueprint, EquipAtrType::Ship_Attack_Range));
  SpeedValueProperty.set(ship.Speed() + blueprintBonus(blueprint, EquipAtrType::Ship_Speed));
  DefendIconProperty.set(std::string(ResourceDefine::GetDefendAttributeIcon(ship.armorType)));
  // Life is the sum of three parts, a missing one counting 0: a base of 500, a piece of 50 and no
  // blueprint show 550.
  DefendValueProperty.set(ship.life + pieceValue(ship, 1) + blueprintBonus(blueprint, EquipAtrType::Ship_HP));
  const ShipWeaponType kind = ship.GetWeaponShowType();
  if (kind == ShipWeaponType::END) {
    // No weapon: no attack to show, rather than the ship shown before.
    WeaponValueProperty.set(0.0f);
    WeaponIconProperty.set(std::string());
    // The attack is filled last, so leaving here skips nothing else; a value added below this
    // point would not be set for a ship without a weapon.
    return;
  }
  // Only the first weapon counts. If it is missing, the piece and the blueprint still make up the
  // attack: 0 + 20 + 5 shows 25.
  const float weaponAttack = !ship.weapons.empty() && ship.weapons.front() ? ship.weapons.front()->configAtk() : 0.0f;
  WeaponValueProperty.set(weaponAttack + pieceValue(ship, 0) + blueprintBonus(blueprint, EquipAtrType::Ship_Attack));
  WeaponIconProperty.set(std::string(ResourceDefine::GetAttackAttributeIcon(static_cast<std::int32_t>(kind))));
}

void POP_Matching3v3Ships_Model::Upgrade() {
  // The property holds what RefreshShipInfo last read from the ship, so a ship marked as having no
  // next level sends no request.
  if (UpgradePointProperty.get() == kNoNextLevel) return;
  if (!lastSelect_ || !lastSelect_->m_ship) return;
  const Ship& ship = *lastSelect_->m_ship;
  // Sends the type with the level now held and changes nothing on the page; new values appear with
  // the next refresh.
  Slg3v3Manager::UpgradeShip(ship.type, ship.equipLevel);
}

void POP_Matching3v3Ships_Model::Close() {
  if (POP_Matching3v3Ships_View* view = m_view.get()) view->hide();
}

void POP_Matching3v3Ships_Model::Explanation() {
  MatchingManager::CreateGuidePage({kGuideBlueprintPage});
}

void POP_Matching3v3Ships_Model::AddListener() {
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Refresh3V3Ships, Listener<>(this, "3v3 ships", [this] { RefreshShips(); })));
  // onWarEnd broadcasts this after its call to showResult, so the page goes away once the result
  // has been dealt with.
  subscriptions_.emplace_back(Messenger::AddListener(EGameEvent::E_MAT3V3_END_INFO, Listener<>(this, "3v3 end", [this] {
                                                       if (POP_Matching3v3Ships_View* view = m_view.get()) view->hide();
                                                     })));
}

void POP_Matching3v3Ships_Model::RemoveListener() { subscriptions_.clear(); }

void POP_Matching3v3Ships_View::Awake() {
  m_model = std::make_shared<POP_Matching3v3Ships_Model>(plat::Ref<POP_Matching3v3Ships_View>(this));
  initContext(m_model);
}

void POP_Matching3v3Ships_View::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

void POP_Matching3v3Ships_View::show(const Corvane::UI::UIArgs& args) {
  Slg3v3Manager::GetShips();
  m_model->AddListener();
  // Draws the ships already held, without waiting for the ships event.
  m_model->RefreshShips();
  UIInterface::show(args);
}

void POP_Matching3v3Ships_View::hide() {
  UIInterface::hide();
  // The pop-up is hidden, not destroyed, so the choice has to be cleared by hand; the next show
  // then starts at the first ship.
  m_model->lastSelect(nullptr);
  m_model->RemoveListener();
}
