/*
 * Runs the leaderboard panel: it builds the model, finds the widgets and turns their events into
 * model calls. Awake wires the reward strip and Start the two list scrolls; show then fills the
 * zone flags, picks the opening tab and hands over to the base class. The three named routines
 * write their texts into model properties once a second. Each restarts through startNamed and is
 * stopped by the same name in hide, so the name strings must match on both sides.
 */
#include "social/rankings/Rank_View.h"

#include <cmath>

#include "battle/session/BattleManager.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/tools/HostTools.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "player/rankings/RankViewManager.h"
#include "social/ComponentAt.h"
#include "ui/services/widgets/LayoutAnchors.h"
#include "ui/shell/UIManager.h"

namespace {

// The left button's place on its holder when the device asks for anchors.
constexpr LayoutAnchors kLeftButtonAnchors{{0.0f, 88}, {0.0f, 136}, {0.5f, 95}, {0.5f, 135}};

// Wraps the text in markup: "12:05" becomes "[169BBF]12:05[-]".
std::string countdownText(const std::string& text) { return plat::text::Format("[169BBF]{0}[-]", text); }

// Whole seconds left on a timer, never below 0.
std::int32_t wholeSecondsLeft(TimeEvent& timer) {
  // Rounds down, so 59.9 counts as 59 and 0.4 as 0, which is what ends the season countdown's
  // loop.
  return static_cast<std::int32_t>(std::floor(timer.RemainTime()));
}

}  // namespace

void Rank_View::Awake() {
  model = std::make_shared<Rank_Model>(plat::Ref<Rank_View>(this));
  initContext(model);
  plat::GameObject& root = gameObject();
  playerScroll = ComponentAt<plat::ui::ScrollView>(root, kPlayerScroll);
  corpsScroll = ComponentAt<plat::ui::ScrollView>(root, kCorpsScroll);
  playerTween = ComponentAt<plat::ui::PlayTween>(root, kPlayerTween);
  infoTween = ComponentAt<plat::ui::PlayTween>(root, kInfoTween);
  // Held as a std::string because the paths below are joined with +, which two C strings do not
  // support.
  const std::string layout = kRewardLayout;
  listCenterOn = ComponentAt<plat::ui::CenterOnChild>(root, layout + "/Scroll/Grid");
  uIScrollView = ComponentAt<plat::ui::ScrollView>(root, layout + "/Scroll");
  leftBtn = ComponentAt<plat::ui::Sprite>(root, layout + "/bg/leftBtn");
  bg = plat::Ref<plat::GameObject>(root.FindChild(layout + "/bg"));
  if (plat::ui::CenterOnChild* centre = listCenterOn.get()) {
    stripCentred_ = centre->onCenter.connect([this](plat::GameObject& widget) {
      if (model) model->OnIconSelected(&widget);
    });
  }
  if (plat::ui::ScrollView* strip = uIScrollView.get()) {
    stripDrag_ = strip->onDragStarted.connect([this] {
      if (model) model->OnDrag();
    });
  }
  // Comes last because it reads leftBtn and bg, both found above.
  SetAnchors();
}

void Rank_View::Start() {
  // A drag shows the manager's rows as they are now, where they stand.
  auto refresh = [this] {
    if (model) model->RefreshRankList(false);
  };
  if (plat::ui::ScrollView* scroll = playerScroll.get()) playerDrag_ = scroll->onDragStarted.connect(refresh);
  if (plat::ui::ScrollView* scroll = corpsScroll.get()) corpsDrag_ = scroll->onDragStarted.connect(refresh);
  model->InitIcon();
}

void Rank_View::OnDestroy() {
  if (model) model->RemoveListener();
}

// The tab argument wins, then the rank-change hook, then the military page. Listeners and zone
// flags are set before the tab is chosen, and the base show runs after the model is filled.
void Rank_View::show(const Corvane::UI::UIArgs& args) {
  Rank_Model& m = *model;
  m.IsOversea.set(GameComponent::AccountPLATFORM_TYPE == AccountPlatform::haiwai);
  m.AddListener();
  m.InitMilitary();
  const Player* player = Player::player.get();
  m.RankIndex.set(0);
  m.ShowChangeZone.set(player && player->ZoneIndex() > 0);
  // The opposite of ShowChangeZone: zone index 2 gives false, while index 0 or no player gives
  // true.
  m.IsConquer.set(!m.ShowChangeZone.get());
  m.ZoneName.set(player ? player->zoneName : std::string());
  IsVisible = true;
  const std::int32_t* tab = Corvane::UI::ArgAt<std::int32_t>(args, 0);
  if (!tab && !args.empty()) plat::log::warning("Rank: the tab argument is not a number; it is ignored");
  if (tab) {
    m.OnclickTap(*tab);
  } else if (Rank_Model::hooks.rankChange && Rank_Model::hooks.rankChange()) {
    m.ClickPersonalGlobal();
  } else {
    m.ClickMilitary();
  }
  UIInterface::show(args);
}

void Rank_View::hide() {
  model->RemoveListener();
  Stop_refreshShow();
  StopRefresh();
  StopRoutine("RankTimeCountDown");
  IsVisible = false;
  UIInterface::hide();
}

void Rank_View::back() {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Back();
}

void Rank_View::Clear() {
  if (model) model->RankList.clear();
}

// Stops the running routine of that name first, so a second call restarts it instead of running
// two. On an inactive object the old routine is still stopped, but no new one starts.
void Rank_View::startNamed(const char* name, plat::Routine (Rank_View::*routine)()) {
  StopRoutine(name);
  if (!gameObject().activeInHierarchy()) return;
  StartRoutine(name, (this->*routine)());
}

void Rank_View::StartReresh() { startNamed("RefreshLastedTime", &Rank_View::RefreshLastedTime); }

void Rank_View::StopRefresh() { StopRoutine("RefreshLastedTime"); }

void Rank_View::Start_refreshShow() { startNamed("refreshShow", &Rank_View::refreshShow); }

void Rank_View::Stop_refreshShow() { StopRoutine("refreshShow"); }

void Rank_View::RefreshRankTime() { startNamed("RankTimeCountDown", &Rank_View::RankTimeCountDown); }

void Rank_View::PlayTweens() {
  if (plat::ui::PlayTween* tween = playerTween.get()) tween->Play(true);
  if (plat::ui::PlayTween* tween = infoTween.get()) tween->Play(true);
}

void Rank_View::SetAnchors() {
  if (!HostTools::JudgeNeedSetAnchor() || !leftBtn) return;
  AnchorToLayout(leftBtn.get(), bg, kLeftButtonAnchors);
}

// A waiting slgTip takes precedence: it is written once, cleared, and the routine ends without
// touching lastedTime.
plat::Routine Rank_View::RefreshLastedTime() {
  if (!slgTip.empty()) {
    model->CorpsRankIndex.set(localizedText(slgTip));
    slgTip.clear();
    co_return;
  }
  auto countedTab = [this] {
    const std::int32_t tab = model->RankIndex.get();
    return tab >= Rank_Model::TAB_C_SLG && tab <= Rank_Model::TAB_C_WORLD_SLG;
  };
  // A list the server says is due now is not asked again at once: a server that keeps
  // answering 0 seconds would be asked every frame.
  const bool counted = lastedTime >= 1;
  // With lastedTime 3 the texts for 3, 2 and 1 are written a second apart, then the loop ends at
  // 0. The tab is checked again after each wait, so switching away stops the texts.
  while (lastedTime >= 1 && countedTab()) {
    model->CorpsRankIndex.set(countdownText(Player::getRemainTime(lastedTime)));
    co_await plat::WaitForSeconds{1.0f};
    --lastedTime;
  }
  // Time left over means the tab was switched, so the finishing step below must not run for the
  // new tab.
  if (lastedTime >= 1) co_return;
  switch (model->RankIndex.get()) {
    case Rank_Model::TAB_C_SLG: model->CorpsRankIndex.set(countdownText(localizedText("slgtime_02"))); break;
    case Rank_Model::TAB_P_SOLO:
      if (counted) RankViewManager::SendRankRsp(6, model->IsConquer.get());
      break;
    case Rank_Model::TAB_C_WORLD_SLG:
      model->CorpsRankIndex.set(countdownText(localizedText("worldslgtime_02")));
      break;
    default: break;
  }
}

plat::Routine Rank_View::refreshShow() {
  while (Player::player) {
    // The timer is read again on each turn, so a replaced one is picked up, and a missing one
    // skips the update without ending the loop.
    if (const auto timer = RankViewManager::rankRefreshEvent) {
      model->RefreshTime.set(Player::getRemainTime(wholeSecondsLeft(*timer)));
    }
    co_await plat::WaitForSeconds{1.0f};
  }
}

plat::Routine Rank_View::RankTimeCountDown() {
  // Copied once: a tip changed during the countdown shows after the next restart.
  const std::string tip = BattleManager::pvpTips;
  auto timeLeft = [] {
    const auto timer = BattleManager::pvpCountDownEvent;
    return timer ? wholeSecondsLeft(*timer) : 0;
  };
  while (timeLeft() > 0) {
    co_await plat::WaitForSeconds{1.0f};
    // The time is read anew after the wait. With about 2.5 seconds at the start, the texts are for
    // 1 and then 0, after which the loop ends.
    model->RankTime.set(plat::text::Format("{0}{1}", tip, Player::getRemainTime(timeLeft())));
  }
}
