/*
 * Runs the 3v3 room screen. The model turns the matching manager's player list, room state and
 * season history into bound properties, and its commands go out through the manager's static
 * functions. Answers come back as Messenger events, which the model hears between the view's show
 * and hide; they refill the seats, change screens or drive the view's count and tween. The view
 * owns the model, and the model tests its reference to the view before each use. Awake must run
 * before show and hide, since both call the model.
 */
#include "social/matching/Matching3V3_View.h"

#include <cstdint>
#include <utility>

#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "fleet/screen/PanelParts.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "player/corps/CorpsManager.h"
#include "social/ComponentAt.h"
#include "social/chat/Chat_View.h"
#include "social/matching/InvatationPanel.h"
#include "social/matching/Matching3V3_SeatTexts.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UIManager;
using Corvane::UI::UiTag;
using State = Matching3v3StateType;

void enter(UiTag tag, const Corvane::UI::UIArgs& args = {}) {
  if (UIManager* ui = UIManager::Instance()) ui->Enter(tag, args);
}

void back() {
  if (UIManager* ui = UIManager::Instance()) ui->Back();
}

// Leaves the room without waiting for the answer.
void exitRoom() {
  if (Player::player) MatchingManager::SendExitRoom(Player::player->UserId());
  back();
}

}  // namespace

Matching3V3_Model::Matching3V3_Model(plat::Ref<Matching3V3_View> view) : m_view(std::move(view)) {
  registerProperty("MissionsAlert", MissionsAlert);
  registerProperty("SeasonTitle", SeasonTitle);
  registerProperty("SeasonTime", SeasonTime);
  registerProperty("MineSegment", MineSegment);
  registerProperty("MineScore", MineScore);
  registerProperty("MatchingCountDown", MatchingCountDown);
  registerProperty("MatchingPlanTime", MatchingPlanTime);
  registerProperty("CurState", CurState);
  registerProperty("IsHost", IsHost);
  registerProperty("CanShot", CanShot);
  registerProperty("MineHeadIcon", MineHeadIcon);
  registerProperty("MinePlayerName", MinePlayerName);
  registerProperty("MineWinningField", MineWinningField);
  registerProperty("MineWinRate", MineWinRate);
  registerProperty("LeftHasPeople", LeftHasPeople);
  registerProperty("LeftPlayerHeadIcon", LeftPlayerHeadIcon);
  registerProperty("LeftPlayerPlayerName", LeftPlayerPlayerName);
  registerProperty("LeftPlayerWinningField", LeftPlayerWinningField);
  registerProperty("LeftPlayerWinRate", LeftPlayerWinRate);
  registerProperty("RightHasPeople", RightHasPeople);
  registerProperty("RightPlayerHeadIcon", RightPlayerHeadIcon);
  registerProperty("RightPlayerPlayerName", RightPlayerPlayerName);
  registerProperty("RightPlayerWinningField", RightPlayerWinningField);
  registerProperty("RightPlayerWinRate", RightPlayerWinRate);
  registerCommand("InvitationToJoin", [this] { InvitationToJoin(); });
  registerCommand("Shot", [] { MatchingManager::SendCorpsShot(); });
  // The seat is read when the button is pressed, not when the command is registered, so the
  // command follows any later reseating.
  registerCommand("OutLeftPlayer", [this] { OutPlayer(left_playerInfo); });
  registerCommand("OutRightPlayer", [this] { OutPlayer(right_playerInfo); });
  registerCommand("BegainMatch", [] { MatchingManager::SendBegainMatch(); });
  registerCommand("CancelMatch", [] { MatchingManager::CancelMatch(); });
  registerCommand("BackPage", [this] { BackPage(); });
  // Only goes back: unlike BackPage, it sends no exit request.
  registerCommand("TemporarilySuspended", [] { back(); });
  registerCommand("LookAward", [] { MatchingManager::CreateMatchAwardView({}); });
  registerCommand("Rule", [] { MatchingManager::CreateGuidePage({}); });
  registerCommand("Store", [] { MatchingManager::CreateMatchStoreView({}); });
  registerCommand("DailyMission", [] { MatchingManager::CreateMatchMissionView({}); });
  registerCommand("HistoricalRecord", [] { enter(UiTag::Matching3V3History); });
  registerCommand("Rank", [this] { Rank(); });
}

// Refills everything from what the manager holds. While matching, the count also restarts from the
// manager's timer, so a reopened screen resumes from that value and not from zero.
void Matching3V3_Model::RefreshPage() {
  RefreshRightInfo();
  CurState.set(static_cast<std::int32_t>(MatchingManager::m_curRoomState()));
  RefreshPlayersInfo();
  if (!matching()) return;
  if (Matching3V3_View* view = m_view.get()) view->StartMatchingTiming(MatchingManager::matchingTimer);
}

// Rebuilds the seats from scratch on each call. The own record is set apart, and the first two
// others take left and right in list order: with the list B, own, C, B sits left and C right. Once
// B leaves, C moves to the left seat. Further entries get no seat, and null entries are skipped.
void Matching3V3_Model::RefreshPlayersInfo() {
  m_playerInfo.reset();
  left_playerInfo.reset();
  right_playerInfo.reset();
  const std::string own = Player::player ? Player::player->UserId() : std::string();
  for (const Entry& entry : MatchingManager::match3v3PlayerList) {
    if (!entry) continue;
    if (entry->user_name() == own) {
      m_playerInfo = entry;
    } else if (!left_playerInfo) {
      left_playerInfo = entry;
    } else if (!right_playerInfo) {
      right_playerInfo = entry;
    }
  }
  RefreshMineInfo();
  RefreshOtherSeat(left_playerInfo, LeftHasPeople, LeftPlayerHeadIcon, LeftPlayerPlayerName, LeftPlayerWinningField,
                   LeftPlayerWinRate);
  RefreshOtherSeat(right_playerInfo, RightHasPeople, RightPlayerHeadIcon, RightPlayerPlayerName,
                   RightPlayerWinningField, RightPlayerWinRate);
}

// Without an own record in the list, or without a player object, the own seat and the host flag
// keep their last values. The host flag comes from the manager, not from the player's record.
void Matching3V3_Model::RefreshMineInfo() {
  if (!m_playerInfo || !Player::player) return;
  IsHost.set(MatchingManager::IsRoomHost(Player::player->UserId()));
  MineHeadIcon.set(Player::GetMyHead());
  MinePlayerName.set(matching_texts::DisplayName(*m_playerInfo));
  MineWinningField.set(matching_texts::WinningField(*m_playerInfo));
  MineWinRate.set(matching_texts::WinRatePercent(*m_playerInfo));
}

// One body for both side seats; the caller passes the properties of the seat to fill. An empty
// seat only turns the flag off and leaves the head and texts as they were, so a layout has to go
// by the flag.
void Matching3V3_Model::RefreshOtherSeat(const Entry& entry, plat::bind::Property<bool>& has,
                                         plat::bind::Property<std::string>& head,
                                         plat::bind::Property<std::string>& name,
                                         plat::bind::Property<std::string>& field,
                                         plat::bind::Property<std::string>& rate) {
  has.set(entry != nullptr);
  if (!entry) return;
  head.set(ResourceDefine::GetHeadWithIndex(entry->portrait()));
  name.set(matching_texts::DisplayName(*entry));
  field.set(matching_texts::WinningField(*entry));
  rate.set(matching_texts::WinRatePercent(*entry));
}

// Fills as much as its sources allow: the season title and time need only the history, while score
// and segment need the player object too. It also runs on its own when new season info arrives.
void Matching3V3_Model::RefreshRightInfo() {
  const std::shared_ptr<MatchingManager::History> history = MatchingManager::warEndSettleInfo;
  if (!history) {
    plat::log::info(" GeneralManager.GetManager<MatchingManager>().warEndSettleInfo is null");
    return;
  }
  SeasonTitle.set(history->season_index());
  SeasonTime.set(history->season_time());
  if (!Player::player) return;
  MineScore.set(plat::text::Format("{0}", Player::player->SoloScore()));
  const std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  const std::shared_ptr<const SoloSlgSegment> segment =
      tables ? tables->soloSegment.get(Player::player->SoloSegmentSid()) : nullptr;
  // A colour "FFA200" and a name "Gold" would give "[FFA200]Gold[-]". With no tables or no
  // matching row the text is cleared, so no earlier segment stays on screen.
  MineSegment.set(segment ? plat::text::Format("[{0}]{1}[-]", segment->color, localizedText(segment->name))
                          : std::string());
}

void Matching3V3_Model::RefreshMissionAlert() {
  MissionsAlert.set(MissionManager::HasMatchMissionAlert());
}

// With both side seats empty the player leaves at once. With either one taken a dialog comes
// first, and only its second callback leaves; the first does nothing. The decision rests on the
// seats of the last RefreshPlayersInfo.
void Matching3V3_Model::BackPage() {
  if (!left_playerInfo && !right_playerInfo) {
    exitRoom();
    return;
  }
  Corvane::UI::UITopManager::popDialog("Exit_Room_Tips", [] {}, [] { exitRoom(); });
}

// The entry is null for an empty seat, and then nothing is sent.
void Matching3V3_Model::OutPlayer(const Entry& entry) {
  if (entry) MatchingManager::SendOutPeople(entry->user_name());
}

void Matching3V3_Model::InvitationToJoin() {
  Matching3V3_View* view = m_view.get();
  if (InvatationPanel* panel = view ? view->m_invatationPanel.get() : nullptr) panel->ShowMySelf({});
}

void Matching3V3_Model::Rank() {
  fleet_screen::ShowMainStatusBar();
  enter(UiTag::Rank, {std::int32_t{7}});
}

// A plan time of 0 blanks the estimate instead of showing a zero duration. The estimate is set
// before the view is looked up, so it is updated even when the view is gone.
void Matching3V3_Model::OnMatchStarted(std::int32_t matchTime, std::int32_t planTime) {
  MatchingPlanTime.set(planTime != 0 ? plat::text::Format("{0}{1}", localizedText("Estimate"), Player::getRemainTime(planTime))
                                     : std::string());
  Matching3V3_View* view = m_view.get();
  if (!view) return;
  view->StartMatchingTiming(matchTime);
  view->PlayTimerTween(true);
}

// Only 2 and 3 act here. On 3 the count stops. On 2 it is left running, and the host's client
// alone sends the new matching request.
void Matching3V3_Model::OnConfirmResult(std::int32_t state) {
  if (state == 3) {
    if (Matching3V3_View* view = m_view.get()) view->StopMatchingTiming();
  } else if (state == 2 && Player::player && MatchingManager::IsRoomHost(Player::player->UserId())) {
    // Back into the queue: only the host may start matching (a member's request drew a refusal).
    MatchingManager::SendBegainMatch();
  }
}

// Old subscriptions are dropped first, so a second show without a hide between them does not
// register each handler twice and run it twice per event.
void Matching3V3_Model::AddListener() {
  RemoveListener();
  // Each handle goes into subscriptions_, the list RemoveListener clears. A listener added without
  // this helper would not be dropped by hide.
  auto add = [this](EGameEvent event, auto listener) {
    subscriptions_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  };
  // Looks the view up at the time of each event instead of holding a pointer from registration, so
  // handlers have to test the result for null.
  auto view = [this] { return m_view.get(); };
  add(EGameEvent::E_MAT3V3_STATE_CHANGE, Listener<State>(this, "3v3 room state", [this](State state) {
        CurState.set(static_cast<std::int32_t>(state));
      }));
  add(EGameEvent::E_MATCH_START_MATCH_RSP,
      Listener<std::int32_t, std::int32_t>(this, "3v3 matching started",
                                           [this](std::int32_t time, std::int32_t plan) { OnMatchStarted(time, plan); }));
  // The seats are refilled in any state; the count restarts from the manager's timer only while
  // matching.
  add(EGameEvent::E_MAT3V3_REFRESH_ROOM_PLAYERLIST, Listener<>(this, "3v3 room refreshed", [this, view] {
        RefreshPlayersInfo();
        if (Matching3V3_View* v = view(); v && matching()) v->StartMatchingTiming(MatchingManager::matchingTimer);
      }));
  // A refused answer changes nothing, so the invitation panel stays open.
  add(EGameEvent::E_MAT3V3_RESPOND_INVATATION_RSP, Listener<bool>(this, "3v3 invitation answered", [this, view](bool ok) {
        if (!ok) return;
        Matching3V3_View* v = view();
        if (InvatationPanel* panel = v ? v->m_invatationPanel.get() : nullptr) panel->HideMySelf();
        RefreshPlayersInfo();
      }));
  // The member carried by the event is not used: the seats are rebuilt from the manager's list,
  // which therefore has to hold the change before the event is sent. The same goes for the
  // member-left event below.
  add(EGameEvent::E_MATCH_ROOM_ADD_MEMBER, Listener<std::shared_ptr<Proto::PlayerMatchInfo>>(
                                               this, "3v3 member added",
                                               [this](const std::shared_ptr<Proto::PlayerMatchInfo>&) { RefreshPlayersInfo(); }));
  add(EGameEvent::E_MATCH_ROOM_REDUCE_MEMBER,
      Listener<std::string, std::string>(this, "3v3 member left",
                                         [this](const std::string&, const std::string&) { RefreshPlayersInfo(); }));
  add(EGameEvent::E_MATCH_Kicked_Out_Room, Listener<>(this, "3v3 kicked", [] { enter(UiTag::MainScreen); }));
  add(EGameEvent::E_MATCH_EXIT_ROOM_RSP, Listener<>(this, "3v3 room left", [] { back(); }));
  add(EGameEvent::E_MATCH_CANCEL_MATCH_RSP, Listener<>(this, "3v3 matching cancelled", [view] {
        if (Matching3V3_View* v = view()) {
          v->StopMatchingTiming();
          v->PlayTimerTween(false);
        }
      }));
  add(EGameEvent::E_MATCH_ROOM_MATCH_CONFIRM_RESULT,
      Listener<std::int32_t>(this, "3v3 ready check", [this](std::int32_t state) { OnConfirmResult(state); }));
  // Only the tween is turned back here; the count runs on until matching() turns false or
  // StopMatchingTiming is called.
  add(EGameEvent::E_MAT3V3_MATCH_RESULT, Listener<>(this, "3v3 opponents found", [view] {
        if (Matching3V3_View* v = view()) v->PlayTimerTween(false);
      }));
  add(EGameEvent::E_INTO_SLG, Listener<>(this, "3v3 into map", [] { enter(UiTag::SLG); }));
  add(EGameEvent::E_Refresh_MatchSeasonInfo, Listener<>(this, "3v3 season", [this] { RefreshRightInfo(); }));
  add(EGameEvent::E_MISSION_GET_AWARD_RSP,
      Listener<bool, std::int16_t>(this, "3v3 mission award", [this](bool, std::int16_t) {
        // The list first: a claimed mission leaves it only when it is rebuilt.
        MissionManager::SortMissionList(false);
        RefreshMissionAlert();
      }));
}

void Matching3V3_Model::RemoveListener() { subscriptions_.clear(); }

// The panel and both tweens are looked up once, by path under this object's root. Renaming those
// nodes in the layout breaks the lookup, and the code using them then skips its step.
void Matching3V3_View::Awake() {
  m_model = std::make_shared<Matching3V3_Model>(plat::Ref<Matching3V3_View>(this));
  initContext(m_model);
  plat::GameObject& root = gameObject();
  m_invatationPanel = ComponentAt<InvatationPanel>(root, "InvatationPanel");
  playerInfoTween = ComponentAt<plat::ui::PlayTween>(root, "MainPage/Center/PlayerList");
  timerTween = ComponentAt<plat::ui::PlayTween>(root, "MainPage/Center/InMatching");
}

// The handlers capture the model's this, so they are also dropped when the view is destroyed
// without a hide. The model is null if Awake never ran.
void Matching3V3_View::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

// The listeners are added before the state request at the end, so that its answer finds them in
// place.
void Matching3V3_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  fleet_screen::ShowStatusBar(false);
  m_model->AddListener();
  m_model->CanShot.set(!CorpsManager::corpsId.empty());
  if (UIManager* ui = UIManager::Instance()) ui->ShowChat();
  const State state = MatchingManager::m_curRoomState();
  // NONE skips the refill and only asks for the state. MATCHING does both: it fills the page from
  // the held data and then asks again. Any other state is only refilled.
  if (state != State::NONE) m_model->RefreshPage();
  m_model->RefreshMissionAlert();
  if (state == State::MATCHING || state == State::NONE) MatchingManager::SendGet3v3State();
  if (plat::ui::PlayTween* tween = playerInfoTween.get()) tween->Play(true);
}

// Gives back what show took: the status bar returns, the chat is closed and the listeners go.
// Without the last step a hidden screen would still react to events, for example by entering the
// map on E_INTO_SLG.
void Matching3V3_View::hide() {
  fleet_screen::ShowStatusBar(true);
  UIManager* ui = UIManager::Instance();
  if (ui && ui->GetUIObject(UiTag::Chat)) {
    if (UIInterface* chat = ui->GetView<UIInterface>(UiTag::Chat)) {
      // The flag belongs to Chat_View, hence the cast; another kind of view under the chat tag is
      // simply hidden.
      if (auto* view = dynamic_cast<Chat_View*>(chat); view && view->model) view->model->ifshow.set(false);
      chat->hide();
    }
  }
  m_model->RemoveListener();
  UIInterface::hide();
}

// Stopping the old routine first keeps two counts from writing the same text in turn. The stop
// comes before the active test, so a call on an inactive object ends the running count and starts
// none.
void Matching3V3_View::StartMatchingTiming(std::int32_t seconds) {
  StopMatchingTiming();
  if (!gameObject().activeInHierarchy()) return;
  StartRoutine("MatchingTiming", MatchingTiming(seconds));
}

void Matching3V3_View::StopMatchingTiming() { StopRoutine("MatchingTiming"); }

void Matching3V3_View::PlayTimerTween(bool forward) {
  if (plat::ui::PlayTween* tween = timerTween.get()) tween->Play(forward);
}

// Counts up from the given seconds: 58 shows 58, then 59, then 60, one step a second. The
// condition is tested before each write, so the routine ends by itself at its next step after
// matching is over, even if nobody stops it.
plat::Routine Matching3V3_View::MatchingTiming(std::int32_t seconds) {
  std::int32_t count = seconds;
  while (m_model && m_model->matching()) {
    m_model->MatchingCountDown.set(plat::text::Format("{0}:\n{1}", localizedText("Matching"), Player::getRemainTime(count)));
    co_await plat::WaitForSeconds{1.0f};
    // Holds at the largest value, since one more increment would overflow a signed integer, which
    // is undefined behaviour.
    if (count < INT32_MAX) ++count;
  }
}
