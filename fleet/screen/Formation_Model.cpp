// The formation screen's model: its data and the values it shows.
#include "fleet/screen/Formation_Model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/buildings/BuildingRules.h"
#include "base/workers/SCVManager.h"
#include "battle/session/BattleManager.h"
#include "core/ColorDefine.h"
#include "core/ResourceDefine.h"
#include "core/contents/GameContents.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Units.h"
#include "fleet/formation/FormatManager.h"
#include "fleet/formation/FormationRules.h"
#include "fleet/screen/FormationBehaviour.h"
#include "fleet/screen/FormationRoot.h"
#include "fleet/screen/Formation_View.h"
#include "fleet/screen/ScreenReads.h"
#include "player/Player.h"
#include "player/map/Slg.h"

namespace {

using fleet_screen::Localized;

std::string wrap(const std::string& wrapper, const std::string& text) { return plat::text::Format(wrapper, text); }

// One decimal place, halves to even; a whole number prints without decimals.
std::string oneDecimal(double value) {
  // Scaled by ten, rounded and scaled back: 2.25 becomes 22.5, then 22, and prints as 2.2. A value
  // of 3.04 becomes 3 and prints without decimals.
  const double rounded = std::nearbyint(value * 10.0) / 10.0;
  char text[64];
  std::snprintf(text, sizeof text, rounded == std::floor(rounded) ? "%.0f" : "%.1f", rounded);
  return text;
}

// The caller truncates before calling, so the rounding done by the format never changes the
// number.
std::string wholeText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

bool isRestricted(const Ship& ship) { return ship.kind == Ship::KIND_RESTRICETED; }

// The position of a track building type in the fleet's track list; -1 when it is none.
std::int32_t positionOfTrack(std::int32_t buildingType) {
  const auto& tracks = fleet_screen::Tracks();
  auto it = std::find(tracks.begin(), tracks.end(), static_cast<std::uint8_t>(buildingType));
  return it == tracks.end() ? -1 : static_cast<std::int32_t>(it - tracks.begin());
}

}  // namespace

// Registers each property, collection and command under the name the view binds to, then hooks up
// the selection handlers. The callbacks capture this, so they belong to this one object and must
// not outlive it.
Formation_Model::Formation_Model(plat::Ref<Formation_View> view) : m_view(std::move(view)) {
  registerProperty("SelectShipType", SelectShipTypeProperty);
  registerProperty("YardIndex", YardIndexProperty);
  registerProperty("ShowSelectShip", ShowSelectShipProperty);
  registerProperty("ShipSelected", ShipSelectedProperty);
  registerProperty("IsZero", IsZeroProperty);
  registerProperty("UseShipIcon", UseShipIconProperty);
  registerProperty("UseShipName", UseShipNameProperty);
  registerProperty("SkillIcon", SkillIconProperty);
  registerProperty("ShowSkillIcon", ShowSkillIconProperty);
  registerProperty("hasShip", hasShipProperty);
  registerProperty("WeaponValue", WeaponValueProperty);
  registerProperty("WeaponIcon", WeaponIconProperty);
  registerProperty("ArmorType", ArmorTypeProperty);
  registerProperty("ArmorCount", ArmorCountProperty);
  registerProperty("ShipRange", ShipRangeProperty);
  registerProperty("ShipSpeed", ShipSpeedProperty);
  registerProperty("ShipInCount", ShipInCountProperty);
  registerProperty("NeedShipCount", NeedShipCountProperty);
  registerProperty("PopNumInfo", PopNumInfoProperty);
  registerProperty("HangarPop", HangarPopProperty);
  registerProperty("NeedBuildShip", NeedBuildShipProperty);
  registerProperty("CanAddShipCount", CanAddShipCountProperty);
  registerProperty("IsHangarFull", IsHangarFullProperty);
  registerProperty("BuildShipCost", BuildShipCostProperty);
  registerProperty("RestrictedShipNotFull", RestrictedShipNotFullProperty);
  registerProperty("NeedWaring", NeedWaringProperty);
  registerProperty("IsSolo", IsSoloProperty);
  registerProperty("NeedEnergy", NeedEnergyProperty);
  registerProperty("OneBtnCost", OneBtnCostProperty);
  registerProperty("ShowOneButtonFill", ShowOneButtonFillProperty);
  registerProperty("IndexLabel", IndexLabelProperty);
  registerProperty("IsShowLeft", IsShowLeftProperty);
  registerProperty("IsShowRight", IsShowRightProperty);
  registerProperty("TransportTrack", TransportTrackProperty);
  registerProperty("UpgradeBtnText", UpgradeBtnTextProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("IsUpGrading", IsUpGradingProperty);
  registerProperty("RemainTime", RemainTimeProperty);
  registerProperty("UpgradeCost", UpgradeCostProperty);
  registerProperty("IsMax", IsMaxProperty);
  registerProperty("LackOfRank", LackOfRankProperty);
  registerProperty("Prompt", PromptProperty);
  registerProperty("UpgradeBtnColor", UpgradeBtnColorProperty);
  registerProperty("ShowTips", ShowTipsProperty);
  registerProperty("IsSLG", IsSLGProperty);
  registerProperty("SquadName", SquadNameProperty);
  registerProperty("ShowFleetName", ShowFleetNameProperty);
  registerProperty("ShowName", ShowNameProperty);
  registerProperty("ShowFleetList", ShowFleetListProperty);
  registerProperty("ShowShare", ShowShareProperty);
  registerProperty("LastedTime", LastedTimeProperty);
  registerProperty("ShowBattleTimer", ShowBattleTimerProperty);
  registerCollection("AllButton", AllButton);
  registerCollection("SmallButton", SmallButton);
  registerCollection("HeavyButton", HeavyButton);
  registerCollection("IndexList", IndexList);
  registerCollection("FormationList", FormationList);
  registerCollection("AttackFleetList", AttackFleetList);
  registerCollection("ShareList", ShareList);
  registerCommand("leftFormation", [this] { leftFormation(); });
  registerCommand("rightFormation", [this] { rightFormation(); });
  registerCommand("ShowSelectShipBox", [this] { ShowSelectShipBox(); });
  registerCommand("hideSelectShipBox", [this] { hideSelectShipBox(); });
  registerCommand("ChooseYardZero", [this] { ChooseYardZero(); });
  registerCommand("ChooseYardOne", [this] { ChooseYardOne(); });
  registerCommand("ChooseYardTwo", [this] { ChooseYardTwo(); });
  registerCommand("AddShipToFormation", [this] { AddShipToFormation(); });
  registerCommand("BuyShipNow", [this] { BuyShipNow(); });
  registerCommand("BuyShipNowSolo", [this] { BuyShipNowSolo(); });
  registerCommand("OnebuttonFill", [this] { OnebuttonFill(); });
  registerCommand("ShowFleets", [this] { ShowFleets(); });
  registerCommand("SaveAttackFleet", [this] { SaveAttackFleet(); });
  registerCommand("ShareAttackFleet", [this] { ShareAttackFleet(); });
  registerCommand("CloseShareOrSave", [this] { CloseShareOrSave(); });
  registerCommand("Upgrade", [this] { Upgrade(); });
  registerCommand("OpenTipsPanel", [this] { OpenTipsPanel(); });
  registerCommand("CloseTipsPanel", [this] { CloseTipsPanel(); });

  for (auto* list : {&AllButton, &SmallButton, &HeavyButton}) {
    selections_.push_back(list->onSelectionChanged([this] { OnShipSelected(); }));
  }
  selections_.push_back(FormationList.onSelectionChanged([this] { OnFormationTypeSelected(); }));
  selections_.push_back(AttackFleetList.onSelectionChanged([this] { OnAtkFleetSelected(); }));
  // The item's Index is the formation type itself, here 0, 1 and 2.
  for (std::int32_t type = 0; type < 3; ++type) FormationList.add(std::make_shared<FormationListItem>(type));
  ShowShareProperty.set(false);
  SquadNameProperty.set(plat::ui::Localization::Get("SelectSquad"));
}

std::shared_ptr<Formation> Formation_Model::formationAt(std::int32_t index) const {
  return fleet_screen::RealFormationByIndex(index);
}

void Formation_Model::SkillIcon(const std::string& icon) {
  SkillIconProperty.set(icon);
  ShowSkillIconProperty.set(!icon.empty());
}

// Makes a track the shown one: moves the mark in the list, turns the stage to it, then loads its
// formation and building. Selecting the track that is already selected does nothing, so a change
// in its data must come through RefreshFormation instead.
void Formation_Model::SelectIndex(std::int32_t value) {
  if (value == m_selectIndex) return;
  if (m_selectIndex >= 0) {
    if (auto entry = IndexList.at(static_cast<std::size_t>(m_selectIndex))) entry->BeSelectedProperty.set(false);
  }
  m_selectIndex = value;
  // A value such as -1 is stored and removes the mark, but the formation and building shown last
  // stay in place. Choosing the same track afterwards runs the whole load again, since the index
  // now differs.
  if (value < 0 || value >= kTracks) return;
  if (auto entry = IndexList.at(static_cast<std::size_t>(value))) entry->BeSelectedProperty.set(true);
  if (FormationRoot* stage = FormationRoot::Instance()) stage->SetIndex(value);
  IndexLabelProperty.set(plat::text::Format("{0}/{1}", value + 1, static_cast<std::int32_t>(fleet_screen::Tracks().size())));
  currentFormation = formationAt(value);
  // The building is set before RefreshFormation, which needs it for capacity and population and
  // stops early without it.
  myBuilding(fleet_screen::RealBuilding(fleet_screen::Tracks()[static_cast<std::size_t>(value)]));
  RefreshFormation(currentFormation);
}

void Formation_Model::myBuilding(std::shared_ptr<Building> building) {
  _mybuilding = std::move(building);
  RefreshBuildingInfo();
}

// Holds the one marked formation type: the old item loses its mark before the new one gets it.
// Null just removes the mark.
void Formation_Model::LastSelectedFormation(std::shared_ptr<FormationListItem> item) {
  if (item == m_lastSelectedFormation) return;
  if (m_lastSelectedFormation) m_lastSelectedFormation->BeSelectedProperty.set(false);
  m_lastSelectedFormation = std::move(item);
  if (m_lastSelectedFormation) m_lastSelectedFormation->BeSelectedProperty.set(true);
}

// Brings everything shown about the selected track in line with f: the ship and its values, the
// number placed, the capacity, and what filling the rest would take. It can be called for a
// formation of any track; one that isn't selected is turned away after the first two steps.
void Formation_Model::RefreshFormation(const std::shared_ptr<Formation>& f) {
  IsSoloProperty.set(IsSLG() && Slg::instance().InDrillWar());
  if (!IsSLG()) RefreshAllNeedCoin();
  // Matched by track: a formation's list position says nothing about the screen's track.
  if (!f || m_selectIndex < 0 || m_selectIndex >= kTracks ||
      TrackKey(*f) != fleet_screen::Tracks()[static_cast<std::size_t>(m_selectIndex)]) {
    return;
  }
  // Taken over even when the index has not changed, because the caller may bring a different
  // object for the same track.
  currentFormation = f;
  // Without a building there is no capacity to compare with, so the displayed values stay as they
  // were.
  if (!_mybuilding) return;
  std::shared_ptr<Ship> s = fleet_screen::RealShip(f->useShipType);
  if (s) {
    UseShipIconProperty.set(s->buildIconPath());
    UseShipNameProperty.set(plat::ui::Localization::Get(s->name));
    SkillIcon(fleet_screen::ShipSkillIcon(s.get()));
  } else {
    UseShipIconProperty.set(kNoShipIcon);
    UseShipNameProperty.set({});
    SkillIcon({});
  }
  RefreshShipInfo(s);
  const std::int32_t inCount = f->getUnitCount();
  ShipInCountProperty.set(inCount);
  // This refresh writes to the formation itself: a type from kFlagshipType up with no ship placed
  // is reset to 0. The ship row was fetched before, so the rest of this pass still uses it, while
  // ShipSelected below already sees the 0.
  if (f->useShipType >= kFlagshipType && inCount == 0) f->useShipType = 0;
  if (s) {
    // A restricted ship with none placed is displayed as no ship, undoing the icon, name and skill
    // set above. The row itself is kept, so the capacity and cost steps below still run for it.
    if (isRestricted(*s) && inCount == 0) {
      IsZeroProperty.set(true);
      UseShipIconProperty.set(kNoShipIcon);
      UseShipNameProperty.set({});
      SkillIcon({});
      RefreshShipInfo(nullptr);
      ShipSelectedProperty.set(false);
    } else {
      IsZeroProperty.set(false);
      ShipSelectedProperty.set(f->useShipType != 0);
    }
  }
  NeedShipCountProperty.set(0);
  // The cast yields null for a building that is not a PortalBuilding; the population limit then
  // shows as 0.
  auto track = std::dynamic_pointer_cast<PortalBuilding>(_mybuilding);
  std::int32_t c = s ? fleet_screen::Capacity(track.get(), s.get()) : 0;
  // No ship and no room for the ship end alike: nothing counts as selected, no build is offered,
  // and the warning says the formation has no capacity.
  if (!s || c < 1) {
    ShipSelectedProperty.set(false);
    RestrictedShipNotFullProperty.set(true);
    NeedBuildShipProperty.set(false);
    NeedWaringProperty.set(plat::ui::Localization::Get("not_formation_cap"));
    c = 0;
  } else {
    NeedBuildShipProperty.set(inCount < c);
    NeedWaringProperty.set(plat::ui::Localization::Get("Formation_FleetFull"));
    if (IsSoloProperty.get()) NeedEnergyProperty.set(s->NeedMetal() * (inCount - c));
    RestrictedShipNotFullProperty.set(NeedBuildShipProperty.get() && isRestricted(*s));
  }
  // Placed population over the track's limit, such as 12/20; it turns grey as long as ships are
  // still missing.
  std::string pop = plat::text::Format("{0}/{1}", getTotalUnitsPop(*f), track ? track->popNum : 0);
  PopNumInfoProperty.set(NeedBuildShipProperty.get() ? wrap(kGreyWrap, pop) : pop);
  if (s && NeedBuildShipProperty.get()) {
    std::int32_t e = c - inCount;
    // The number that can be added from stock is limited by the free places. With 3 of 8 placed, 5
    // are free, so a stock of 4 gives 4 and a stock of 9 gives 5. NeedBuildShip guarantees at
    // least one free place, which keeps the clamp's upper bound above its lower one.
    CanAddShipCountProperty.set(std::clamp<std::int32_t>(s->Count(), 0, e));
    IsHangarFullProperty.set(false);
    // A build price is worked out only when the stock has nothing to add; otherwise BuildShipCost
    // keeps its last value.
    if (CanAddShipCountProperty.get() == 0) {
      if (!FormationBehaviour::ifslg) {
        const std::int32_t b = fleet_screen::BuildableShips(*s);
        IsHangarFullProperty.set(b < 1);
        // Outside the strategic map, the number to build is also held to what can be built. With 5
        // places free and 2 buildable, e is 2; with none buildable it is 0 and the hangar counts
        // as full.
        e = std::max(0, std::min(e, b));
      }
      const std::int32_t metal = e * s->NeedMetal();
      const std::int32_t have = Player::player ? Player::player->Metal() : 0;
      // Only the missing metal is converted into the price. Two ships at 200 metal need 400, so a
      // player with 300 pays for 100, plus the charge for the build time of both ships. Without a
      // player, the metal held counts as 0.
      const std::int32_t shortage = have < metal ? GameContents::getResCost(metal - have) : 0;
      BuildShipCostProperty.set(shortage + Player::GetShipTimeCost(static_cast<float>(e * s->BuildTime())));
    }
  }
  if (fleet_screen::OwnBuilding(Building::BLD_HANGAR) && Player::player) {
    HangarPopProperty.set(std::to_string(Player::player->getMaxShipCap()));
  }
  // Placing or removing ships can change whether the track is full, so its list entry is refreshed
  // as well.
  RefreshIndex(positionOfTrack(f->bindBldType));
}

// Fills the ship's value panel. Without a ship only hasShip is cleared, and the other values stay
// as they were, so the view has to go by hasShip.
void Formation_Model::RefreshShipInfo(const std::shared_ptr<Ship>& s) {
  if (!s) {
    hasShipProperty.set(false);
    return;
  }
  hasShipProperty.set(true);
  ShipRangeProperty.set(s->GetShowAttribute(EquipAtrType::Ship_Attack_Range));
  ShipSpeedProperty.set(s->GetShowAttribute(EquipAtrType::Ship_Speed));
  ArmorTypeProperty.set(std::string(ResourceDefine::GetDefendAttributeIcon(s->armorType)));
  const ShipWeaponType k = s->GetWeaponShowType();
  // A ship without a weapon type to show stops here: range, speed and armour type are already set,
  // but the attack and armour numbers and the weapon icon are not touched.
  if (k == ShipWeaponType::END) return;
  const float a = s->GetShowAttribute(EquipAtrType::Ship_Attack);
  const float h = s->GetShowAttribute(EquipAtrType::Ship_HP);
  // An enhanced track raises both values and shows them in green. The bonuses are fractions:
  // attack 50 with 0.05 shows 52.5, and 333 hit points with 0.1 give 366.3, cut to 366.
  if (!_mybuilding || _mybuilding->enhancedLevel < 1) {
    WeaponValueProperty.set(plat::text::Format("{0}", a));
    ArmorCountProperty.set(plat::text::Format("{0}", h));
  } else {
    WeaponValueProperty.set(wrap(kGreenWrap, oneDecimal(static_cast<double>(a) * (1.0 + _mybuilding->atkAddPercentage))));
    ArmorCountProperty.set(wrap(kGreenWrap, wholeText(std::trunc(static_cast<double>(h) * (1.0 + _mybuilding->lifeAddPercentage)))));
  }
  WeaponIconProperty.set(std::string(ResourceDefine::GetAttackAttributeIcon(static_cast<std::int32_t>(k))));
}

// Sets the texts of the track building and decides how its upgrade button looks. The cases are
// tried in order: upgrade running, highest level reached, hangar high enough, hangar too low. The
// first that applies ends the method, so a new case has to go in the right place.
void Formation_Model::RefreshBuildingInfo() {
  const std::shared_ptr<Building>& b = _mybuilding;
  if (!b) return;
  // Both flags are cleared first, because only the cases that need them set them again.
  IsMaxProperty.set(false);
  LackOfRankProperty.set(false);
  // From level 10 on, the button and text speak of enhancing the track instead of upgrading it.
  if (b->level >= 10) {
    UpgradeBtnTextProperty.set(plat::ui::Localization::Get("Enhanced_Transmission_Track"));
    if (b->enhancedLevel < 1) {
      TransportTrackProperty.set(plat::ui::Localization::Get("Enhanced_Transmission_Track_Tips"));
    } else {
      using plat::ui::Localization;
      // The bonuses are stored as fractions, so 0.25 appears as +25%.
      TransportTrackProperty.set(plat::text::Format(
          "{0}[3f9f4b]+{1}[-]         {2}[3f9f4b]+{3}%[-]         {4}[3f9f4b]+{5}%[-]", Localization::Get("EquipUp"),
          b->enhancedLevel, Localization::Get("Attack"), b->atkAddPercentage * 100.0f, Localization::Get("Defense"),
          b->lifeAddPercentage * 100.0f));
    }
  } else {
    TransportTrackProperty.set(plat::ui::Localization::Get("StarGate_Tip"));
    UpgradeBtnTextProperty.set(plat::ui::Localization::Get("Upgrade_Transfer_Track"));
  }
  IsUpGradingProperty.set(b->UpgradeEvent() != nullptr);
  LevelProperty.set(plat::ui::Localization::Get("LV") + std::to_string(b->level));
  // During an upgrade the button's colour and the hangar prompt are left alone.
  if (IsUpGradingProperty.get()) return;
  // A 3V3 session is treated like the highest level, whatever level the building has.
  if (b->IsMax() || Slg::instance().In3V3()) {
    IsMaxProperty.set(true);
    return;
  }
  std::shared_ptr<const Building> next = BuildingRules::nextBulding(*b);
  std::shared_ptr<Building> hangar = fleet_screen::OwnBuilding(Building::BLD_HANGAR);
  // With no next building the needed level is 0, which any hangar meets. Having no hangar at all
  // still falls through to the prompt below.
  const std::int32_t needed = next ? next->needMainLevel : 0;
  if (hangar && hangar->level >= needed) {
    const std::int32_t crystal = BuildingRules::GetLevelUpCrystal(*b);
    // Yellow needs all of these: a cost above 0, a player with enough crystal, and an SCV from
    // haveSCV. A cost of 0 gives the dark colour.
    const bool affordable = crystal > 0 && Player::player && Player::player->Crystal() >= crystal && SCVManager::haveSCV();
    UpgradeBtnColorProperty.set(affordable ? std::string(ColorDefine::GetColor(ColorType::YELLOW)) : std::string("#434343"));
    return;
  }
  UpgradeBtnColorProperty.set(std::string(ColorDefine::GetColor(ColorType::GREY)));
  LackOfRankProperty.set(true);
  PromptProperty.set(Localized("Need_hangar_build_level", needed));
}

// Updates the entry of one track, or creates it. A locked track's formation is not looked up, and
// it never counts as full.
void Formation_Model::RefreshIndex(std::int32_t i) {
  if (i < 0 || i >= static_cast<std::int32_t>(fleet_screen::Tracks().size())) return;
  const bool unlocked = fleet_screen::HasFormation(i);
  std::shared_ptr<Formation> f = unlocked ? formationAt(i) : nullptr;
  const bool full = unlocked && f && CheckFull(*f);
  if (auto entry = IndexList.at(static_cast<std::size_t>(i))) {
    entry->Refresh(!unlocked, full);
  } else {
    // A new entry goes to the end of the list, while entries are looked up by track position.
    // Missing entries must therefore be created in ascending order from 0: adding position 3 to an
    // empty list would put track 4 in the first place.
    IndexList.add(std::make_shared<IndexListItem>(i + 1, !unlocked, full));
  }
}

// Running from 0 upwards keeps each entry at its track's position, on the first fill as well as on
// later refreshes.
void Formation_Model::InitIndexList(bool reset) {
  for (std::int32_t i = 0; i < kTracks; ++i) RefreshIndex(i);
  if (reset) {
    // Only the mark is set here; m_selectIndex and the shown track do not change.
    if (auto first = IndexList.at(0)) first->BeSelectedProperty.set(true);
  }
}

// Rebuilds the three ship lists from the given map or, without one, from the ship factory's own
// rows. The rows are sorted once, and the split keeps that order, so all three lists agree.
void Formation_Model::RefreshShipList(const std::shared_ptr<ShipFactoryManager::ShipMap>& ships) {
  std::vector<std::shared_ptr<Ship>> all;
  // Rows passed in are taken as they are, apart from null ones; the filter for restricted ships
  // applies only to the factory's rows.
  if (ships) {
    for (const auto& [type, row] : *ships) {
      if (row) all.push_back(row);
    }
  } else if (ShipFactoryManager* yard = ShipFactoryManager::Find()) {
    if (const auto& real = yard->RealShips()) {
      for (const auto& [type, row] : *real) {
        if (!row) continue;
        if (isRestricted(*row) && row->Count() == 0) {
          // A restricted ship with none in stock gets no button. The selection is dropped in all
          // three lists, whichever ship was selected.
          for (auto* list : {&SmallButton, &HeavyButton, &AllButton}) list->setSelectedItem(nullptr);
          continue;
        }
        all.push_back(row);
      }
    }
  }
  // Stable on a total key, so equal levels keep one order on every device.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    // Sorts by needed level, then production type, then ship type: a level 2 ship comes before any
    // level 3 ship, and type decides only between equals in both.
    return std::tie(a->needLevel, a->produceType, a->type) < std::tie(b->needLevel, b->produceType, b->type);
  });
  std::vector<std::shared_ptr<Ship>> small, heavy;
  // Any production type other than 1 goes to the heavy list here, whereas RefreshSingleShip adds
  // only types 1 and 2.
  for (const auto& row : all) (row->produceType == 1 ? small : heavy).push_back(row);
  fillList(AllButton, all);
  fillList(SmallButton, small);
  fillList(HeavyButton, heavy);
}

// Reuses the buttons by position, adds those that are missing and removes the surplus from the
// end. With 5 buttons and 3 rows, three are refreshed and two removed. After that a kept button
// may stand for another ship, so nobody should take a button's identity for a ship's.
void Formation_Model::fillList(plat::bind::ObservableList<ShipListButton>& list,
                               const std::vector<std::shared_ptr<Ship>>& rows) {
  std::size_t n = 0;
  for (const auto& row : rows) {
    // Skipped rows do not advance n, so a corps ship left out makes no gap in the list.
    if (row->kind == Ship::KIND_CORPSHIP && !FormationBehaviour::ifslg) continue;
    if (n < list.size()) {
      list.at(n)->Refresh(row);
    } else {
      list.add(std::make_shared<ShipListButton>(row, *this));
    }
    ++n;
  }
  while (list.size() > n) list.removeAt(list.size() - 1);
}

// Updates the count on the ship's existing button without rebuilding the lists, or adds a button
// if the ship has none.
void Formation_Model::RefreshSingleShip(const std::shared_ptr<Ship>& row) {
  if (!row) return;
  for (auto* list : {&SmallButton, &HeavyButton}) {
    for (const auto& entry : list->items()) {
      if (entry->ShipType == row->type) {
        entry->refreshShipCount(row->Count());
        // The split by production type puts a ship in only one of the two lists, so the first
        // match is enough.
        return;
      }
    }
  }
  if (row->produceType == 2) {
    // The new button goes to the end instead of its sorted place; the next RefreshShipList puts it
    // in order.
    HeavyButton.add(std::make_shared<ShipListButton>(row, *this));
  } else if (row->produceType == 1) {
    SmallButton.add(std::make_shared<ShipListButton>(row, *this));
  }
}

// Compares by ship type, not by row object, so a different row of the same type still matches.
// Null switches off the toggles in all three lists.
void Formation_Model::RefreshToggle(const Ship* ship) {
  for (auto* list : {&AllButton, &SmallButton, &HeavyButton}) {
    for (const auto& entry : list->items()) entry->ToggleProperty.set(ship && entry->ShipType == ship->type);
  }
}

void Formation_Model::ClearLists() {
  SmallButton.clear();
  HeavyButton.clear();
  // RefreshIndex appends to an empty list, so the tracks have to be filled in again from position
  // 0, as InitIndexList does.
  IndexList.clear();
}
