/*
 * Turns a station into the texts, flags and bars the pop-up binds to. InitColonizeStation stores
 * the station and calls Refresh, which either hands a broken station to RefreshRepair or compares
 * it with its next level; both paths end in fillBars. Held crystal and metal are read from the
 * player at each refresh, so a change in them shows only after another one.
 */
#include "strategy/colonize/ColonUpgrade_Model.h"

#include <utility>

#include "core/tables/rows/Refinery.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "strategy/colonize/ColonizeScreenEvents.h"
#include "strategy/colonize/StationInfo.h"
#include "strategy/colonize/StationUpgrade.h"

namespace {

// The cost, in red markup when the player holds less.
std::string UpgradeCostText(std::int32_t cost, std::int32_t held) {
  // Holding exactly the cost is enough: for a cost of 500, 499 held gives red and 500 gives plain
  // text. Without a player the held amount is 0, so any positive cost is red.
  return held < cost ? plat::text::Format("[EE2C2C]{0}[-]", cost) : std::to_string(cost);
}

std::int32_t UpgradeHeldCrystal() { return Player::player ? Player::player->Crystal() : 0; }
std::int32_t UpgradeHeldMetal() { return Player::player ? Player::player->Metal() : 0; }

}  // namespace

ColonUpgrade_Model::ColonUpgrade_Model() {
  registerProperty("Name", NameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("NextLevel", NextLevelProperty);
  registerProperty("Crystal", CrystalProperty);
  registerProperty("Metal", MetalProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("Exp", ExpProperty);
  registerProperty("IsShowNeed", IsShowNeedProperty);
  registerProperty("IsRepair", IsRepairProperty);
  registerProperty("CrystalShip", CrystalShipProperty);
  registerProperty("MetalShip", MetalShipProperty);
  registerProperty("IsShowUnlock", IsShowUnlockProperty);
  registerProperty("IsShowCy", IsShowCyProperty);
  registerCollection("AttributeList", AttributeList);
  registerCommand("UpgradeExit", [this] { UpgradeExit(); });
}

void ColonUpgrade_Model::InitColonizeStation(std::shared_ptr<ColonizeStation> station) {
  myShip = std::move(station);
  if (!myShip) {
    ClearCache();
    return;
  }
  Refresh();
}

void ColonUpgrade_Model::Refresh() {
  if (!myShip) return;
  // A custom name is the player's text: shown as typed, never as markup.
  NameProperty.set(plat::ui::EscapeMarkup(myShip->GetName()));
  LevelProperty.set(myShip->level);
  // A broken station leaves early, so the next level's text and the ship counts keep their earlier
  // values; the flags set here switch the form.
  if (myShip->state == ColonizeStation::BROKEN) {
    IsShowNeedProperty.set(true);
    IsRepairProperty.set(true);
    IsShowUnlockProperty.set(false);
    IsShowCyProperty.set(false);
    RefreshRepair();
    return;
  }
  IsRepairProperty.set(false);
  std::shared_ptr<const ColonizeStation> target = myShip->nextColonize();
  if (target) {
    IsShowNeedProperty.set(true);
  } else {
    // At the last level the station stands in for its own target, so the code below needs no null
    // checks. IsShowNeed false together with IsRepair true marks this case, while a broken station
    // has both true.
    target = myShip;
    IsShowNeedProperty.set(false);
    IsRepairProperty.set(true);
  }
  using plat::ui::Localization;
  NextLevelProperty.set(
      plat::text::Format("{0}  {1}{2}", Localization::Get("UpgradeTo"), Localization::Get("LV"), target->level));
  CrystalProperty.set(UpgradeCostText(target->levelUpCrystal, UpgradeHeldCrystal()));
  MetalProperty.set(UpgradeCostText(target->levelUpMetal, UpgradeHeldMetal()));
  // Relies on IsShowNeed having been set above: at the last level the time is that of 0, not the
  // station's own upgrade time.
  TimeProperty.set(Player::getRemainTime(IsShowNeed() ? GetLevelUpTime(*target) : 0));
  std::int32_t crystalShips = 0, metalShips = 0;
  for (const auto& refinery : target->GetRefineBuilding()) {
    // Empty slots are skipped. Two crystal refineries and one metal refinery give the counts 2 and
    // 1, taken from the target level.
    if (!refinery) continue;
    if (refinery->refineType == RefineBuilding::REFINE_TYPE_CRYSTAL) ++crystalShips;
    if (refinery->refineType == RefineBuilding::REFINE_TYPE_METAL) ++metalShips;
  }
  CrystalShipProperty.set(crystalShips);
  MetalShipProperty.set(metalShips);
  ExpProperty.set(myShip->GetExp());
  if (crystalShips != 0 || metalShips != 0) {
    IsShowUnlockProperty.set(true);
    IsShowCyProperty.set(true);
  } else {
    IsShowUnlockProperty.set(false);
  }
  fillBars(false);
}

void ColonUpgrade_Model::RefreshRepair() {
  // Updates only costs, time and bars. The form flags are set by Refresh, so calling this alone
  // does not switch the form.
  if (!myShip) return;
  CrystalProperty.set(UpgradeCostText(myShip->GetFixCrystal(), UpgradeHeldCrystal()));
  // Repair costs crystal only.
  MetalProperty.set("0");
  TimeProperty.set(Player::getRemainTime(myShip->GetFixTime()));
  fillBars(true);
}

void ColonUpgrade_Model::fillBars(bool repair) {
  // The bars are rebuilt from nothing each time, so repeated refreshes don't pile up duplicates.
  AttributeList.clear();
  for (BuildingInfo& line : getInfo(*myShip)) {
    if (line.m_index == AttributeEnum::RESOURCES) continue;
    AttributeList.add(std::make_shared<ColonizeAttributeBar>(std::move(line), repair));
  }
}

void ColonUpgrade_Model::UpgradeExit() { colonize_events::ExitColonizeUpgrade(); }

void ColonUpgrade_Model::ClearCache() { AttributeList.clear(); }
