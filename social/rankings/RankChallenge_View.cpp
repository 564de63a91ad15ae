/*
 * Switches an arena screen between its pages on game events and runs a one-second loop that keeps
 * the time labels current. Awake finds the two child pages and builds the model; show and hide use
 * that model without a test, so Awake has to come first. show starts the loop and the model's
 * listening, and hide ends both. Page events go to the model, which turns the pages on and off
 * through its reference to the view, while the loop writes straight into the pages' own models. A
 * page that cannot be found is skipped.
 */
#include "social/rankings/RankChallenge_View.h"

#include <algorithm>
#include <utility>

#include "core/EGameEvent.h"
#include "core/boot/ProcessServices.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "scene/camera/CameraEffect.h"
#include "social/rankings/ChallengeMainPanel.h"
#include "social/rankings/ChallengeRankPanel.h"
#include "strategy/rankings/RankChallengeManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

// Without a main camera effect this does nothing, so the panel opens and closes even where there
// is no camera to blur.
void arenaBlur(bool on) {
  if (CameraEffect* effect = CameraEffect::m_mainCameraEffect.get()) on ? effect->ShowBlur() : effect->HideBlur();
}

// The Has test lets Register run more than once: a name already in the registry keeps its first
// registration.
template <class View>
void registerArenaView(const char* name) {
  if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<View>(name);
}

}  // namespace

RankChallenge_Model::RankChallenge_Model(plat::Ref<RankChallenge_View> view) : m_view(std::move(view)) {
  registerProperty("ShowRule", ShowRule);
  registerProperty("Tip", Tip);
  // The view is looked up at each press rather than captured, so a press that comes after the view
  // has gone does nothing.
  registerCommand("back", [this] {
    if (RankChallenge_View* v = m_view.get()) v->back();
  });
}

// The listeners capture this as a bare pointer, so they must be dropped before the model dies,
// even if hide never ran.
RankChallenge_Model::~RankChallenge_Model() { RemoveListener(); }

// The rules page is a flag and a text on this model, not a child panel, so both child pages have
// to be hidden by hand before the flag goes up.
void RankChallenge_Model::ShowRulePanel() {
  RankChallenge_View* view = m_view.get();
  if (!view) return;
  if (ChallengeMainPanel* main = view->mainPanel.get()) main->HideMySelf();
  if (ChallengeRankPanel* rank = view->rankPanel.get()) rank->HideMySelf();
  ShowRule.set(true);
  Tip.set(localizedText("RankChallengeTip"));
}

// Fills the rank page's model first and shows the page last, so the page already has its section
// and the player's values when it opens.
void RankChallenge_Model::ShowRankPanel(std::int32_t section, bool running) {
  RankChallenge_View* view = m_view.get();
  if (!view) return;
  ChallengeMainPanel* main = view->mainPanel.get();
  ChallengeRankPanel* rank = view->rankPanel.get();
  if (rank && rank->m_model) {
    ChallengeRankPanel_Model& m = *rank->m_model;
    m.stopSeason = running;
    m.rankIndex = section;
    // Without a player record on the main page, the rank page keeps the value and zone it was
    // given before.
    if (main && main->m_model && main->m_model->CurPlayerRankData) {
      m.playerRankValue = main->m_model->CurPlayerRankData->rankValue;
      m.playerRankIndex = main->m_model->CurPlayerRankData->rankZone;
    }
  }
  if (main) main->HideMySelf();
  if (rank) rank->ShowMySelf({});
}

void RankChallenge_Model::ShowMainPanel() {
  RankChallenge_View* view = m_view.get();
  if (!view) return;
  ShowRule.set(false);
  if (ChallengeMainPanel* main = view->mainPanel.get()) main->ShowMySelf({});
  if (ChallengeRankPanel* rank = view->rankPanel.get()) rank->HideMySelf();
}

// Dropping the old subscriptions first keeps a repeated call from handling each event twice.
void RankChallenge_Model::AddListener() {
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_challenge_ShowRankPanel,
      Listener<std::int32_t, bool>(this, "arena rank page",
                                   [this](std::int32_t section, bool running) { ShowRankPanel(section, running); })));
  subscriptions_.emplace_back(Messenger::AddListener(EGameEvent::E_challenge_ShowRankMainPanel,
                                                     Listener<>(this, "arena main page", [this] { ShowMainPanel(); })));
  subscriptions_.emplace_back(Messenger::AddListener(EGameEvent::E_challenge_ShowRankRule,
                                                     Listener<>(this, "arena rules", [this] { ShowRulePanel(); })));
}

void RankChallenge_Model::RemoveListener() { subscriptions_.clear(); }

void RankChallenge_View::Register() {
  registerArenaView<RankChallenge_View>("RankChallenge_View");
  registerArenaView<ChallengeMainPanel>("ChallengeMainPanel");
  registerArenaView<ChallengeRankPanel>("ChallengeRankPanel");
}

void RankChallenge_View::Awake() {
  mainPanel = plat::Ref<ChallengeMainPanel>(plat::FindChildComponent<ChallengeMainPanel>(gameObject(), "MainPanel"));
  rankPanel = plat::Ref<ChallengeRankPanel>(plat::FindChildComponent<ChallengeRankPanel>(gameObject(), "RankPanel"));
  m_model = std::make_shared<RankChallenge_Model>(plat::Ref<RankChallenge_View>(this));
  initContext(m_model);
  time = RankChallengeManager::SecondsLeft(RankChallengeManager::m_stopRankTime);
}

// The model is still null if the object is destroyed before Awake has run.
void RankChallenge_View::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

// The arguments are ignored. The seconds left are read again here because the value from Awake
// goes stale while the panel is closed.
void RankChallenge_View::show(const Corvane::UI::UIArgs&) {
  Corvane::UI::UIInterface::show({});
  arenaBlur(true);
  time = RankChallengeManager::SecondsLeft(RankChallengeManager::m_stopRankTime);
  // An earlier loop is stopped first; two loops would share time and count it down twice a second.
  StopRoutine("CountDown");
  StartRoutine("CountDown", seasonCountdown());
  // Hides whatever page was left open at the last closing, so the main page comes up alone.
  if (ChallengeMainPanel* main = mainPanel.get()) main->HideMySelf();
  if (ChallengeRankPanel* rank = rankPanel.get()) rank->HideMySelf();
  m_model->AddListener();
  if (ChallengeMainPanel* main = mainPanel.get()) main->ShowMySelf({});
}

void RankChallenge_View::hide() {
  Corvane::UI::UIInterface::hide();
  arenaBlur(false);
  StopRoutine("CountDown");
  m_model->RemoveListener();
}

// Leaves the panel only if neither the rules nor the rank page is up.
void RankChallenge_View::back() {
  ChallengeRankPanel* rank = rankPanel.get();
  const bool rankShown = rank && rank->m_model && rank->m_model->UIState();
  if (m_model->ShowRule.get() || rankShown) {
    if (ChallengeMainPanel* main = mainPanel.get()) main->ShowMySelf({});
    return;
  }
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Back();
}

// Runs from the countdown in the tick that brings time to zero. The main page's label then shows
// the time until the next season's start.
void RankChallenge_View::endSeason() {
  RankChallengeManager::StartSeason = false;
  RankChallengeManager::GetPlayerInfo();
  if (ChallengeMainPanel* main = mainPanel.get(); main && main->m_model) {
    ChallengeMainPanel_Model& m = *main->m_model;
    m.RankIsStop.set(true);
    m.InitPlayerList();
    m.SeasonRemainTime.set(
        Player::getRemainTime(RankChallengeManager::SecondsLeft(RankChallengeManager::m_startNextRankTime)));
  }
  SoundKit::playSound("SE_battle_win");
  // The callback captures nothing of the panel, so it may run after the panel has closed.
  Corvane::UI::UITopManager::popWarning("FinishRankChallenge", [] {
    if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(Corvane::UI::UiTag::Expedition_View);
  });
}

// Returns at once if no time is left, so opening the panel after the season's end does not end it
// again. With time at 2, the first tick shows 1; the second reaches 0, calls endSeason, refreshes
// the labels once more and finishes.
plat::Routine RankChallenge_View::seasonCountdown() {
  if (time <= 0) co_return;
  while (true) {
    co_await plat::WaitForSeconds{kTickSeconds};
    --time;
    if (time <= 0) endSeason();
    ChallengeMainPanel* main = mainPanel.get();
    ChallengeRankPanel* rank = rankPanel.get();
    if (main && main->m_model && main->m_model->UIState() && main->m_model->CurPlayerRankData) {
      ChallengeMainPanel_Model& m = *main->m_model;
      PlayerRankData& record = *m.CurPlayerRankData;
      // Stops at 0, so the recovery tip is never built from a time this loop took below zero.
      if (record.recoverTime >= 1) --record.recoverTime;
      m.SeasonRemainTime.set(
          Player::getRemainTime(RankChallengeManager::SecondsLeft(RankChallengeManager::m_startNextRankTime)));
      m.countDown.set(Player::getRemainTime(std::max(time, 0)));
      m.RecoverTip.set(record.GetRecoverTip());
    } else if (rank && rank->m_model && rank->m_model->UIState()) {
      rank->m_model->CountDown.set(Player::getRemainTime(std::max(time, 0)));
    }
    if (time <= 0) co_return;
  }
}
