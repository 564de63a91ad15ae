/*
 * Drives the arena's main page. Showing the panel subscribes its model to the arena events and
 * then requests the player's data; the events write into CurPlayerRankData and the refresh methods
 * turn that record into bound texts and flags. Until OpenMian has created the record, those
 * refreshes return without effect. Two clocks run apart from each other: a timer in the model that
 * re-arms itself for the next season, and a routine in the panel that counts down the record's own
 * times.
 */
#include "social/rankings/ChallengeMainPanel.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/Markup.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "strategy/rankings/RankChallengeManager.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

using Corvane::UI::UiTag;

namespace {

std::int32_t arenaBuyCost() {
  // The cast gives null both for a missing manager and for one of another type, and the cost is
  // then 0.
  auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
  return common ? common->BuyRankCountCost : 0;
}

void enterArenaPanel(UiTag tag, const Corvane::UI::UIArgs& args = {}) {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(tag, args);
}

}  // namespace

ChallengeMainPanel_Model::ChallengeMainPanel_Model(plat::Ref<ChallengeMainPanel> view) : m_view(std::move(view)) {
  registerProperty("playerIcon", playerIcon);
  registerProperty("myRank", myRank);
  registerProperty("countDown", countDown);
  registerProperty("SeasonRemainTime", SeasonRemainTime);
  registerProperty("ColonizeName", ColonizeName);
  registerProperty("ColonizeLevel", ColonizeLevel);
  registerProperty("ColonizeIcon", ColonizeIcon);
  registerProperty("CurrentTimes", CurrentTimes);
  registerProperty("RecoverTip", RecoverTip);
  registerProperty("BuyChangeCountCost", BuyChangeCountCost);
  registerProperty("HasChallengeCount", HasChallengeCount);
  registerProperty("CountEnough", CountEnough);
  registerProperty("RankIsStop", RankIsStop);
  registerProperty("ShowPop", ShowPop);
  registerCollection("PlayerList", PlayerList);
  registerCommand("Change", [this] { Change(); });
  registerCommand("SureBuyCount", [this] { SureBuyCount(); });
  registerCommand("ShowRank", [this] { ShowRank(); });
  registerCommand("ShowRulePanel", [this] { ShowRulePanel(); });
  registerCommand("ShowRecord", [this] { ShowRecord(); });
  registerCommand("AdjustFleet", [this] { AdjustFleet(); });
  registerCommand("BuyChallengeCount", [this] { BuyChallengeCount(); });
  registerCommand("CanelBuy", [this] { CanelBuy(); });
}

// The event callbacks and the timer hold a bare this, so both are dropped before the members go.
ChallengeMainPanel_Model::~ChallengeMainPanel_Model() {
  RemoveListener();
  stopRankTiming();
}

void ChallengeMainPanel_Model::OpenMian(const std::vector<std::int32_t>& values) {
  if (CurPlayerRankData) {
    CurPlayerRankData->Refresh(values);
  } else {
    CurPlayerRankData.emplace(values);
  }
  PlayerRankData& record = *CurPlayerRankData;
  // The season flag comes from the manager, not from the values received.
  record.isStartRank = RankChallengeManager::StartSeason;
  // The zone follows a fixed 0, so zone 3 gives "IC_competition_03".
  playerIcon.set("IC_competition_0" + std::to_string(record.rankZone));
  // Outside a season the record keeps the stop time it already has.
  if (record.isStartRank) record.stopRankTime = RankChallengeManager::SecondsLeft(RankChallengeManager::m_stopRankTime);
  myRank.set(std::to_string(record.rankValue));
  StartRankTiming();
  RefreshPlayData();
  RefreshChanllengeCount();
}

void ChallengeMainPanel_Model::stopRankTiming() {
  // The event is taken out of the timer manager before the handle is dropped, since the handle is
  // what identifies it there.
  if (rankTiming_) TimeEventManager::Instance().removeTimeEvent(rankTiming_);
  rankTiming_.reset();
}

bool ChallengeMainPanel_Model::rankTimingPending() const {
  // A kept handle alone proves nothing; the timer manager must still hold the event.
  return rankTiming_ && TimeEventManager::Instance().contains(*rankTiming_);
}

void ChallengeMainPanel_Model::StartRankTiming() {
  // Cancelling first keeps a single ticker however often OpenMian calls this. The seconds left are
  // read anew on every run instead of being counted down, so a late tick adds no error.
  stopRankTiming();
  const std::int32_t left = RankChallengeManager::SecondsLeft(RankChallengeManager::m_startNextRankTime);
  // With nothing left no timer is set, which ends the chain; the text is not touched here.
  if (left <= 0) return;
  SeasonRemainTime.set(Player::getRemainTime(left));
  // The callback holds this, which may be gone when it runs. The weak token expires with the model
  // and is tested before any member is used.
  std::weak_ptr<bool> alive = alive_;
  rankTiming_ = TimeEventManager::Instance().DelyAction(1.0f, [this, alive] {
    if (alive.expired()) return;
    // This event has just fired, so its handle is dropped here and the restart does not try to
    // remove it from within its own callback.
    rankTiming_.reset();
    StartRankTiming();
  });
}

void ChallengeMainPanel_Model::RefreshPlayData() {
  if (!CurPlayerRankData) return;
  const PlayerRankData& record = *CurPlayerRankData;
  playerIcon.set("IC_competition_0" + std::to_string(record.rankZone));
  myRank.set(std::to_string(record.rankValue));
  countDown.set(Player::getRemainTime(record.stopRankTime));
  SeasonRemainTime.set(
      Player::getRemainTime(RankChallengeManager::SecondsLeft(RankChallengeManager::m_startNextRankTime)));
  // A station that is not among the player's shows nothing.
  const std::shared_ptr<ColonizeStation> station = record.Colonize();
  ColonizeIcon.set(station ? station->GetIcon() : std::string());
  ColonizeName.set(station ? plat::ui::EscapeMarkup(station->GetName()) : std::string());
  ColonizeLevel.set(fmt::format("{} {}", localizedText("Level"), station ? station->level : 0));
  RankIsStop.set(!record.isStartRank);
}

void ChallengeMainPanel_Model::RefreshChanllengeCount() {
  if (!CurPlayerRankData) return;
  const PlayerRankData& record = *CurPlayerRankData;
  // True only at exactly the maximum, not above it.
  CountEnough.set(record.challengeCount == MaxchanllengeCount);
  CurrentTimes.set(record.GetCurrentTimes());
  RecoverTip.set(record.GetRecoverTip());
  const bool has = record.challengeCount > 0;
  // The price is needed only when no challenge is left. It is set before HasChallengeCount
  // changes, so anything reacting to that flag finds the price ready.
  if (!has) BuyChangeCountCost.set(std::to_string(arenaBuyCost()));
  HasChallengeCount.set(has);
}

// Only stores the values; the page shows them at its next refresh. A season event that comes
// before the first player event is dropped.
void ChallengeMainPanel_Model::GetRankSeason(std::int32_t seasonId, bool running, std::int32_t seconds) {
  if (!CurPlayerRankData) return;
  CurPlayerRankData->rankId = seasonId;
  CurPlayerRankData->isStartRank = running;
  CurPlayerRankData->stopRankTime = seconds;
}

void ChallengeMainPanel_Model::fillSlots() {
  // Without a record the player's rank counts as 0. No challenger with a rank of 0 or more is
  // below that, so no slot can then be challenged.
  const std::int32_t playerRank = CurPlayerRankData ? CurPlayerRankData->rankValue : 0;
  const auto& offered = RankChallengeManager::challengers;
  for (std::size_t i = 0; i < Slots && i < PlayerList.size(); ++i) {
    // With three challengers offered, the fourth slot gets null and clears itself.
    PlayerList.at(i)->ChangeChallenger(i < offered.size() ? offered[i] : nullptr, playerRank);
  }
}

void ChallengeMainPanel_Model::ChangeSuccess(std::int16_t left, std::int32_t recover) {
  if (CurPlayerRankData) {
    // The count is written to the page's record and to the manager's rankdata so that the two
    // copies agree; the recovery time goes to the record only.
    CurPlayerRankData->challengeCount = left;
    CurPlayerRankData->recoverTime = recover;
  }
  RankChallengeManager::rankdata.challengeCount = left;
  RefreshChanllengeCount();
  if (PlayerList.size() == 0) {
    InitPlayerList();
    return;
  }
  fillSlots();
}

void ChallengeMainPanel_Model::BuySuccess(std::int16_t left) {
  if (CurPlayerRankData) CurPlayerRankData->challengeCount = left;
  RankChallengeManager::rankdata.challengeCount = left;
  // The pop-up closes on the confirmed purchase, not on the request sent by SureBuyCount.
  ShowPop.set(false);
  RefreshChanllengeCount();
}

void ChallengeMainPanel_Model::InitPlayerList() {
  // The slots are built once and then kept, because fillSlots changes these same objects in place.
  // Challengers are attached only while a season runs.
  if (PlayerList.size() == 0) {
    const auto& offered = RankChallengeManager::challengers;
    for (std::size_t i = 0; i < Slots; ++i) {
      auto slot = std::make_shared<ChallengePlayerItem>();
      if (RankChallengeManager::StartSeason && i < offered.size()) slot->data = offered[i];
      // Stays set until ChangeChallenger gives the slot a challenger and takes the flag from the
      // season.
      slot->IsStopSeason.set(true);
      PlayerList.add(std::move(slot));
    }
    return;
  }
  for (std::size_t i = 0; i < Slots && i < PlayerList.size(); ++i) PlayerList.at(i)->IsStopSeason.set(true);
}

// Does nothing out of season. With a challenge left it asks for new challengers; with none left it
// offers to buy more, provided the player's coins pass the check.
void ChallengeMainPanel_Model::Change() {
  if (!RankChallengeManager::StartSeason) return;
  if (HasChallengeCount.get()) {
    RankChallengeManager::ChangeChallenger();
    return;
  }
  const std::int32_t cost = arenaBuyCost();
  if (!Player::CheckPlayerRes(PlayerResType::Coin, cost)) return;
  // The dialog can outlive the model, so its callback tests the token before it buys.
  std::weak_ptr<bool> alive = alive_;
  Corvane::UI::UITopManager::popDialog(LocalizedFormat("buyRankScoreTip", cost), {}, [this, alive] {
    if (!alive.expired()) SureBuyCount();
  }, true);
}

// Changes nothing on the page itself; the new count arrives through BuySuccess.
void ChallengeMainPanel_Model::SureBuyCount() { RankChallengeManager::BuyChallengeCount(); }

void ChallengeMainPanel_Model::ShowRank() {
  if (!CurPlayerRankData) return;
  Messenger::Broadcast(EGameEvent::E_challenge_ShowRankPanel, CurPlayerRankData->rankZone, CurPlayerRankData->isStartRank);
}

void ChallengeMainPanel_Model::ShowRulePanel() { Messenger::Broadcast(EGameEvent::E_challenge_ShowRankRule); }

void ChallengeMainPanel_Model::ShowRecord() { enterArenaPanel(UiTag::Commander, {std::int32_t{4}, true}); }

void ChallengeMainPanel_Model::AdjustFleet() { enterArenaPanel(UiTag::ColonizeFactory); }

void ChallengeMainPanel_Model::BuyChallengeCount() {
  if (!RankChallengeManager::StartSeason) return;
  // The comparison is strict and the floor is 249, so 250 coins pass, while 249 coins or a missing
  // player lead to the warning, whose action opens the store.
  if (Player::player && Player::player->Coin() > PopCoinFloor) {
    ShowPop.set(false);
    RefreshPlayData();
    return;
  }
  Corvane::UI::UITopManager::popWarning("Blueprint_coin_notEnough", [] { enterArenaPanel(UiTag::Store); });
}

void ChallengeMainPanel_Model::CanelBuy() { ShowPop.set(false); }

void ChallengeMainPanel_Model::AddListener() {
  // Clearing first means that showing the page again does not subscribe it twice.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_challenge_OpenMain,
      Listener<std::vector<std::int32_t>>(this, "arena player", [this](const std::vector<std::int32_t>& v) { OpenMian(v); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_challenge_GetRankSeason,
      Listener<std::int32_t, bool, std::int32_t>(this, "arena season", [this](std::int32_t id, bool running, std::int32_t s) {
        GetRankSeason(id, running, s);
      })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_challenge_ChangeSuccess,
      Listener<std::int16_t, std::int32_t>(this, "arena challengers",
                                           [this](std::int16_t left, std::int32_t recover) { ChangeSuccess(left, recover); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_challenge_BuyChallengeCountSuccess,
      Listener<std::int16_t>(this, "arena purchase", [this](std::int16_t left) { BuySuccess(left); })));
}

void ChallengeMainPanel_Model::RemoveListener() { subscriptions_.clear(); }

void ChallengeMainPanel::Awake() {
  m_model = std::make_shared<ChallengeMainPanel_Model>(plat::Ref<ChallengeMainPanel>(this));
  initContext(m_model);
  mainTween = plat::Ref<plat::ui::PlayTween>(gameObject().GetComponent<plat::ui::PlayTween>());
}

void ChallengeMainPanel::OnDestroy() {
  // The model is shared and may outlive the panel, so listening ends here explicitly. The check
  // covers a panel destroyed before Awake.
  if (m_model) m_model->RemoveListener();
}

void ChallengeMainPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  // The slots exist before any event can reach the model, and the model listens before the data is
  // requested, so the answer is not missed.
  if (m_model->PlayerList.size() == 0) m_model->InitPlayerList();
  m_model->AddListener();
  if (plat::ui::PlayTween* tween = mainTween.get()) tween->Play(true);
  RankChallengeManager::GetPlayerInfo();
  Messenger::Broadcast(EGameEvent::E_challenge_ShowRankMainPanel);
  // Shows the record kept from an earlier visit until new data comes; on the first visit there is
  // none and this does nothing.
  m_model->RefreshPlayData();
}

void ChallengeMainPanel::HideMySelf() {
  if (!CanHide()) return;
  // Only the events stop; the next-season ticker belongs to the model and goes on while the page
  // is hidden.
  m_model->RemoveListener();
}

// Started under a name so that StopCountDown can end it by the same one.
void ChallengeMainPanel::startCountDown() { StartRoutine("CountDown", recordCountdown()); }

void ChallengeMainPanel::StopCountDown() { StopRoutine("CountDown"); }

plat::Routine ChallengeMainPanel::recordCountdown() {
  const auto running = [] {
    return RankChallengeManager::SecondsLeft(RankChallengeManager::m_stopRankTime) > 0 ||
           RankChallengeManager::recoverTime > 0;
  };
  while (running()) {
    co_await plat::WaitForSeconds{1.0f};
    // Looked up again after each wait, as the model or its record may have changed meanwhile.
    // Without a record the loop comes back to the wait, so it does not spin.
    ChallengeMainPanel_Model* m = m_model.get();
    if (!m || !m->CurPlayerRankData) continue;
    PlayerRankData& record = *m->CurPlayerRankData;
    --record.stopRankTime;
    --record.recoverTime;
    m->countDown.set(record.RankTime());
    m->RecoverTip.set(record.GetRecoverTip());
  }
}
