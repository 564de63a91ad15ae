#pragma once
// The solo matching screen (MatchingInterface, 73): the player and, once found,
// the opponent; a centre button that starts matching, cancels it or confirms
// the match by the solo state; the seconds waited, the ready countdown and the
// five seconds before the solo map is entered; the match season and the ways to
// the solo history, leaderboard, rules, match store, missions and season awards.
// The model lives as long as the view, so its values stay between showings.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class MatchingInterface_View;

class MatchingInterface_Model : public Corvane::UI::UIModel {
 public:
  // The solo match states.
  static constexpr std::int32_t TYPE_StartMatch = 1;
  static constexpr std::int32_t TYPE_WaitMatch = 2;
  static constexpr std::int32_t TYPE_Ready = 3;
  static constexpr std::int32_t TYPE_WaitOther = 4;
  static constexpr std::int32_t TYPE_WaitBattle = 5;
  static constexpr std::int32_t Type_InSolo = 6;
  // The centre button's caption colour while a match can be started or confirmed.
  static constexpr const char* kStartColor = "8F712F";

  explicit MatchingInterface_Model(plat::Ref<MatchingInterface_View> view);
  ~MatchingInterface_Model() override { RemoveListener(); }

  plat::Ref<MatchingInterface_View> m_view;

  std::int32_t CurrentState() const { return CurrentStateProperty.get(); }
  // A new value rebuilds the centre area first (ChangeCenterBtnState), then is stored.
  void CurrentState(std::int32_t value);

  plat::bind::Property<std::int32_t> CurrentStateProperty{0};
  plat::bind::Property<std::string> CenterButtonState;
  // The start colour until the first state arrives, so its binding reads a colour.
  plat::bind::Property<std::string> CenterBtnColor{kStartColor};
  plat::bind::Property<bool> ShowCountdown{false};
  plat::bind::Property<std::string> Tips;
  plat::bind::Property<std::string> TipsTwo;
  plat::bind::Property<std::string> MatchWaitTime;
  plat::bind::Property<std::string> MatchPlanTime;
  plat::bind::Property<std::int32_t> BattleCountdown{0};
  plat::bind::Property<std::string> PlayerName;
  plat::bind::Property<std::string> PlayerHeadIcon;
  plat::bind::Property<std::string> PlayerCorpsName;
  plat::bind::Property<std::string> PlayerScore;
  plat::bind::Property<std::string> PlayerStoneCount;
  plat::bind::Property<bool> PlayerReady{false};
  plat::bind::Property<std::string> OtherName;
  plat::bind::Property<std::string> OtherHeadIcon;
  plat::bind::Property<std::string> OtherCorpsName;
  plat::bind::Property<std::string> OtherScore;
  plat::bind::Property<bool> OtherReady{false};
  plat::bind::Property<std::string> SeasonTitle;
  plat::bind::Property<std::string> SeasonTime;
  plat::bind::Property<bool> MissionsAlert{false};

  void ShowMianPage();
  void RefreshPlayerInfo();
  // The opponent's head always; name, corps and score only when shown, "???" before.
  void RefreshOtherInfo(bool show);
  void RefreshMissionAlert();
  // Asks the solo state again; its reply enters a war under way.
  void JoinSolo();
  void ChangeCenterBtnState(std::int32_t state);
  void OnclickCenterBtn();
  // The season's name and time from the held 3v3 history; unchanged without one.
  void RefreshSeason();
  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

  // "[color]name[-]\n{score}" of the segment row; no score line below 0; empty without the row.
  static std::string SegmentText(std::int32_t segmentSid, std::int32_t score);

 private:
  void StartFirstMatch();
  std::vector<Messenger::Subscription> subscriptions_;
};

class MatchingInterface_View : public Corvane::UI::UIInterface {
 public:
  // The names of the timed tasks.
  static constexpr const char* kWaitTask = "waitmatch";
  static constexpr const char* kCountdownTask = "countdown";
  static constexpr const char* kBattleTask = "batttleCountdown";

  MatchingInterface_View() = default;
  MatchingInterface_View(const MatchingInterface_View& other) : UIInterface(other) {}

  std::shared_ptr<MatchingInterface_Model> m_model;

  void Awake() override;
  void OnDestroy() override;
  // Shows, hides the status bar, listens and fills the page; arguments unused.
  void show(const Corvane::UI::UIArgs& args) override;
  // Stops listening and every task, shows the status bar again.
  void hide() override;
  void back() override {}
  void Clear() override {}

  // Each restarts its task (1 s of game time between steps); nothing while hidden.
  void WaitMatch();
  void CountDown();
  void BattleCountdown();
  void StopAllTasks();

 private:
  void restart(const char* name, plat::Routine (*task)(MatchingInterface_Model*));
};
