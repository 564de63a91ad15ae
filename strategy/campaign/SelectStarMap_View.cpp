/*
 * Opens and closes the region choice by switching the anchored layer, the selection scene and the
 * panel together. Opening also hides the main scene and the star map's region objects. Closing
 * drops the region guide mission but does not switch the main scene back on here.
 */
#include "strategy/campaign/SelectStarMap_View.h"

#include "battle/session/BattleManager.h"
#include "core/WiringInventory.h"
#include "core/scene/SceneReference.h"
#include "player/missions/MissionManager.h"
#include "strategy/campaign/SceneSwitches.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/shell/UIManager.h"

void SelectStarMap_View::Awake() {
  m_model = std::make_shared<SelectStarMap_Model>();
  initContext(m_model);
}

void SelectStarMap_View::show(const Corvane::UI::UIArgs&) {
  SwitchAnchoredLayer(DUIManager::UiTag::SelectStarMap);
  if (SceneReference* scene = SceneReference::Instance()) {
    scene->SetSelectStarMapSceneVisible(true);
    scene->SetMainSceneVisible(false);
  }
  // An empty std::function throws when called, so the hook is tested first.
  if (hideStarMapStars) hideStarMapStars();
  UIInterface::show({});
}

void SelectStarMap_View::hide() {
  SwitchAnchoredLayer(DUIManager::UiTag::None);
  if (SceneReference* scene = SceneReference::Instance()) scene->SetSelectStarMapSceneVisible(false);
  MissionManager::localGuideMissionDic.erase(kRegionGuideMission);
  UIInterface::hide();
}

void SelectStarMap_View::back() {
  BattleManager::sceneState = BattleState::BATTLE_END;
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}

CORVANE_HOOK_SLOT("SelectStarMap_View", hideStarMapStars, SelectStarMap_View::hideStarMapStars);
