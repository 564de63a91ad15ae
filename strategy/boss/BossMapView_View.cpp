/*
 * Drives the boss map panel's life cycle around its model and the map object. Showing it prepares
 * the scene, starts the map, subscribes the model and then runs a countdown routine; hiding it
 * stops the countdown and the listeners before the map is torn down. The model can close the panel
 * through back while show is still running.
 */
#include "strategy/boss/BossMapView_View.h"

#include <string>

#include "battle/raid/CorpsBossManager.h"
#include "core/scene/SceneReference.h"
#include "platform/ui/Localization.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/campaign/SceneSwitches.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/shell/UIManager.h"

namespace {

// The map object, or none (logged) when the package made none.
BossMapBehaviour* bossMap() {
  BossMapBehaviour* map = BossMapBehaviour::Instance();
  if (!map) plat::log::warning("boss map panel: no boss map object, the map stays empty");
  return map;
}

}  // namespace

void BossMapView_View::Awake() {
  m_Model = std::make_shared<BossMapView_Model>(plat::Ref<BossMapView_View>(this));
  initContext(m_Model);
}

void BossMapView_View::OnDestroy() {
  if (m_Model) m_Model->RemoveListener();
}

void BossMapView_View::show(const Corvane::UI::UIArgs&) {
  UIInterface::show({});
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(false);
  SwitchAnchoredLayer(DUIManager::UiTag::BossMap);
  if (BGMManager* music = BGMManager::Instance()) music->switchBGM(BGMManager::BgmTag::slgBGM);
  if (BossMapBehaviour* map = bossMap()) map->ShowStage();
  m_Model->AddListener();
  // With no enemy left the panel has gone back and hidden: nothing more runs on it.
  if (!m_Model->RefreshButtonInfo()) return;
  StartRefreshCountdown();
}

void BossMapView_View::hide() {
  StopRefreshCountdown();
  m_Model->RemoveListener();
  // Fetched directly rather than through bossMap, so a missing map is not logged again on hiding.
  if (BossMapBehaviour* map = BossMapBehaviour::Instance()) map->HideStage();
  UIInterface::hide();
}

void BossMapView_View::back() {
  // Only going back forgets the cell; a plain hide keeps it for the next show.
  m_Model->m_LastSelGrid.reset();
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back();
}

void BossMapView_View::StartRefreshCountdown() {
  // Stopping first leaves a single countdown running after repeated starts.
  StopRefreshCountdown();
  m_Countdown = StartRoutine(RefreshCountdown());
}

void BossMapView_View::StopRefreshCountdown() {
  StopRoutine(m_Countdown);
  m_Countdown = {};
}

plat::Routine BossMapView_View::RefreshCountdown() {
  const std::string label = plat::ui::Localization::Get("Remain_Time");
  for (;;) {
    const CorpsBossManager* manager = CorpsBossManager::Find();
    // Checked before each wait, so the routine ends once the timer is over or gone.
    if (!manager || !manager->m_BossTimeEvent || manager->m_BossTimeEvent->isOver()) break;
    co_await plat::WaitForSeconds{1.0f};
    // Fetched again because the manager or its timer may have disappeared during the wait.
    manager = CorpsBossManager::Find();
    if (!manager || !manager->m_BossTimeEvent) break;
    // The cast drops the fraction: 59.8 seconds counts as 59.
    const auto seconds = static_cast<std::int32_t>(manager->m_BossTimeEvent->RemainTime());
    m_Model->RemainTimeProperty.set(label + ":" + Player::getRemainTime(seconds));
  }
}
