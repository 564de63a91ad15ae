/*
 * Runs the ready check with a view that owns two named countdown routines and a model that turns
 * messenger events into ready marks, state changes and closing. On show the model subscribes
 * first, then takes the manager's current state, and the arguments go to RefreshPage, which starts
 * the confirmation countdown through the view and fills both lists. An all-confirmed outcome
 * replaces that countdown with the battle one, whose end joins the war. ExitPage goes through
 * hide, which drops the subscriptions and stops both routines before the object is destroyed, so a
 * closed pop-up sends nothing from a countdown.
 */
#include "social/matching/POP_MatchingSuccess_View.h"

#include <utility>

#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "player/match3v3/SoloManager.h"
#include "social/matching/ListRefresh.h"
#include "ui/shell/ShellServices.h"

namespace {

// Serves both as the routine's name and as the localization key of the countdown text, so a change
// here affects both.
constexpr const char* kReadyCountdown = "ReadyCountdown";
// Names the routine for starting and stopping; it is not shown to the player.
constexpr const char* kBattleCountdown = "batttleCountdown";
constexpr std::int32_t kBattleCountdownSeconds = 5;
constexpr float kStepSeconds = 1.0f;

// The routines belong to the view: they end when it is stopped or destroyed,
// so the model pointer they hold is never used after it.
plat::Routine CountReady(POP_MatchingSuccess_Model* model, std::int32_t seconds) {
  // A count below 1 ends here with no text and no countdown-over message.
  if (seconds < 1) co_return;
  for (;;) {
    // The wait comes before the text: a count of 3 shows 3 after one second, 2 after two and 1
    // after three, and the message goes out right after the 1. Zero is not shown.
    co_await plat::WaitForSeconds{kStepSeconds};
    model->ReadyCountDownProperty.set(
        plat::text::Format("{0}: {1}", Corvane::UI::Localize(kReadyCountdown), seconds));
    if (--seconds <= 0) break;
  }
  MatchingManager::SendReadyCountdownOver();
}

plat::Routine CountToBattle(POP_MatchingSuccess_Model* model) {
  // Here the number is set before the wait, so 5 appears at once, 1 stays up for the last second,
  // and the check below runs after five full steps.
  for (std::int32_t left = kBattleCountdownSeconds; left >= 1; --left) {
    model->BattleCountdownProperty.set(left);
    co_await plat::WaitForSeconds{kStepSeconds};
  }
  // The battle may have begun during the wait; a client already in it must not ask to join again.
  if (BattleManager::sceneState != BattleState::BATTLE_IN_BATTLE) SoloManager::JoinSolo();
}


}  // namespace

POP_MatchingSuccess_Model::POP_MatchingSuccess_Model(plat::Ref<POP_MatchingSuccess_View> view)
    : m_view(std::move(view)) {
  OurPlayerList.setAutoSelect(false);
  OtherPlayerList.setAutoSelect(false);
  registerProperty("CurState", CurStateProperty);
  registerProperty("ReadyCountDown", ReadyCountDownProperty);
  registerProperty("BattleCountdown", BattleCountdownProperty);
  registerProperty("CanExit", CanExitProperty);
  registerCollection("OurPlayerList", OurPlayerList);
  registerCollection("OtherPlayerList", OtherPlayerList);
  registerCommand("Ready", [this] { Ready(); });
}

void POP_MatchingSuccess_Model::RefreshPage(std::int32_t countdown, const MatchingManager::PlayerList& ours,
                                            const MatchingManager::PlayerList& others) {
  if (POP_MatchingSuccess_View* view = m_view.get()) view->StartReadyCountdown(countdown);
  RefreshOurlist(ours);
  RefreshEnemylist(others);
}

void POP_MatchingSuccess_Model::RefreshList(Rows& rows, const MatchingManager::PlayerList& players) {
  RefreshListInPlace(
      rows, players, [](const auto& player) { return std::make_shared<MatchSucPlayerItem>(player); },
      [](MatchSucPlayerItem& row, const auto& player) { row.Refresh(player); });
}

// Tells whether a row matched, which lets ChangePlayerState skip the second team. The id is
// compared with user_name(), and rows without a player record are passed over.
bool POP_MatchingSuccess_Model::MarkFirst(Rows& rows, const std::string& userId, bool ready) {
  for (const std::shared_ptr<MatchSucPlayerItem>& row : rows.items()) {
    if (!row->m_info || row->m_info->user_name() != userId) continue;
    row->SetReady(ready);
    return true;
  }
  return false;
}

// An id found in neither team changes nothing.
void POP_MatchingSuccess_Model::ChangePlayerState(const std::string& userId, bool ready) {
  if (!MarkFirst(OurPlayerList, userId, ready)) MarkFirst(OtherPlayerList, userId, ready);
}

// Only sends; the player's own row is marked when the confirm event comes back with the name.
void POP_MatchingSuccess_Model::Ready() { MatchingManager::SendReady(true); }

void POP_MatchingSuccess_Model::ExitPage() {
  if (POP_MatchingSuccess_View* view = m_view.get()) view->ExitPage();
}

void POP_MatchingSuccess_Model::OnOutcome(std::int32_t outcome) {
  switch (outcome) {
    case kAllConfirmed:
      if (POP_MatchingSuccess_View* view = m_view.get()) {
        // Without this stop the confirmation countdown would run on beside the battle one and
        // still send its countdown-over message.
        view->StopReadyCountdown();
        view->BattleCountdown();
      }
      break;
    // Back into the queue (the room screen asks for matching again) or back to the room.
    case kBackToQueue:
    case kBackToRoom: ExitPage(); break;
    // Other values leave the page open and its countdowns running.
    default: break;
  }
}

void POP_MatchingSuccess_Model::AddListener() {
  // Dropping the old subscriptions first keeps a repeated show from handling each event twice.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_MAT3V3_STATE_CHANGE,
      Listener<Matching3v3StateType>(this, "ready check state", [this](Matching3v3StateType state) {
        CurStateProperty.set(static_cast<std::int32_t>(state));
      })));
  // A confirmation carries just the user and counts as ready; the modify event below carries the
  // mark itself, so it can also take one back.
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_MAT3V3_CONFIRM_MATCH_RSP,
      Listener<std::string>(this, "ready check confirm",
                            [this](const std::string& user) { ChangePlayerState(user, true); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_MAT3V3_MATCH_MODIFY_READY_STATE,
      Listener<std::string, bool>(this, "ready check mark",
                                  [this](const std::string& user, bool ready) { ChangePlayerState(user, ready); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_MATCH_ROOM_MATCH_CONFIRM_RESULT,
      Listener<std::int32_t>(this, "ready check outcome", [this](std::int32_t outcome) { OnOutcome(outcome); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_MATCH_EXIT_ROOM_RSP, Listener<>(this, "ready check exit", [this] { ExitPage(); })));
  // Entering the map closes the page, which also stops a battle countdown still under way.
  subscriptions_.emplace_back(
      Messenger::AddListener(EGameEvent::E_INTO_SLG, Listener<>(this, "ready check map", [this] { ExitPage(); })));
}

void POP_MatchingSuccess_Model::RemoveListener() { subscriptions_.clear(); }

void POP_MatchingSuccess_View::Awake() {
  m_model = std::make_shared<POP_MatchingSuccess_Model>(plat::Ref<POP_MatchingSuccess_View>(this));
  initContext(m_model);
}

void POP_MatchingSuccess_View::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

void POP_MatchingSuccess_View::show(const Corvane::UI::UIArgs& args) {
  UISubInterface::show({});
  m_model->AddListener();
  // The state event reports later changes only, so the present state has to be copied here.
  m_model->CurStateProperty.set(static_cast<std::int32_t>(MatchingManager::m_curRoomState()));
  // No arguments close the page quietly, wrong ones with a warning. Listening has already begun,
  // so both leave through ExitPage, whose hide ends it.
  if (args.empty()) {
    ExitPage();
    return;
  }
  const auto* countdown = Corvane::UI::ArgAt<std::int32_t>(args, 0);
  const auto* ours = Corvane::UI::ArgAt<MatchingManager::PlayerList>(args, 1);
  const auto* others = Corvane::UI::ArgAt<MatchingManager::PlayerList>(args, 2);
  if (!countdown || !ours || !others) {
    plat::log::warning("POP_MatchingSuccess: expected [countdown, own team, opposing team]; closing");
    ExitPage();
    return;
  }
  m_model->RefreshPage(*countdown, *ours, *others);
}

void POP_MatchingSuccess_View::hide() {
  m_model->RemoveListener();
  StopReadyCountdown();
  StopBattleCountdown();
  UISubInterface::hide();
}

void POP_MatchingSuccess_View::ExitPage() {
  hide();
  plat::Destroy(gameObject());
}

void POP_MatchingSuccess_View::StartReadyCountdown(std::int32_t seconds) {
  // Two of these routines at once would both write the text and each send the countdown-over
  // message.
  StopReadyCountdown();
  StartRoutine(kReadyCountdown, CountReady(m_model.get(), seconds));
}

void POP_MatchingSuccess_View::StopReadyCountdown() { StopRoutine(kReadyCountdown); }

void POP_MatchingSuccess_View::BattleCountdown() {
  StopBattleCountdown();
  StartRoutine(kBattleCountdown, CountToBattle(m_model.get()));
}

void POP_MatchingSuccess_View::StopBattleCountdown() { StopRoutine(kBattleCountdown); }
