/*
 * Lists the unrewarded match daily missions in a pop-up and keeps the rows and the countdown
 * current. Showing it subscribes to the mission events, starts a one-second ticker and builds the
 * rows; hiding it undoes the first two. Some events rebuild the whole list through
 * RefreshMissions, others touch single rows through RefreshMission or ReplaceMission. Listed is
 * the one filter for both rebuilding and appending, so the two paths agree on what belongs in the
 * list.
 */
#include "social/rankings/POP_MatchMission_View.h"

#include <optional>
#include <string>
#include <utility>

#include "core/EGameEvent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "player/missions/MissionRefreshCountdown.h"
#include "social/matching/ListRefresh.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UiTag.h"

namespace {

// StartRoutine and StopRoutine find the ticker by this name, so both must use the same one.
constexpr const char* kTicker = "refreshShow";

}  // namespace

POP_MatchMission_Model::POP_MatchMission_Model(plat::Ref<POP_MatchMission_View> view) : m_view(std::move(view)) {
  DailyMissionList.setAutoSelect(false);
  registerProperty("Countdown", CountdownProperty);
  registerProperty("ShowMissionTime", ShowMissionTimeProperty);
  registerCollection("DailyMissionList", DailyMissionList);
  registerCommand("ClosePage", [this] { ClosePage(); });
}

bool POP_MatchMission_Model::Listed(const Mission& mission) {
  return !mission.RewardGotten && mission.subType == MissionManager::kMatchDailySubType;
}

void POP_MatchMission_Model::AddListener() {
  using E = EGameEvent;
  RemoveListener();
  // A generic lambda, because each Listener below has its own type, made from the values its event
  // carries.
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  // Both values are ignored: the list is rebuilt whatever the answer says, and a mission marked as
  // rewarded drops out through Listed.
  on(E::E_MISSION_GET_AWARD_RSP,
     Listener<bool, std::int16_t>(this, "match missions award", [this](bool, std::int16_t) { RefreshMissions(); }));
  on(E::E_MISSION_REFRESH, Listener<>(this, "match missions refresh", [this] {
       SoundKit::playSound("SE_mission_add");
       const Player* player = Player::player.get();
       if (!player || !player->Missions()) return;
       // A copy: a row's refresh must not see the map change under it.
       const Player::MissionMap missions = *player->Missions();
       // This walks all the player's missions, not just the match ones. RefreshMission drops null
       // entries and those that neither have a row nor pass Listed.
       for (const auto& [sid, mission] : missions) RefreshMission(mission);
     }));
  on(E::E_MISSION_REPLACE, Listener<bool, std::int16_t, std::shared_ptr<Mission>>(
                               this, "match missions replace",
                               [this](bool ok, std::int16_t oldSid, const std::shared_ptr<Mission>& mission) {
                                 if (ok) {
                                   ReplaceMission(oldSid, mission);
                                 } else {
                                   RefreshMissions();
                                 }
                               }));
  on(E::E_DAILYMISSION_REFRESH, Listener<>(this, "match missions daily", [this] {
       // The ticker's loop ends when there is no player, so restarting it here also brings back a
       // countdown that had stopped.
       if (POP_MatchMission_View* view = m_view.get()) view->Start_refreshShow();
       RefreshMissions();
     }));
  on(E::E_uiSwitch,
     Listener<Corvane::UI::UiTag>(this, "match missions switch", [this](Corvane::UI::UiTag) { ClosePage(); }));
}

void POP_MatchMission_Model::RefreshMissions() {
  // Sorted first, because the rows take their order from dailyMissionList as it stands in the loop
  // below.
  MissionManager::SortMissionList(false);
  std::vector<std::shared_ptr<Mission>> taken;
  for (const std::shared_ptr<Mission>& mission : MissionManager::dailyMissionList) {
    if (mission && Listed(*mission)) taken.push_back(mission);
  }
  RefreshListInPlace(
      DailyMissionList, taken,
      [](const std::shared_ptr<Mission>& m) { return std::make_shared<MatchDailyMissionData>(m); },
      [](MatchDailyMissionData& row, const std::shared_ptr<Mission>& m) { row.Refresh(m); });
}

void POP_MatchMission_Model::RefreshMission(const std::shared_ptr<Mission>& mission) {
  if (!mission) return;
  for (const auto& row : DailyMissionList.items()) {
    // Compared by sid, not by pointer, so a new object for the same mission still finds its row. A
    // row found here is refreshed even if its mission no longer passes Listed; removing it is left
    // to RefreshMissions.
    if (row->m_mission && row->m_mission->sid == mission->sid) {
      row->Refresh(mission);
      return;
    }
  }
  // Only what the full refresh would list: a rewarded mission gets no new row.
  if (Listed(*mission)) DailyMissionList.add(std::make_shared<MatchDailyMissionData>(mission));
}

void POP_MatchMission_Model::ReplaceMission(std::int16_t oldSid, const std::shared_ptr<Mission>& mission) {
  if (!mission) return;
  for (const auto& row : DailyMissionList.items()) {
    // The row keeps its place but takes the new sid: after sid 12 is replaced by 15, later events
    // find the row under 15.
    if (row->m_mission && row->m_mission->sid == oldSid) {
      row->Refresh(mission);
      return;
    }
  }
}

void POP_MatchMission_Model::refreshMissionTime() {
  if (!Player::player) return;
  const std::optional<std::string> line = MissionRefreshCountdown(MissionCountdownLook::GreyLabel);
  // Without a countdown the line is hidden and its old text left alone, as nobody sees it.
  ShowMissionTimeProperty.set(line.has_value());
  if (line) CountdownProperty.set(*line);
}

void POP_MatchMission_Model::ClosePage() {
  if (POP_MatchMission_View* view = m_view.get()) view->ExitPage();
}

void POP_MatchMission_View::Awake() {
  m_model = std::make_shared<POP_MatchMission_Model>(plat::Ref<POP_MatchMission_View>(this));
  initContext(m_model);
}

void POP_MatchMission_View::OnDestroy() {
  // Covers an object destroyed without hide; after hide the list is already empty and clearing it
  // again does nothing.
  if (m_model) m_model->RemoveListener();
}

void POP_MatchMission_View::show(const Corvane::UI::UIArgs& args) {
  Corvane::UI::UIInterface::show(args);
  m_model->AddListener();
  Start_refreshShow();
  m_model->RefreshMissions();
}

void POP_MatchMission_View::hide() {
  m_model->RemoveListener();
  Stop_refreshShow();
  MissionManager::ShowMission();
  Corvane::UI::UIInterface::hide();
}

void POP_MatchMission_View::ExitPage() {
  // Hiding comes first, so the subscriptions and the ticker, which work on this view and its
  // model, are stopped before the object is destroyed.
  hide();
  plat::Destroy(gameObject());
}

void POP_MatchMission_View::Start_refreshShow() {
  // Both show and the daily refresh event start the ticker; stopping the old one first keeps a
  // single loop running.
  Stop_refreshShow();
  StartRoutine(kTicker, refreshShow());
}

void POP_MatchMission_View::Stop_refreshShow() { StopRoutine(kTicker); }

plat::Routine POP_MatchMission_View::refreshShow() {
  while (Player::player) {
    // The update comes before the wait, so the countdown does not stay blank for the first second.
    if (m_model) m_model->refreshMissionTime();
    co_await plat::WaitForSeconds{1.0f};
  }
}
