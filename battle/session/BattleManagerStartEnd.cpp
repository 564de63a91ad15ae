// The start and end of a battle: the start request of the mode, readying, the battle
// screen's set-up, the end with or without a report, and leaving the battle screens.
#include <any>
#include <string>

#include "battle/session/BattleEndDigest.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleSideManagers.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/PveType.h"
#include "core/scene/SceneHooks.h"
#include "platform/log/Log.h"
#include "platform/sim/BattleRandom.h"
#include "player/PlayerTimers.h"
#include "player/map/Slg.h"
#include "player/missions/MissionManager.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

// The sky box's light types the battle screens switch to.
enum LightType : std::int32_t { MAIN_STATION = 0, PVP = 1, PVE = 2, Drill = 5, PVE2 = 6 };

void skyBox(std::int32_t lightType) {
  if (sceneHooks().setSkybox) sceneHooks().setSkybox(lightType);
}

void music(BGMManager::BgmTag tag) {
  if (BGMManager* bgm = BGMManager::Instance()) bgm->switchBGM(tag);
}

bool inSlgWar() { return Slg::instance().InSlg(); }

// The scene cleared; draws go back to the visual generator until the next battle is seeded.
void clearBattleScene() {
  // An installed hook runs in place of ClearScene, not in addition to it.
  if (battleSessionHooks().clearBattleScene) {
    battleSessionHooks().clearBattleScene();
  } else {
    BattleSceneBehaviour::ClearScene();
  }
  // Done after either way of clearing, so nothing drawn later comes from the finished battle's
  // generator.
  plat::sim::SetRunningBattleRandom(nullptr);
}

void goBack() {
  if (UIManager* panels = UIManager::Instance()) panels->Back();
}

UiTag currentPanel() {
  const UIManager* panels = UIManager::Instance();
  return panels ? panels->currentTag : UiTag::None;
}

std::int16_t currentStar() {
  return battleSessionHooks().currentStarSid ? battleSessionHooks().currentStarSid() : std::int16_t(0);
}

}  // namespace

// Turns the current mode into its start request. The battle itself does not begin here: sceneState
// is left unchanged, and OnBattleReady sets it to BATTLE_READY.
void BattleManager::StartBattle() {
  // The countdown is stopped before the fleet check, so it stays stopped even when the start is
  // refused below.
  if (_battleCountdown) StopTimer(_battleCountdown);
  boomIndex = 0;
  BattleSideManagers* managers = battleSideManagers().For("HasShipInFleet");
  const bool hasShip = managers && managers->HasShipInFleet();
  // A missing fleet blocks the start unless the mode is EVP or a colonize attack is under way. A
  // missing side manager counts as having no ships.
  if (battleMode != BattleType::EVP && !hasShip && colonizeState == ColonizeAttackState::None) {
    Corvane::UI::UITopManager::popWarning("no_battle_fleets");
    return;
  }
  switch (battleMode) {
    case BattleType::PVE: pveStartBattle(currentStar()); return;
    case BattleType::EVP: EVPStartBattle(currentStar()); return;
    case BattleType::PVP:
    case BattleType::SLG:
    case BattleType::SLG_ATTACK_FORMATION:
    case BattleType::REVENGE: StartFightBattle(); return;
    default:
      // Modes not listed above send a request only while InStudy() holds; otherwise the call ends
      // with no request and no warning.
      if (InStudy()) StartFightBattle();
      return;
  }
}

void BattleManager::OnBattleReady() {
  boomIndex = 0;
  // Set before the panel checks, so the state is BATTLE_READY on all three ways out: already on
  // the Battle panel, handed on through E_INTO_PVP, or entering through the fade.
  sceneState = BattleState::BATTLE_READY;
  const UiTag panel = currentPanel();
  if (panel == UiTag::Battle) return;
  if (panel == UiTag::Expedition_View) {
    Messenger::Broadcast(EGameEvent::E_INTO_PVP);
    return;
  }
  // The panel is entered inside the first fade's callback, and the second fade, with its flag
  // reversed, starts after that, so the switch falls between the two. The UI manager is looked up
  // again there because the callback may run later.
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, false, 1.0f, 0.0f, [] {
    if (UIManager* panels = UIManager::Instance()) panels->Enter(UiTag::Battle);
    Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, true, 3.0f);
  });
}

void BattleManager::InitBattleScene() {
  music(BGMManager::BgmTag::battleReadyBGM);
  const std::int32_t pveType = battleSessionHooks().curPveType ? battleSessionHooks().curPveType() : 0;
  // The order of the tests decides the light: a drill wins over any mode, and SaiNa must come
  // before the general PVE test or it would get that light. PVE with SaiNa gives 6, any other PVE
  // outside a drill gives 2. If no test matches, the sky box stays as it was.
  if (InDrill()) {
    skyBox(Drill);
  } else if (battleMode == BattleType::PVE && pveType == static_cast<std::int32_t>(PveType::SaiNa)) {
    skyBox(PVE2);
  } else if (battleMode == BattleType::PVE || InSlg() || battleMode == BattleType::EVP) {
    skyBox(PVE);
  } else if (battleMode == BattleType::PVP || battleMode == BattleType::REVENGE || InStudy()) {
    skyBox(PVP);
  }
}

void BattleManager::OnBattleEnd(std::shared_ptr<BattleReport> report) {
  sceneState = BattleState::BATTLE_END;
  SelectFleetIndex(-1);
  // Stored before EndBattle, which reads the member. A null report is stored too, so the report of
  // an earlier battle cannot be shown for this one.
  m_BattleReport = std::move(report);
  EndBattle();
  // Sent last: BattleSceneBehaviour::endBattle listens to this event and so runs after EndBattle
  // has cleared the scene and chosen the panel.
  Messenger::Broadcast(EGameEvent::E_BattleEnd);
}

void BattleManager::EndBattle() {
  BattleEndDigest::Close(BattleEndPath::EndReply, m_BattleReport.get());
  boomIndex = 0;
  // Has to come before the clear, because ClearScene drops BattleSceneBehaviour::record, and an
  // upload that needs the record would find none.
  if (battleSessionHooks().sendReplayUpload && m_BattleReport) battleSessionHooks().sendReplayUpload(m_BattleReport);
  clearBattleScene();
  const bool plainMode = battleMode == BattleType::PVP || battleMode == BattleType::REVENGE ||
                         battleMode == BattleType::PVE || InStudy();
  // Without a report, the plain modes only log and stay on their panel, and an SLG war goes back
  // one panel. Any other mode falls through to the result panel, as does every battle that has a
  // report.
  if (!m_BattleReport) {
    if (plainMode) {
      plat::log::info(std::string("endBattle") + BattleTypeName(battleMode));
      return;
    }
    if (inSlgWar()) {
      plat::log::info(std::string("SLGEndBattle") + BattleTypeName(battleMode));
      goBack();
      return;
    }
  }
  if (UIManager* panels = UIManager::Instance()) panels->Enter(UiTag::BattleResult);
}

// Leaves the battle for good: unlike ExitBattleUI it also resets battleMode to NONE and stops the
// battle music.
void BattleManager::QuitBattleScreen() {
  BattleEndDigest::Close(BattleEndPath::ScreenLeft);
  music(BGMManager::BgmTag::None);
  skyBox(MAIN_STATION);
  sceneState = BattleState::BATTLE_END;
  battleMode = BattleType::NONE;
  clearBattleScene();
  // ClearScene resets this flag as well; the line covers the case where the clearBattleScene hook
  // ran in its place.
  BattleSceneBehaviour::inReplayMode = false;
  if (battleSessionHooks().clearEffects) battleSessionHooks().clearEffects();
  goBack();
}

void BattleManager::ExitBattleUI() {
  BattleEndDigest::Close(BattleEndPath::ScreenLeft);
  // Without a live scene driver there is nothing to clear, so the shared battle state and the
  // running generator are left alone.
  if (BattleSceneBehaviour::current) clearBattleScene();
  if (battleSessionHooks().leaveBattleUi) battleSessionHooks().leaveBattleUi();
  skyBox(MAIN_STATION);
  sceneState = BattleState::BATTLE_END;
  if (MissionManager::BackToMainScreen()) {
    if (UIManager* panels = UIManager::Instance()) panels->Enter(UiTag::MainScreen);
  } else {
    goBack();
  }
}
