/*
 * Runs the replay screen in two stages. The show stage prepares the camera and starts a fade; the
 * fade's callback enters replayBattle, which resets the battle time, spawns the sides, starts the
 * clock and lets the scene tick. A showing counter ties each callback to the show that started it,
 * and hiding the screen stops the clock and releases the camera.
 */
#include "battle/screens/BattleReplay_View.h"

#include <cstdint>

#include "battle/screens/BattleScreenHooks.h"
#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "core/boot/CommonSetting.h"
#include "core/scene/SceneHooks.h"
#include "core/scene/SceneReference.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "ui/services/scene/CameraFade.h"

namespace {

// The sky box's light types of a replay.
constexpr int kReplaySkyPvp = 1, kReplaySkyPve = 2;

bool replayOnMap() { return Slg::instance().InSlg(); }

// Fleets fight under the campaign's sky; a station under the arena's, unless fleets attack
// it on the strategic map.
int replaySkyBox(SlgBattleType kind, bool onMap) {
  if (kind == SlgBattleType::shipDouble) return kReplaySkyPve;
  if (kind == SlgBattleType::shipAttack && onMap) return kReplaySkyPve;
  // For example, shipAttack gives 2 on the map but falls through to 1 off it, while shipDouble
  // gives 2 in both cases.
  return kReplaySkyPvp;
}

// The clock shows the seconds since the start plus one: a tick at once, then every second.
plat::Routine replayClock(std::shared_ptr<BattleReplay_Model> model) {
  // The loop has no end of its own; startClock and hide stop it by routine name. The by-value
  // pointer keeps the model alive while the routine exists.
  while (true) {
    model->TickClock();
    co_await plat::WaitForSeconds{1.0f};
  }
}

}  // namespace

void BattleReplay_View::Awake() {
  m_model = std::make_shared<BattleReplay_Model>(plat::Ref<BattleReplay_View>(*this));
  initContext(m_model);
}

BattleSceneBehaviour* BattleReplay_View::battleScene() {
  // Looked up again while the kept reference is empty, so a scene that appears after the first
  // call is still found. The result may be null.
  if (!battleScene_) battleScene_ = BattleSceneBehaviour::current;
  return battleScene_.get();
}

void BattleReplay_View::StartReplay(bool running) {
  startReplay_ = running;
  // The time is read at the moment of the call, so the battle time has to be reset before a call
  // with true.
  startTime_ = running ? BattleSceneBehaviour::clock().time() : 0.0f;
}

void BattleReplay_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  m_model->AddListener();
  m_model->IsGuideProperty.set(Player::player && Player::player->ContainsMission(kGuideMission));
  StartReplay(false);
  // The scene's tick stays shut until replayBattle: nothing recorded runs before the sides exist.
  const int showing = ++showing_;
  plat::Ref<BattleReplay_View> self(*this);
  // The callback can come after this showing has ended. If show set the counter to 1 and hide
  // raised it to 2, the captured 1 no longer matches and nothing starts; the null check covers a
  // view that is gone.
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, false, kFadeSeconds, 0.0f, [self, showing] {
    BattleReplay_View* view = self.get();
    if (view && view->showing_ == showing) view->replayBattle();
  });
  // Unlocked while the pitch limits and view settings change; replayBattle locks it again once the
  // target is set.
  callHook(battleScreenHooks().lockOrbit, false);
  const float angle = CommonSetting::Tuning().摄像机角度;
  if (BattleOrbitCamera* orbit = BattleOrbitCamera::main()) orbit->PitchLimits(-angle, angle);
  callHook(battleScreenHooks().freeOrbitView);
}

void BattleReplay_View::replayBattle() {
  callHook(battleScreenHooks().showStatusBar, false);
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(false);
  BattleManager::ResetBattleTime();
  const bool onMap = replayOnMap();
  BattleSceneBehaviour* driver = battleScene();
  if (driver) driver->SpawnReplaySides(static_cast<std::int32_t>(BattleManager::slgType), onMap);
  if (sceneHooks().setSkybox) sceneHooks().setSkybox(replaySkyBox(BattleManager::slgType, onMap));
  if (BattleOrbitCamera* orbit = BattleOrbitCamera::main(); orbit && driver) orbit->Target(&driver->gameObject());
  m_model->RefreshDefender();
  callHook(battleScreenHooks().lockOrbit, true);
  startClock();
  // The tick opens here, at frame 0, so the start time is read off the reset clock.
  BattleSceneBehaviour::StartReplay();
  StartReplay(true);
}

void BattleReplay_View::startClock() {
  // Reset before the routine starts, because the routine ticks at once and a later reset would
  // wipe out that first tick.
  m_model->ResetClock();
  StopRoutine(kClockRoutine);
  StartRoutine(kClockRoutine, replayClock(m_model));
}

void BattleReplay_View::hide() {
  ++showing_;
  callHook(battleScreenHooks().showStatusBar, true);
  StartReplay(false);
  StopRoutine(kClockRoutine);
  callHook(battleScreenHooks().resetOrbitView);
  callHook(battleScreenHooks().lockOrbit, false);
  m_model->IsGuideProperty.set(false);
  m_model->RemoveListener();
  UIInterface::hide();
}

void BattleReplay_View::OnDestroy() {
  // Covers a view destroyed without a hide. After a hide this is a second removal, and the model
  // is null if Awake never ran.
  if (m_model) m_model->RemoveListener();
}

void BattleReplay_View::Register() {
  if (!plat::ui::TemplateRegistry::Has("BattleReplay_View")) {
    plat::ui::TemplateRegistry::Register<BattleReplay_View>("BattleReplay_View");
  }
}
