/*
 * Runs the hub panel's show and hide sequence, its list slides and its one-second countdowns.
 * Awake creates the model and must come before show, which resets the shared battle state,
 * subscribes the model and then sends the requests whose replies restart the countdowns. Each
 * countdown is a coroutine held in its own slot of countdowns_ and writes its text into a model
 * property. When a map-war or season time runs out, its routine requests fresh data, and the
 * resulting event can start it anew.
 */
#include "strategy/war/Expedition_View.h"

#include <utility>

#include "battle/raid/CorpsBossManager.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/scene/SceneReference.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerGuard.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "strategy/rankings/RankChallengeManager.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

void setOrbitActive() {
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->gameObject().SetActive(true);
}

// The timer must not be null, so callers test it first. The cast drops the fraction: 59.9 s left
// is shown as 59.
std::string remainText(const std::shared_ptr<TimeEvent>& timer) {
  return Player::getRemainTime(static_cast<std::int32_t>(timer->RemainTime()));
}

bool hasTimeLeft(const std::shared_ptr<TimeEvent>& timer) { return timer && timer->RemainTime() > 0.0f; }

}  // namespace

std::string_view Expedition_View::CountdownName(Countdown countdown) {
  // Indexed directly by the enum, so the order must match it. A surplus name fails to compile, but
  // a forgotten one leaves an empty name at the end.
  static constexpr std::array<std::string_view, kCountdowns> kNames = {
      "SlgCountDown", "WorldSlgCountDown", "SoloCountDown",     "BattleCountDown",
      "PvpCountDown", "CountDown",         "CorpsBossCountDown"};
  return kNames[countdown];
}

void Expedition_View::Awake() {
  plat::GameObject& root = gameObject();
  // The paths repeat the object names in the panel's layout, so renaming an object there means
  // changing its path here.
  playTween1 = plat::FindChildComponent<plat::ui::PlayTween>(root, "Layout/BattleModelList1");
  playTween2 = plat::FindChildComponent<plat::ui::PlayTween>(root, "Layout/BattleModelList2");
  grid1 = plat::Ref<plat::GameObject>(root.FindChild("Layout/BattleModelList1/battleModelList"));
  grid2 = plat::Ref<plat::GameObject>(root.FindChild("Layout/BattleModelList2/battleModelList"));
  m_Slg1V1Item = plat::Ref<plat::GameObject>(root.FindChild("Layout/BattleModelList2/battleModelList/Model4"));
  m_SlgItem = plat::Ref<plat::GameObject>(root.FindChild("Layout/BattleModelList1/battleModelList/Model5"));
  m_RankItem = plat::Ref<plat::GameObject>(root.FindChild("Layout/BattleModelList2/battleModelList/Model3"));
  m_Slg20V20Item = plat::Ref<plat::GameObject>(root.FindChild("Layout/BattleModelList1/battleModelList/Model7"));
  model = std::make_shared<Expedition_Model>(plat::Ref<Expedition_View>(this));
  initContext(model);
}

void Expedition_View::OnDestroy() {
  // Covers a view destroyed without a hide, as the listeners hold a bare pointer to it. The model
  // is null if Awake never ran.
  if (model) model->RemoveListener();
}

void Expedition_View::show(const Corvane::UI::UIArgs& args) {
  Expedition_Model& m = *model;
  // The base class gets empty arguments; the real ones are read by RefreshPage below.
  UIInterface::show({});
  m.IsOverseaProperty.set(GameComponent::AccountPLATFORM_TYPE == AccountPlatform::haiwai);
  BattleManager::pveNeedShare(false);
  Slg::instance().CurSlgType = SlgType::None;
  setOrbitActive();
  // Both resets come before RefreshPage, which may itself choose an entry and set the mode.
  // BATTLE_END also lets selectPvp past its test for a search in progress.
  BattleManager::battleMode = BattleType::NONE;
  BattleManager::sceneState = BattleState::BATTLE_END;
  // Subscribed before any request below is sent, so no reply can be broadcast while nobody
  // listens.
  m.AddListener();
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(false);
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(SkyBoxBehaviour::NONE);
  BattleManager::SendGetSlgAndSoloTime();
  if (Expedition_Model::hooks.showMainStatusBar) Expedition_Model::hooks.showMainStatusBar();
  if (BGMManager* music = BGMManager::Instance()) music->switchBGM(BGMManager::BgmTag::mainBGM);
  m.RefreshPage(args);
  RankChallengeManager::GetSeasonInfo();
  if (!CorpsManager::corpsId.empty()) {
    CorpsBossManager::GetBossList();
  } else {
    // Without a corps no boss list is requested, so no event would ever fill this text.
    m.CorpsBossCountdownProperty.set(localizedText("not_corps_war"));
  }
}

void Expedition_View::hide() {
  setOrbitActive();
  model->RemoveListener();
  // As the hub always did: the world map war's and the camp war's countdowns are not stopped.
  for (Countdown stopped : {SlgCountDown, SoloCountDown, CountDown, PvpCountDown, CorpsBossCountDown}) {
    StopRoutine(countdowns_[stopped]);
  }
  // The 2.5 s timer of the last choice may still be pending, so the block is lifted here rather
  // than left to it.
  model->IsOcclusionProperty.set(false);
  UIInterface::hide();
}

void Expedition_View::back() {
  // RefreshPage keeps the last page when it gets no argument, so leaving by back makes the next
  // plain opening start on page one.
  model->PanelIDProperty.set(Expedition_Model::PageOne);
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Back();
}

void Expedition_View::pvpBattle() { BattleManager::pvpRequest(); }

void Expedition_View::playList(bool pageTwo, bool forward) {
  if (plat::ui::PlayTween* tween = (pageTwo ? playTween2 : playTween1).get()) tween->Play(forward);
}

// The step runs from a timer after this call has returned, so it must not capture the caller's
// locals by reference.
void Expedition_View::slideOutAndRun(bool pageTwo, std::function<void()> step) {
  playList(pageTwo, true);
  TimeEventManager::Instance().DelyAction(kOpenDelaySeconds,
                                          WhileAlive(plat::Ref<Expedition_View>(this), std::move(step)));
}

void Expedition_View::slideOutAndEnter(bool pageTwo, Corvane::UI::UiTag tag) {
  slideOutAndRun(pageTwo, [tag] {
    if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(tag);
  });
}

bool Expedition_View::HearsMapEntry() {
  auto* panels = Corvane::UI::UIManager::Instance();
  if (!panels || panels->currentTag != Corvane::UI::UiTag::Expedition_View) return false;
  const auto* hub = dynamic_cast<const Expedition_View*>(panels->currentUI());
  // The current tag alone is not enough: the hub must also hold its subscriptions, otherwise the
  // entry event would reach nobody. A null current panel fails the cast and gives false.
  return hub && hub->model && hub->model->listenerCount() > 0;
}

void Expedition_View::restart(Countdown countdown, plat::Routine routine) {
  // Without the stop, the old and the new routine would both write the same property, each with
  // its own remaining time.
  StopRoutine(countdowns_[countdown]);
  countdowns_[countdown] = StartRoutine(std::string(CountdownName(countdown)), std::move(routine));
}

void Expedition_View::restartMapWar(Countdown countdown, std::int32_t seconds) {
  restart(countdown, mapWarCountdown(countdown, seconds));
}

void Expedition_View::restartPvp() { restart(PvpCountDown, pvpCountdown()); }

void Expedition_View::restartSeason(bool running) { restart(CountDown, seasonCountdown(running)); }

void Expedition_View::restartCorpsBoss() { restart(CorpsBossCountDown, corpsBossCountdown()); }

// Counts its own waits instead of reading a clock. With seconds = 3 it shows 2, 1 and 0 after one,
// two and three seconds, then leaves the loop and asks for new times; the first text appears only
// after the first tick.
plat::Routine Expedition_View::mapWarCountdown(Countdown countdown, std::int32_t seconds) {
  if (seconds < 1) co_return;
  Expedition_Model& m = *model;
  while (true) {
    co_await plat::WaitForSeconds{kTickSeconds};
    --seconds;
    const std::string left = Player::getRemainTime(seconds);
    switch (countdown) {
      case SlgCountDown:
        m.SlgCountdownProperty.set(plat::text::Format("{0}{1}", slgtips, left));
        break;
      case WorldSlgCountDown:
        m.WorldSlgCountdownProperty.set(plat::text::Format("{0}{1}", worldSLGTips, left));
        break;
      case SoloCountDown:
        m.SoloCountdownProperty.set(plat::text::Format("{0}{1}", soloTips, left));
        break;
      // BattleCountDown, the only other slot the model passes to restartMapWar.
      default:
        m.GalaxyCountdownProperty.set(plat::text::Format("{0}{1}", battleTips, left));
        break;
    }
    if (seconds < 1) break;
  }
  BattleManager::SendGetSlgAndSoloTime();
}

plat::Routine Expedition_View::pvpCountdown() {
  // Copied once, so a changed notice shows only after the next restart.
  const std::string notice = plat::ui::EscapeMarkup(BattleManager::pvpTips);
  while (hasTimeLeft(BattleManager::pvpCountDownEvent)) {
    co_await plat::WaitForSeconds{kTickSeconds};
    // The event can be cleared during the wait, and remainText would dereference null.
    if (!BattleManager::pvpCountDownEvent) break;
    model->PvpCountDownProperty.set(plat::text::Format("{0}{1}", notice, remainText(BattleManager::pvpCountDownEvent)));
  }
}

plat::Routine Expedition_View::seasonCountdown(bool running) {
  // Looked up anew on each call, so a timer the manager replaces during a wait is picked up at the
  // next step.
  auto timer = [running] { return running ? RankChallengeManager::m_stopRankTime : RankChallengeManager::m_startNextRankTime; };
  // Returning here skips the request at the end. Its reply restarts this routine, so asking again
  // with no time left could repeat without pause.
  if (!hasTimeLeft(timer())) co_return;
  const std::string pattern = running ? "{0}: {1}" : "{0}:{1}";
  const std::string label = localizedText(running ? "Season_Countdown" : "Start_Countdown");
  // Capturing by reference works across the waits because the locals live in the coroutine's
  // frame, as the lambda does.
  auto showLeft = [&] {
    if (auto left = timer()) model->SeasonCountdownProperty.set(plat::text::Format(pattern, label, remainText(left)));
  };
  while (hasTimeLeft(timer())) {
    // Written before the wait so the text appears at once, and after it so the last value is shown
    // even when the loop then ends.
    showLeft();
    co_await plat::WaitForSeconds{kTickSeconds};
    showLeft();
  }
  RankChallengeManager::GetSeasonInfo();
  // Played only when the wait for the next season has run out, not when a season ends.
  if (!running) SoundKit::playSound("SE_battle_win");
}

plat::Routine Expedition_View::corpsBossCountdown() {
  // The manager is looked up on each step, so the routine never holds on to it.
  const auto bossFightOn = [] {
    const CorpsBossManager* boss = CorpsBossManager::Find();
    return boss && boss->m_HasBossAtk();
  };
  const CorpsBossManager* boss = CorpsBossManager::Find();
  // The shared pointer keeps the timer alive across the waits even if the manager lets go of it.
  const std::shared_ptr<TimeEvent> timer = boss ? boss->m_BossTimeEvent : nullptr;
  while (bossFightOn() && timer && !timer->isOver()) {
    co_await plat::WaitForSeconds{kTickSeconds};
    model->CorpsBossCountdownProperty.set(plat::text::Format("{0}:{1}", localizedText("Reset_Time"), remainText(timer)));
  }
  // Also reached at once when no boss fight is on, so the property never keeps an outdated time.
  model->CorpsBossCountdownProperty.set(localizedText("Not_Open_Corps_Battle"));
}
