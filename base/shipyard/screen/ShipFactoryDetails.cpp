// The shipyard screen's ship details, equipment page and modification page, all on
// the selected ship cell's row. Without a selected cell they do nothing.
#include <algorithm>
#include <exception>

#include "base/items/EquipManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "base/shipyard/screen/ShipFactory_Model.h"
#include "base/shipyard/screen/ShipFactory_View.h"
#include "base/shipyard/screen/ShipYardStageBehaviour.h"
#include "base/shipyard/screen/ShipyardTexts.h"
#include "core/ResourceDefine.h"
#include "core/contents/GameConst.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Items.h"
#include "platform/log/Log.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "base/blueprints/BlueMapManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

// Turns a missing view into a null stage, so callers have one pointer to test.
ShipYardStageBehaviour* StageOf(const plat::Ref<ShipFactory_View>& view) { return view ? &view->stage() : nullptr; }


// The skill is shown for a blueprint the player holds (the same uid).
bool heldByPlayer(const Blueprint& blueprint) {
  const BlueMapManager* manager = BlueMapManager::Find();
  return manager && manager->GetBlueprintByUid(blueprint.uid) != nullptr;
}

}  // namespace

// Joins the base path, "_0" and the star: a base of "ship" with star 3 gives "ship_03". displayPah
// wins over path when it is not empty.
std::string ShipFactory_Model::stageModelName(const Ship& ship, std::int32_t star) const {
  const std::string& base = ship.displayPah.empty() ? ship.path : ship.displayPah;
  return base + "_0" + std::to_string(star);
}

void ShipFactory_Model::ShowShip() {
  if (!lastSelected_ || !lastSelected_->m_ship) return;
  refreshShipInfo(*lastSelected_->m_ship);
  if (m_view) m_view->ShowShipModel(*lastSelected_->m_ship);
}

void ShipFactory_Model::refreshShipInfo(Ship& ship) {
  NotHasBuildingProperty.set(Player::player && Player::player->Buildings() &&
                             Player::player->Buildings()->contains(Player::BLD_TECH));
  TimeCostProperty.set(Player::getRemainTime(ship.BuildTime()));
  ShipRangeProperty.set(ship.GetShowAttribute(EquipAtrType::Ship_Attack_Range));
  ShipSpeedProperty.set(ship.GetShowAttribute(EquipAtrType::Ship_Speed));
  // The flags are cleared first because a ship without blueprint data skips the block below and
  // would otherwise keep those of the ship shown before.
  EquipBlueMapProperty.set(false);
  HasSkillProperty.set(false);
  IsGoldMapProperty.set(false);
  if (ship.EquipedBPData) {
    const Blueprint& blueprint = *ship.EquipedBPData;
    EquipBlueMapProperty.set(true);
    const bool held = heldByPlayer(blueprint);
    SkillIconProperty.set(held ? blueprint.GetSkillIcon() : std::string());
    SkillNameProperty.set(held ? blueprint.GetSkillName() : std::string());
    // A skill needs both an icon and a name. A blueprint the player does not hold has just set
    // both to empty, so it shows no skill.
    HasSkillProperty.set(!SkillIconProperty.get().empty() && !SkillNameProperty.get().empty());
    ColorBlueMapProperty.set(blueprint.GetColor());
    IsGoldMapProperty.set(blueprint.IsGold());
  }
  ShipUnitProperty.set(ship.needPop);
  GetCurrentWeapon(ship);
  ShipLevelProperty.set(ShipyardText("LV") + std::to_string(ship.level));
  ShipNameProperty.set(ShipyardText(ship.name) + "-" + ShipyardText("stage_name_" + std::to_string(ship.modelLevel())));
  ShipInfoProperty.set(ShipyardText(ship.tips));
  CommonManager::RefreshInfoList(ship, InfoList);
  RangeTipProperty.set(ShipyardText("ship_range_tips"));
  SpeedTipProperty.set(ShipyardText("ship_speed_tips"));
  DefendTipProperty.set(ShipyardText("ship_defend_tips_" + std::to_string(ship.armorType)));
}

void ShipFactory_Model::GetCurrentWeapon(Ship& ship) {
  // Armour is set before the weapon check, so a ship without weapons still shows its own armour
  // icon and name.
  ArmorTypeProperty.set(ship.getArmorIcon());
  ArmorNameProperty.set(ShipyardText(std::string(ResourceDefine::GetEquipAtrName(static_cast<std::uint8_t>(ship.armorType)))));
  const ShipWeaponType show = ship.GetWeaponShowType();
  if (show == ShipWeaponType::END) {
    // A ship without weapons shows none, not the weapons of the ship shown before.
    WeaponValueProperty.set(0.0f);
    ArmorCountProperty.set(0.0f);
    WeaponIconProperty.set({});
    WeaponTipProperty.set({});
    return;
  }
  const auto index = static_cast<std::int32_t>(show);
  WeaponValueProperty.set(ship.GetShowAttribute(EquipAtrType::Ship_Attack));
  ArmorCountProperty.set(ship.GetShowAttribute(EquipAtrType::Ship_HP));
  WeaponIconProperty.set(Ship::getWeaponIcon(index));
  WeaponTipProperty.set(ShipyardText("ship_weapon_tips_" + std::to_string(index)));
}

void ShipFactory_Model::PopShipInfo() {
  ShowShipInfoProperty.set(true);
  if (m_view) m_view->PlayInfoTween();
}

// Opens the equipment page for the selected ship. A locked ship gets only a warning with the level
// it needs, and neither the stage nor the page changes.
void ShipFactory_Model::ClickEquip() {
  if (!lastSelected_ || !lastSelected_->m_ship) return;
  if (lastSelected_->IsLock()) {
    Corvane::UI::UITopManager::popWarning(ShipyardArgText("Not_Produce_Ship", lastSelected_->m_ship->needLevel), {}, true);
    return;
  }
  if (ShipYardStageBehaviour* stage = StageOf(m_view)) stage->ShowEquipShip();
  // Shown before the list is refreshed, because RefreshEquipList turns the page off again for a
  // ship without equipment.
  ShowEquipInfo(true);
  RefreshEquipList();
  // Must follow RefreshEquipList: the level sum is read from the list's cells, not from the ship.
  SetEquipShipModel();
  if (m_view) m_view->PlayEquipTween();
  Messenger::Broadcast(EGameEvent::E_equipShow);
  // The modification flag may still be set from earlier; its page then has to follow the ship
  // selected now.
  if (ShowModificationPage()) RefreshModification();
}

void ShipFactory_Model::CloseEquip() {
  if (ShipYardStageBehaviour* stage = StageOf(m_view)) stage->HideEquipShip();
  ShowEquipInfo(false);
  Messenger::Broadcast(EGameEvent::E_WhenShipEquipHide);
}

// Matches cells to equipment by position: cells already there are refreshed, missing ones are
// added and the surplus is removed from the end. With six cells and five pieces, one of them of
// subType 1, four cells are refreshed and two are removed.
void ShipFactory_Model::RefreshEquipList() {
  if (!lastSelected_ || !lastSelected_->m_ship) return;
  const std::shared_ptr<Ship> row = lastSelected_->m_ship;
  auto& equips = row->Equips();
  if (equips.empty()) {
    ShowEquipInfo(false);
    return;
  }
  // Sorts the row's own list in place, so its order changes for other readers too. Pieces with an
  // equal sortid keep their order, and a null entry sorts as 0.
  std::stable_sort(equips.begin(), equips.end(), [](const auto& a, const auto& b) {
    return (a ? a->sortid : 0) < (b ? b->sortid : 0);
  });
  std::size_t used = 0;
  for (const auto& e : equips) {
    // Skipped pieces do not advance the position, so the cells stay without gaps.
    if (!e || e->subType == 1) continue;
    if (auto cell = EquipList.at(used)) {
      cell->Refresh(e, row);
    } else {
      // A cell kept past the screen's model reaches it through a handle that then reads null.
      EquipList.add(std::make_shared<ShipEquipButton>(e, row, [model = handle()](const auto& c) {
        if (auto* m = static_cast<ShipFactory_Model*>(model.get())) m->OnUpgradeEquip(c);
      }));
    }
    ++used;
  }
  while (EquipList.size() > used) EquipList.removeAt(EquipList.size() - 1);
}

// Shows the summed equipment level against the threshold of the ship's model level, and the
// current and next stage side by side. Pieces without a cell do not count: cells of levels 3, 4
// and 5 give a sum of 12.
void ShipFactory_Model::SetEquipShipModel() {
  if (!lastSelected_ || !lastSelected_->m_ship) return;
  const Ship& row = *lastSelected_->m_ship;
  std::int32_t sum = 0;
  for (const auto& cell : EquipList.items()) sum += cell->m_equip ? cell->m_equip->level : 0;
  // A model level below 1 is treated as 1, so entry 0 of the thresholds is read only if it is also
  // the last one. A level past the end of the table uses the last entry.
  const std::int32_t b = std::max<std::int32_t>(row.modelLevel(), 1);
  const auto& thresholds = GameConst::EquipShipModels;
  const std::int32_t threshold = static_cast<std::size_t>(b) < thresholds.size() ? thresholds[b] : thresholds.back();
  EquipLevelProperty.set(std::to_string(sum) + "/" + std::to_string(threshold));
  LeftStarProperty.set(b);
  // The next stage stops at 6: level 5 shows 5 and 6, level 6 shows 6 on both sides.
  RightStarProperty.set(b <= 5 ? b + 1 : b);
  StageNameProperty.set(ShipyardText("stage_name_" + std::to_string(LeftStarProperty.get())));
  StageNextNameProperty.set(ShipyardText("stage_name_" + std::to_string(RightStarProperty.get())));
  ShowModificationProperty.set(LeftStarProperty.get() > 2);
  if (ShipYardStageBehaviour* stage = StageOf(m_view)) {
    stage->SetLeftShipModel(stageModelName(row, LeftStarProperty.get()));
    stage->SetRightShipModel(stageModelName(row, RightStarProperty.get()));
  }
}

void ShipFactory_Model::ShowModificationBtn() {
  ShowModificationPage(true);
  RefreshModification();
}

// Refreshes the modification page from the ship's modification equipment. Without such a piece the
// level, lists and conditions keep their values, though the stage has already been switched.
void ShipFactory_Model::RefreshModification() {
  if (!lastSelected_ || !lastSelected_->m_ship) return;
  Ship& row = *lastSelected_->m_ship;
  if (ShipYardStageBehaviour* stage = StageOf(m_view)) stage->HideRightShip(stageModelName(row, 6));
  const std::shared_ptr<Equipment> equipment = row.GetModificationEquip();
  if (!equipment) return;
  ModificationLevelProperty.set(equipment->level);
  shared().modificationLevel = equipment->level;
  // One try covers both lists, so when the first throws, the second is not refreshed either. The
  // condition check stays outside it and runs in both cases.
  try {
    RefreshNowAttributes(*equipment);
    RefreshNextAttributes(*equipment);
  } catch (const std::exception& error) {
    // A malformed bonus text in the table: the lists keep what they showed, the conditions still count.
    plat::log::warning(std::string("shipyard modification bonuses: ") + error.what());
  }
  RefrshModificationCondition(row, *equipment);
}

// Shows one line per bonus type and kind, pairing the present value with the one the highest level
// gives. A bonus of 10 whose entry in the maximum map is 50 becomes a line of 10 with maximum 50.
// Without a maximum piece the list is left untouched.
void ShipFactory_Model::RefreshNowAttributes(const Equipment& equipment) {
  if (!equipment.m_maxEquip()) return;
  const Equipment::AttributeMap now = equipment.GetNowAddValueDic();
  const Equipment::AttributeMap max = equipment.GetMaxAddValueDic();
  std::size_t used = 0;
  for (const auto& [type, kinds] : now) {
    for (const auto& [kind, value] : kinds) {
      // Stays 0 when the maximum map has no entry for this type and kind.
      float top = 0.0f;
      if (const Equipment::EntryMap* maxKinds = max.find(type)) {
        if (auto it = maxKinds->find(kind); it != maxKinds->end()) top = it->second;
      }
      if (auto item = AttributeList.at(used)) {
        item->Refresh(type, value, top, kind);
      } else {
        AttributeList.add(std::make_shared<ShipAttributeItem>(type, value, top, kind));
      }
      ++used;
    }
  }
  while (AttributeList.size() > used) AttributeList.removeAt(AttributeList.size() - 1);
}

// Shows what the next level adds, reusing cells by position as RefreshNowAttributes does. Without
// gains nothing is counted as used, so the trimming loop at the end empties the list.
void ShipFactory_Model::RefreshNextAttributes(const Equipment& equipment) {
  const std::optional<Equipment::AttributeMap> gains = equipment.GetUPAddAttribute();
  std::size_t used = 0;
  if (gains) {
    for (const auto& [type, kinds] : *gains) {
      for (const auto& [kind, value] : kinds) {
        if (auto item = NextAttributeList.at(used)) {
          item->Refresh(type, value, kind);
        } else {
          NextAttributeList.add(std::make_shared<ShipAttributeItem>(type, value, kind));
        }
        ++used;
      }
    }
  }
  while (NextAttributeList.size() > used) NextAttributeList.removeAt(NextAttributeList.size() - 1);
}

// Decides whether the modification can be upgraded and why not. Each result goes to the bound
// property and to the shared state in one statement, so the two stay equal; a new condition should
// be written the same way.
void ShipFactory_Model::RefrshModificationCondition(Ship& ship, const Equipment& equipment) {
  Shared& s = shared();
  const std::shared_ptr<const Equipment> next = equipment.m_nextEquip();
  if (!next) {
    // At the highest level there is no next piece to compare with, so the star, centre and need
    // values are left as they were.
    ShipEquipIsMaxProperty.set(s.shipEquipIsMax = true);
    CanModificationProperty.set(s.canModification = false);
    return;
  }
  ShipEquipIsMaxProperty.set(s.shipEquipIsMax = false);
  // The requirement comes from the next level's piece, not the present one. Model level 3 against
  // a needed 4 shows 3/4 and fails; 4/4 passes.
  StarsEnoughProperty.set(s.starsEnough = ship.modelLevel() >= next->needStar);
  ConditionOneProperty.set(s.conditionOne = ShipyardText("Ship_Stars") + ":" + std::to_string(ship.modelLevel()) + "/" +
                                            std::to_string(next->needStar));
  const std::int32_t level = CommandCentreLevel();
  FactoryEnoughProperty.set(s.factoryEnough = level >= next->mainBuildLevelLimit);
  ConditionTwoProperty.set(s.conditionTwo = ShipyardText("Center_Level") + ":" + std::to_string(level) + "/" +
                                            std::to_string(next->mainBuildLevelLimit));
  bool needsMet = false;
  // The needs are evaluated only once both conditions hold, and needsMet stays false otherwise.
  if (s.starsEnough && s.factoryEnough) {
    needsMet = RefreshModificationNeedList(equipment);
  } else {
    // A failed condition shows no need lines of an earlier evaluation.
    ModificationNeedList.clear();
  }
  CanModificationProperty.set(s.canModification = s.starsEnough && s.factoryEnough && needsMet);
}

// Rebuilds the need lines, at most one material and one metal, and returns whether both needs are
// met. A need that does not exist counts as met, so a next level that asks for nothing returns
// true with an empty list; no next level returns false.
bool ShipFactory_Model::RefreshModificationNeedList(const Equipment& equipment) {
  const std::shared_ptr<const Equipment> next = equipment.m_nextEquip();
  ModificationNeedList.clear();
  if (!next) return false;
  bool materialMet = true;
  std::shared_ptr<Props> material;
  try {
    // An empty needs text is not parsed at all and leaves the material need met.
    if (!next->needGoods.empty()) material = equipment.GetUpNeed();
  } catch (const std::exception& error) {
    // A needs text the table cannot read: the need cannot be shown as met.
    plat::log::warning(std::string("shipyard modification needs: ") + error.what());
    materialMet = false;
  }
  if (material) {
    // Without a player the amount held is 0, so a positive need shows as unmet.
    const std::int32_t held = Player::player ? Player::player->GetPropNum(material->sid) : 0;
    const std::int32_t needed = material->number();
    ModificationNeedList.add(std::make_shared<SEMaterialButton>(material->path, needed, held));
    // Holding exactly the needed number is enough: 8 of 8 passes, 7 of 8 does not.
    materialMet = held >= needed;
  }
  // A level that asks no metal has its metal need met.
  bool metalMet = true;
  if (next->needMetal >= 1) {
    const std::int32_t metal = Player::player ? Player::player->Metal() : 0;
    ModificationNeedList.add(std::make_shared<SEMaterialButton>("IC_mineral", next->needMetal, metal));
    metalMet = metal >= next->needMetal;
  }
  return materialMet && metalMet;
}

// Returns to the equipment page and restores the stage that RefreshModification had switched. The
// list is refreshed before the models because SetEquipShipModel sums the levels of its cells.
void ShipFactory_Model::CloseModification() {
  ShowModificationPage(false);
  if (ShipYardStageBehaviour* stage = StageOf(m_view)) stage->ShowEquipShip();
  RefreshEquipList();
  SetEquipShipModel();
}

// Only sends the request; no row, level or metal changes here. EQUIP_SHIP_WEAR_RSP is where a new
// piece and model level are applied.
void ShipFactory_Model::ModificationBtn() {
  if (!lastSelected_ || !lastSelected_->m_ship) return;
  const std::shared_ptr<Equipment> equipment = lastSelected_->m_ship->GetModificationEquip();
  if (!equipment) return;
  EquipManager::SendEquipmentUp(static_cast<std::uint8_t>(lastSelected_->m_ship->type), equipment->uniqueType);
}

// Opens the blueprint screen, passing the ship's type only when the ship carries blueprint data.
void ShipFactory_Model::GetMap() {
  if (!lastSelected_ || !lastSelected_->m_ship) return;
  auto* ui = Corvane::UI::UIManager::Instance();
  if (!ui) return;
  const Ship& row = *lastSelected_->m_ship;
  if (row.EquipedBPData) {
    ui->Enter(Corvane::UI::UiTag::BlueMap, {true, row.type});
  } else {
    ui->Enter(Corvane::UI::UiTag::BlueMap, {false});
  }
}

// Applies an upgraded piece and the ship's model level, then brings the open page, the details and
// the models up to date. A null piece still applies the model level.
void ShipFactory_Model::EQUIP_SHIP_WEAR_RSP(const std::shared_ptr<Equipment>& equipment, std::uint8_t modelLevel) {
  if (!lastSelected_ || !lastSelected_->m_ship) return;
  const std::shared_ptr<Ship> row = lastSelected_->m_ship;
  // Read before the row is overwritten; the comparison further down would otherwise never see a
  // change.
  const std::uint8_t before = row->modelLevel();
  row->modelLevel(modelLevel);
  if (equipment) {
    // The selected cell's row and the owned row can be separate objects, so both receive the
    // piece.
    if (const std::shared_ptr<Ship> owned = ownedRow(row->type)) owned->ChangeEquipment(equipment);
    row->ChangeEquipment(equipment);
  }
  if (ShowModificationPage()) {
    RefreshModification();
  } else if (curEquipButton && equipment) {
    curEquipButton->Refresh(equipment, row);
  }
  // The other cells keep their piece and are evaluated again against the changed row.
  for (const auto& cell : EquipList.items()) {
    if (cell != curEquipButton) cell->Refresh();
  }
  refreshShipInfo(*row);
  // The list cell, the ship model and the effect are touched only when the model level really
  // changed, not on an ordinary equipment level.
  if (modelLevel != before) {
    lastSelected_->RefreshShip(row);
    if (m_view) m_view->ShowShipModel(*row);
    UIEffectManager::ShowTemporaryEffectAtCentre("UI_Eff_refresh");
  }
  // Runs after the cells are refreshed, since the level sum comes from the pieces they hold.
  SetEquipShipModel();
  SoundKit::playSound("SE_Upgrade");
}

void ShipFactory_Model::OnMetalChange(std::int32_t metal) {
  if (EquipList.empty()) return;
  for (const auto& cell : EquipList.items()) cell->OnMetalChange(metal);
  if (!lastSelected_ || !lastSelected_->m_ship) return;
  // The modification's metal need is read from the player, not from the argument, so the player's
  // metal must already hold the new amount when this is called.
  if (const std::shared_ptr<Equipment> equipment = lastSelected_->m_ship->GetModificationEquip()) {
    RefrshModificationCondition(*lastSelected_->m_ship, *equipment);
  }
}
