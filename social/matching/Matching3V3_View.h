#pragma once
// The 3v3 room screen (Matching3V3_View, 85): the own seat and the two other
// seats of the room, the season's name, time, segment and match score, the
// matching clock with the server's estimate, and the room's commands. It holds
// no room data: every show re-reads MatchingManager and the model listens on
// the bus while shown. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/tween/PlayTween.h"
#include "proto/MatchObj.pb.h"
#include "social/matching/MatchingManager.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Matching3V3_View;
class InvatationPanel;

class Matching3V3_Model : public Corvane::UI::UIModel {
 public:
  using Entry = std::shared_ptr<Proto::PlayerMatchInfo>;

  explicit Matching3V3_Model(plat::Ref<Matching3V3_View> view);

  // One value for every room screen: a finished, unclaimed 3v3 daily mission exists.
  static inline plat::bind::Property<bool> MissionsAlert{false};

  plat::Ref<Matching3V3_View> m_view;
  Entry m_playerInfo;
  Entry left_playerInfo;
  Entry right_playerInfo;

  plat::bind::Property<std::string> SeasonTitle;
  plat::bind::Property<std::string> SeasonTime;
  plat::bind::Property<std::string> MineSegment;
  plat::bind::Property<std::string> MineScore;
  plat::bind::Property<std::string> MatchingCountDown;
  plat::bind::Property<std::string> MatchingPlanTime;
  plat::bind::Property<std::int32_t> CurState{0};
  plat::bind::Property<bool> IsHost{false};
  plat::bind::Property<bool> CanShot{false};
  plat::bind::Property<std::string> MineHeadIcon;
  plat::bind::Property<std::string> MinePlayerName;
  plat::bind::Property<std::string> MineWinningField;
  plat::bind::Property<std::string> MineWinRate;
  plat::bind::Property<bool> LeftHasPeople{false};
  plat::bind::Property<std::string> LeftPlayerHeadIcon;
  plat::bind::Property<std::string> LeftPlayerPlayerName;
  plat::bind::Property<std::string> LeftPlayerWinningField;
  plat::bind::Property<std::string> LeftPlayerWinRate;
  plat::bind::Property<bool> RightHasPeople{false};
  plat::bind::Property<std::string> RightPlayerHeadIcon;
  plat::bind::Property<std::string> RightPlayerPlayerName;
  plat::bind::Property<std::string> RightPlayerWinningField;
  plat::bind::Property<std::string> RightPlayerWinRate;

  bool matching() const { return CurState.get() == static_cast<std::int32_t>(Matching3v3StateType::MATCHING); }

  // The season side, the state and the seats; the clock from matchingTimer while matching.
  void RefreshPage();
  // The own seat (the entry with the player's user id) and the first two others.
  void RefreshPlayersInfo();
  // The season's name and time, the match score and the coloured segment.
  void RefreshRightInfo();
  // True when a finished, unclaimed daily mission of the feature is held.
  void RefreshMissionAlert();
  // Leaves at once with both other seats empty, else after the player confirms.
  void BackPage();

  void AddListener();
  void RemoveListener();

 private:
  void RefreshMineInfo();
  void RefreshOtherSeat(const Entry& entry, plat::bind::Property<bool>& has, plat::bind::Property<std::string>& head,
                        plat::bind::Property<std::string>& name, plat::bind::Property<std::string>& field,
                        plat::bind::Property<std::string>& rate);
  void OnMatchStarted(std::int32_t matchTime, std::int32_t planTime);
  void OnConfirmResult(std::int32_t state);
  void OutPlayer(const Entry& entry);
  void InvitationToJoin();
  void Rank();

  std::vector<Messenger::Subscription> subscriptions_;
};

class Matching3V3_View : public Corvane::UI::UIInterface {
 public:
  Matching3V3_View() = default;
  Matching3V3_View(const Matching3V3_View& other) : UIInterface(other) {}

  std::shared_ptr<Matching3V3_Model> m_model;
  plat::Ref<InvatationPanel> m_invatationPanel;
  plat::Ref<plat::ui::PlayTween> playerInfoTween;
  plat::Ref<plat::ui::PlayTween> timerTween;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}

  // Stops a running clock and starts one counting up from the seconds.
  void StartMatchingTiming(std::int32_t seconds);
  void StopMatchingTiming();
  // The clock area's tween, forward or backward; nothing without it.
  void PlayTimerTween(bool forward);

 private:
  plat::Routine MatchingTiming(std::int32_t seconds);
};
