/*
 * Runs the solo matching screen as a state machine whose state comes from SoloManager and is
 * mirrored in the model. The centre button sends requests, and the answers arrive as Messenger
 * events that update the mirrored state, the ready flags and the opponent's details. Three named
 * tasks on the view write the waiting time, the confirmation countdown and the countdown before
 * battle. Showing the page subscribes, then rebuilds everything from SoloManager and restarts the
 * task that fits the state; hiding it unsubscribes and stops the tasks.
 */
#include "social/matching/MatchingInterface_View.h"

#include <cstdint>
#include <utility>

#include "base/buildings/BuildingManager.h"
#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/tools/NumberTexts.h"
#include "fleet/screen/PanelParts.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/match3v3/SoloManager.h"
#include "player/missions/MissionManager.h"
#include "social/matching/MatchingManager.h"
#include "social/matching/SoloSegmentRow.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UIManager;
using Corvane::UI::UiTag;
using Model = MatchingInterface_Model;

constexpr std::int8_t kColonizeFactoryBuilding = 80;
constexpr std::int32_t kSoloBattleCountdownSeconds = 5;
constexpr float kTaskStepSeconds = 1.0f;
constexpr const char* kHidden = "???";

void enterPanel(UiTag tag, const Corvane::UI::UIArgs& args = {}) {
  // Without a UIManager the request is dropped silently.
  if (UIManager* panels = UIManager::Instance()) panels->Enter(tag, args);
}

// The tasks belong to the view: they end when it stops them or goes, so the
// model they hold is never used after it.
plat::Routine waitMatchTask(Model* model) {
  // The state is tested again after every pause, so the clock ends by itself within a second of
  // leaving TYPE_WaitMatch. Started in another state, it writes nothing.
  while (model->CurrentState() == Model::TYPE_WaitMatch) {
    model->MatchWaitTime.set(plat::text::Format("{0}:{1}", localizedText("AlreadyWaiting"),
                                                Player::getRemainTime(SoloManager::waitTimer)));
    co_await plat::WaitForSeconds{kTaskStepSeconds};
  }
}

plat::Routine countdownTask(Model* model) {
  // This loop has no end of its own: it runs until its name is stopped or restarted, or the view
  // goes. The remaining time is read anew at each step, so a delayed step does not make the shown
  // time drift.
  for (;;) {
    const auto left = static_cast<std::int32_t>(SoloManager::m_soloCountTime()->RemainTime());
    model->Tips.set(LocalizedFormat("Cancel_Match", Player::getRemainTime(left)));
    co_await plat::WaitForSeconds{kTaskStepSeconds};
  }
}

plat::Routine battleCountdownTask(Model* model) {
  // Shows 5, 4, 3, 2 and 1 for a second each, then 0. The state request follows about five seconds
  // after the start, and stopping the task earlier means it is not sent from here.
  for (std::int32_t left = kSoloBattleCountdownSeconds; left >= 1; --left) {
    model->BattleCountdown.set(left);
    co_await plat::WaitForSeconds{kTaskStepSeconds};
  }
  model->BattleCountdown.set(0);
  model->JoinSolo();
}

}  // namespace

MatchingInterface_Model::MatchingInterface_Model(plat::Ref<MatchingInterface_View> view) : m_view(std::move(view)) {
  registerProperty("CurrentState", CurrentStateProperty);
  registerProperty("CenterButtonState", CenterButtonState);
  registerProperty("CenterBtnColor", CenterBtnColor);
  registerProperty("ShowCountdown", ShowCountdown);
  registerProperty("Tips", Tips);
  registerProperty("TipsTwo", TipsTwo);
  registerProperty("MatchWaitTime", MatchWaitTime);
  registerProperty("MatchPlanTime", MatchPlanTime);
  registerProperty("BattleCountdown", BattleCountdown);
  registerProperty("PlayerName", PlayerName);
  registerProperty("PlayerHeadIcon", PlayerHeadIcon);
  registerProperty("PlayerCorpsName", PlayerCorpsName);
  registerProperty("PlayerScore", PlayerScore);
  registerProperty("PlayerStoneCount", PlayerStoneCount);
  registerProperty("PlayerReady", PlayerReady);
  registerProperty("OtherName", OtherName);
  registerProperty("OtherHeadIcon", OtherHeadIcon);
  registerProperty("OtherCorpsName", OtherCorpsName);
  registerProperty("OtherScore", OtherScore);
  registerProperty("OtherReady", OtherReady);
  registerProperty("SeasonTitle", SeasonTitle);
  registerProperty("SeasonTime", SeasonTime);
  registerProperty("MissionsAlert", MissionsAlert);
  registerCommand("OnclickCenterBtn", [this] { OnclickCenterBtn(); });
  registerCommand("History", [] { enterPanel(UiTag::SoloHistory); });
  registerCommand("Rank", [] {
    fleet_screen::ShowStatusBar(true);
    enterPanel(UiTag::Rank, {std::int32_t{7}});
  });
  registerCommand("Rule", [] {
    if (UIManager* panels = UIManager::Instance()) panels->popGuide(UiTag::SLGGuide, 0, 1);
  });
  registerCommand("Store", [] { MatchingManager::CreateMatchStoreView({}); });
  registerCommand("DailyMission", [] { MatchingManager::CreateMatchMissionView({}); });
  registerCommand("LookAward", [] { MatchingManager::CreateMatchAwardView({}); });
  registerCommand("Back", [] {
    BattleManager::battleMode = BattleType::NONE;
    if (UIManager* panels = UIManager::Instance()) panels->Back();
  });
}

void MatchingInterface_Model::CurrentState(std::int32_t value) {
  // Entry effects run only on a real change, so a repeated state does not clear the ready flags or
  // stop tasks. They run before the property is set, which is why the new state is passed along:
  // CurrentState() still returns the old one during the call.
  if (value != CurrentStateProperty.get()) ChangeCenterBtnState(value);
  CurrentStateProperty.set(value);
}

// Sets what belongs to entering a state; starting the clocks is left to ShowMianPage and the
// listeners. TYPE_WaitOther and TYPE_WaitBattle don't touch the button's text or colour, so those
// of the previous state remain.
void MatchingInterface_Model::ChangeCenterBtnState(std::int32_t state) {
  switch (state) {
    case TYPE_StartMatch:
      CenterButtonState.set(localizedText("Start_Match"));
      CenterBtnColor.set(kStartColor);
      PlayerReady.set(false);
      OtherReady.set(false);
      ShowCountdown.set(false);
      MatchWaitTime.set({});
      // Back at the start no clock may go on, and the confirmation countdown would not end without
      // this stop.
      if (MatchingInterface_View* view = m_view.get()) view->StopAllTasks();
      break;
    case TYPE_WaitMatch:
      CenterButtonState.set(localizedText("CancelMatch"));
      CenterBtnColor.set("781224");
      PlayerReady.set(false);
      OtherReady.set(false);
      ShowCountdown.set(false);
      break;
    // The ready flags are not reset here, because an answer may already have set them. They are
    // cleared when a match is found and on entering the two states above.
    case TYPE_Ready:
      CenterButtonState.set(localizedText("Ready_Over"));
      CenterBtnColor.set(kStartColor);
      ShowCountdown.set(true);
      break;
    case TYPE_WaitOther:
      TipsTwo.set(localizedText("Wait_Other"));
      ShowCountdown.set(true);
      break;
    case TYPE_WaitBattle:
      TipsTwo.set(localizedText("Battle_About_Begin"));
      ShowCountdown.set(false);
      break;
    default:
      break;
  }
}

// Brings the page in line with SoloManager after any time away. The switch runs even if the state
// is unchanged, because hide stopped the tasks and they have to be started again. For
// TYPE_WaitBattle and Type_InSolo it asks for the solo state instead of replaying the countdown.
void MatchingInterface_Model::ShowMianPage() {
  CurrentState(SoloManager::curState());
  MatchingInterface_View* view = m_view.get();
  switch (CurrentState()) {
    case TYPE_WaitMatch:
      if (view) view->WaitMatch();
      break;
    case TYPE_Ready:
    case TYPE_WaitOther:
      // The opponent stays masked until the player has confirmed, also when the page is reopened
      // in between.
      RefreshOtherInfo(PlayerReady.get());
      if (view) view->CountDown();
      break;
    case TYPE_WaitBattle:
    case Type_InSolo:
      JoinSolo();
      break;
    default:
      break;
  }
  RefreshPlayerInfo();
  RefreshSeason();
}

void MatchingInterface_Model::RefreshSeason() {
  const std::shared_ptr<MatchingManager::History> history = MatchingManager::warEndSettleInfo;
  // Without season data the earlier title and time stay; the season event calls this again.
  if (!history) return;
  SeasonTitle.set(history->season_index());
  SeasonTime.set(plat::text::Format("{0}: {1}", localizedText("Season_Over_Time"), history->season_time()));
}

// Builds the segment name in its row's colour with the score on a second line. Colour FFAA00, a
// name shown as Gold and score 1200 give "[FFAA00]Gold[-]", a line break and "1200". A negative
// score leaves out the second line, 0 is still shown, and an unknown segment gives an empty text.
std::string MatchingInterface_Model::SegmentText(std::int32_t segmentSid, std::int32_t score) {
  const auto row = SoloSegmentRow(segmentSid);
  if (!row) return {};
  const std::string segment = plat::text::Format("[{0}]{1}[-]", row->color, localizedText(row->name));
  return score < 0 ? segment : plat::text::Format("{0}\n{1}", segment, score);
}

void MatchingInterface_Model::RefreshPlayerInfo() {
  PlayerHeadIcon.set(Player::GetMyHead());
  const Player* player = Player::player.get();
  // Names are escaped so that markup in them does not format the label. The score text is not,
  // since its colour tags have to work.
  PlayerName.set(player ? plat::ui::EscapeMarkup(player->roleName) : std::string());
  PlayerCorpsName.set(plat::ui::EscapeMarkup(SoloManager::corpsName));
  PlayerStoneCount.set(NumberTexts::GetNumberAbbreviation(player ? player->Mine() : 0));
  PlayerScore.set(player ? SegmentText(player->SoloSegmentSid(), player->SoloScore()) : std::string());
}

void MatchingInterface_Model::RefreshOtherInfo(bool show) {
  const Proto::MatchResult& other = SoloManager::matchResult;
  // The portrait is set before the test, so it is visible even while name, corps and score are
  // masked.
  OtherHeadIcon.set(ResourceDefine::GetHeadWithIndex(other.portrait()));
  if (!show) {
    OtherName.set(kHidden);
    OtherCorpsName.set(kHidden);
    OtherScore.set(kHidden);
    return;
  }
  OtherName.set(plat::ui::EscapeMarkup(other.rolename()));
  OtherCorpsName.set(plat::ui::EscapeMarkup(other.corps_name()));
  OtherScore.set(SegmentText(other.segment_sid(), other.score()));
}

void MatchingInterface_Model::RefreshMissionAlert() {
  MissionsAlert.set(MissionManager::HasMatchMissionAlert());
}

void MatchingInterface_Model::JoinSolo() { SoloManager::SendGetSoloState(); }

void MatchingInterface_Model::OnclickCenterBtn() {
  switch (CurrentState()) {
    // Confirming reveals the opponent and moves the state on at once, without waiting for the
    // answer. OtherReady picks the next state: true leads to TYPE_WaitBattle, false to
    // TYPE_WaitOther. The answer later sets both flags again.
    case TYPE_Ready:
      RefreshOtherInfo(true);
      PlayerReady.set(true);
      SoloManager::curState(OtherReady.get() ? TYPE_WaitBattle : TYPE_WaitOther);
      SoloManager::SendReadyMatch(true);
      break;
    case TYPE_WaitMatch:
      // The state is left as it is here; the screen follows when a state event arrives.
      SoloManager::SendCancelMatch();
      break;
    case TYPE_StartMatch:
      StartFirstMatch();
      break;
    // In the remaining states a click does nothing, so a confirmation isn't sent again while
    // waiting for the other side.
    default:
      break;
  }
}

// With two or more entries in the station list the match starts directly. With fewer, or without a
// player, a dialog offers the factory first, and its second choice starts the match anyway.
void MatchingInterface_Model::StartFirstMatch() {
  Player* player = Player::player.get();
  if (player && player->ColonizeStationList().size() >= 2) {
    SoloManager::SendStartMatch();
    return;
  }
  auto goMake = [] {
    // The factory panel opens only if the building exists; otherwise a warning appears and no
    // match is started.
    if (BuildingManager::HaveBuilding(kColonizeFactoryBuilding)) {
      enterPanel(UiTag::ColonizeFactory, {std::string("Produce")});
    } else {
      Corvane::UI::UITopManager::popWarning("notBuild");
    }
  };
  Corvane::UI::UITopManager::popDialog("Make_Colonizeship_Tips", goMake, [] { SoloManager::SendStartMatch(); }, false,
                                       false, localizedText("Go_To_Make"), localizedText("Still_Go_Into"));
}

void MatchingInterface_Model::AddListener() {
  // Dropping the old subscriptions first keeps a second show without a hide from handling every
  // event twice.
  RemoveListener();
  auto add = [this](EGameEvent event, auto listener) {
    subscriptions_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  };
  // The view is looked up at each event and tested for null, so an event that finds no view skips
  // the task start.
  auto view = [this] { return m_view.get(); };
  add(EGameEvent::E_Start_Match_RSP, Listener<std::int32_t>(this, "solo matching started", [this, view](std::int32_t estimate) {
        MatchPlanTime.set(plat::text::Format("{0}:{1}s", localizedText("Estimate"), estimate));
        if (MatchingInterface_View* v = view()) v->WaitMatch();
      }));
  add(EGameEvent::E_Cancel_Match_RSP, Listener<>(this, "solo matching cancelled", [this] {
        PlayerReady.set(false);
        OtherReady.set(false);
      }));
  // A rematch answer changes nothing here. Otherwise the second flag is inverted, as it says that
  // the other side is still awaited: confirm true with waitOther true gives PlayerReady true and
  // OtherReady false, and the opponent is revealed.
  add(EGameEvent::E_Ready_Match_RSP,
      Listener<bool, bool, bool>(this, "solo confirmed", [this](bool confirm, bool waitOther, bool rematch) {
        if (rematch) return;
        PlayerReady.set(confirm);
        OtherReady.set(!waitOther);
        RefreshOtherInfo(PlayerReady.get());
      }));
  // A new match starts with both sides unconfirmed and the opponent masked. The three numbers are
  // unused here, since RefreshOtherInfo reads SoloManager::matchResult.
  add(EGameEvent::E_Macth_Success,
      Listener<std::int32_t, std::int32_t, std::int32_t>(this, "solo match found",
                                                         [this, view](std::int32_t, std::int32_t, std::int32_t) {
                                                           PlayerReady.set(false);
                                                           OtherReady.set(false);
                                                           if (MatchingInterface_View* v = view()) v->CountDown();
                                                           RefreshOtherInfo(false);
                                                         }));
  // Just the flag is stored; OnclickCenterBtn reads it later to choose the state after the
  // player's own confirmation.
  add(EGameEvent::E_Other_Change_State, Listener<std::string, bool>(this, "solo opponent ready",
                                                                    [this](const std::string&, bool ready) {
                                                                      OtherReady.set(ready);
                                                                    }));
  // Success starts the countdown before battle. A failure without cancellation puts the waiting
  // clock back to work, while a cancelled entry starts no task.
  add(EGameEvent::E_Join_Solo_Game, Listener<bool, bool>(this, "solo war entered", [view](bool success, bool cancelled) {
        MatchingInterface_View* v = view();
        if (!v) return;
        if (success) {
          v->BattleCountdown();
        } else if (!cancelled) {
          v->WaitMatch();
        }
      }));
  add(EGameEvent::E_Solo_State_Change,
      Listener<std::int32_t>(this, "solo state", [this](std::int32_t state) { CurrentState(state); }));
  add(EGameEvent::E_INTO_SLG, Listener<>(this, "solo into map", [] { enterPanel(UiTag::SLG); }));
  // The notice shares its label with the waiting clock, so a wait task still running replaces it
  // at its next step, and entering TYPE_StartMatch clears it.
  add(EGameEvent::E_Match_Timeout,
      Listener<std::string>(this, "solo time-out", [this](const std::string& notice) { MatchWaitTime.set(notice); }));
  add(EGameEvent::E_Refresh_MatchSeasonInfo, Listener<>(this, "solo season", [this] { RefreshSeason(); }));
  add(EGameEvent::E_MISSION_GET_AWARD_RSP,
      Listener<bool, std::int16_t>(this, "solo mission award", [this](bool, std::int16_t) {
        // The list first: a claimed mission leaves it only when it is rebuilt.
        MissionManager::SortMissionList(false);
        RefreshMissionAlert();
      }));
}

void MatchingInterface_View::Awake() {
  m_model = std::make_shared<MatchingInterface_Model>(plat::Ref<MatchingInterface_View>(this));
  initContext(m_model);
}

void MatchingInterface_View::OnDestroy() {
  // The listeners capture the model's raw address, so they are removed here too, in case the view
  // goes without a hide. The model is tested because Awake may not have run.
  if (m_model) m_model->RemoveListener();
}

void MatchingInterface_View::show(const Corvane::UI::UIArgs&) {
  UIInterface::show({});
  fleet_screen::ShowStatusBar(false);
  // Subscribed before the page is built, because ShowMianPage may send a state request and its
  // answer needs a listener.
  m_model->AddListener();
  m_model->ShowMianPage();
  m_model->RefreshMissionAlert();
}

void MatchingInterface_View::hide() {
  // Listeners go first, so that no event can start a task again after StopAllTasks.
  m_model->RemoveListener();
  fleet_screen::ShowStatusBar(true);
  StopAllTasks();
  UIInterface::hide();
}

// Stopping the old task by name first keeps at most one of each kind writing to its property. On
// an inactive object the old task is still stopped but no new one starts; the next show starts the
// one the state needs.
void MatchingInterface_View::restart(const char* name, plat::Routine (*task)(MatchingInterface_Model*)) {
  StopRoutine(name);
  if (!gameObject().activeInHierarchy()) return;
  StartRoutine(name, task(m_model.get()));
}

void MatchingInterface_View::WaitMatch() { restart(kWaitTask, waitMatchTask); }
void MatchingInterface_View::CountDown() { restart(kCountdownTask, countdownTask); }
void MatchingInterface_View::BattleCountdown() { restart(kBattleTask, battleCountdownTask); }

void MatchingInterface_View::StopAllTasks() {
  StopRoutine(kWaitTask);
  StopRoutine(kCountdownTask);
  StopRoutine(kBattleTask);
}
