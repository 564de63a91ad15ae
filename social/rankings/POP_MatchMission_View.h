#pragma once
// The match daily missions pop-up (POP_MatchMission_View, 99): the player's
// daily missions of the match modes not yet rewarded, one row each in the
// mission manager's order, and the time left until the missions refresh. Rows
// are rebuilt on every show and on the mission events; any panel switch closes
// it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/Progress.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "social/rankings/MatchDailyMissionData.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_MatchMission_View;

class POP_MatchMission_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_MatchMission_Model(plat::Ref<POP_MatchMission_View> view);

  plat::bind::Property<std::string> CountdownProperty;
  plat::bind::Property<bool> ShowMissionTimeProperty{false};
  plat::bind::ObservableList<MatchDailyMissionData> DailyMissionList;

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  // The rows from the freshly sorted daily list: match missions not yet rewarded.
  void RefreshMissions();
  // The first row of the mission refreshed; a mission the list would show and no row has is appended.
  void RefreshMission(const std::shared_ptr<Mission>& mission);
  // The first row of the old mission shows the new one; without such a row nothing changes.
  void ReplaceMission(std::int16_t oldSid, const std::shared_ptr<Mission>& mission);
  void refreshMissionTime();
  void ClosePage();

  // Whether the pop-up lists the mission: a match daily mission not yet rewarded.
  static bool Listed(const Mission& mission);

 private:
  plat::Ref<POP_MatchMission_View> m_view;
  std::vector<Messenger::Subscription> subscriptions_;
};

class POP_MatchMission_View : public Corvane::UI::UIInterface {
 public:
  POP_MatchMission_View() = default;
  POP_MatchMission_View(const POP_MatchMission_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_MatchMission_Model> m_model;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  void back() override {}
  void show(const Corvane::UI::UIArgs& args) override;
  // Stops listening and the ticker, refreshes the main screen's mission alert, hides.
  void hide() override;
  // Hides and destroys the pop-up's object.
  void ExitPage();
  void Start_refreshShow();
  void Stop_refreshShow();

 private:
  plat::Routine refreshShow();
};
