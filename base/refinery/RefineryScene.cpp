/*
 * Holds the hook table through which refinery code reaches battle, stage and interface services,
 * and beside it the table of ships under repair. Both are function-local statics, built on first
 * use and shared by the whole process. InstallBaseHooks fills part of the hooks and leaves the
 * others as they are, so a caller tests a hook before calling it.
 */
#include "base/refinery/RefineryScene.h"

#include <map>

#include "base/colonize/ColonizeStageBehaviour.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/station/ColonizeFight.h"
#include "battle/units/ShipBehaviour.h"
#include "core/WiringInventory.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"

namespace {

// By address for lookups only (never walked); an entry whose ship has gone reads as
// unmarked and is dropped when met.
std::map<const ShipBehaviour*, plat::Ref<ShipBehaviour>>& marked() {
  static std::map<const ShipBehaviour*, plat::Ref<ShipBehaviour>> ships;
  return ships;
}

}  // namespace

RefineryScene& RefineryScene::hooks() {
  static RefineryScene scene;
  return scene;
}

void RefineryScene::InstallBaseHooks() {
  RefineryScene& scene = hooks();
  scene.isTranslating = [] { return BattleManager::isTranslating; };
  scene.showStage = ColonizeStageBehaviour::ShowStage;
  scene.hideStage = ColonizeStageBehaviour::HideStage;
  scene.createForRefine = [](const std::shared_ptr<ColonizeStation>& station) {
    ColonizeStageBehaviour::CreateForRefine(station);
  };
  scene.lastShownStation = ColonizeStageBehaviour::GetLastColonize;
  scene.statusWidgetPosition = UIEffectManager::Status;
  scene.defenderFightShips = []() -> const std::vector<plat::Ref<ShipBehaviour>>* {
    // The pointer leads into the station's own vector, so it must not outlive that colonize ship.
    // An absent defender or one of another class gives null.
    const auto* station = dynamic_cast<const ColonizeFight*>(BattleSceneBehaviour::defenderColonizeShip.get());
    return station ? &station->fightShips : nullptr;
  };
}

bool RefineryScene::inBattle() {
  return BattleManager::sceneState == BattleState::BATTLE_IN_BATTLE ||
         BattleManager::sceneState == BattleState::BATTLE_READY;
}

Corvane::UI::UiTag RefineryScene::shownPanel() {
  // A hook that is set decides alone, even when it answers None.
  if (const auto& shown = hooks().currentPanel) return shown();
  auto* panels = Corvane::UI::UIManager::Instance();
  return panels ? panels->currentTag : Corvane::UI::UiTag::None;
}

bool RepairMarks::inFixing(const ShipBehaviour& ship) {
  auto& ships = marked();
  auto found = ships.find(&ship);
  if (found == ships.end()) return false;
  // A new ship may be built at the address of one that has gone. The held Ref then does not yield
  // this ship, so the old mark is dropped instead of passing to the newcomer.
  if (found->second.get() == &ship) return true;
  ships.erase(found);
  return false;
}

void RepairMarks::setInFixing(ShipBehaviour& ship, bool fixing) {
  if (fixing) {
    // A plain insert would keep a leftover entry at this address with its dead Ref, and the new
    // ship would read as unmarked.
    marked().insert_or_assign(&ship, plat::Ref<ShipBehaviour>(ship));
  } else {
    marked().erase(&ship);
  }
}

void RepairMarks::Clear() { marked().clear(); }

CORVANE_HOOK_TABLE(RefineryScene, "RefineryScene::hooks", RefineryScene::hooks(), currentPanel, nearestAsteroid,
                   collectingHulks, collectHulk, defenderFightShips, placedRefineries, defendEditShown, editModeIndex,
                   enterEditMode, isTranslating, statusWidgetPosition, showStage, hideStage, createForRefine,
                   lastShownStation);
