#pragma once
// The commander window's mission tab: the player's ordinary missions (neither
// guide, local guide nor chapter missions, reward not taken) in the map's order,
// each with its progress, resource reward, claim and refresh buttons, and the
// time left until the daily refresh. The commander window switches the tab on
// (MissionShow) and off (MissionHide); only while it is on does the tab listen
// to the mission events and count down. Main thread only.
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
#include "platform/ui/binding/ItemContext.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

// One mission row of the tab.
class MissionData : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t RES_METAL = 1, RES_CRYSTAL = 2, RES_COIN = 3;

  explicit MissionData(std::shared_ptr<Mission> mission);

  // Shows the mission: texts, claim state, the reward amount and icon (a kind the
  // row cannot show keeps the previous ones). `isPlayTween` has no effect.
  void Refresh(std::shared_ptr<Mission> mission, bool isPlayTween = false);
  // The claim: refused with a warning before the goal ("not_mission_goal") or when
  // the reward's store is already at its cap ("CrystalFull", "MetalFull");
  // otherwise 3016/1, watched. The row stays until the answer removes it.
  void getAward();
  // Hides the refresh button, plays the refresh effect and tween, asks for another mission.
  void RefreshClick();
  // -1 when this row's progress ratio is the greater, else 1 (the tab never sorts).
  int CompareTo(const MissionData& other) const;

  std::shared_ptr<Mission> mission;
  std::int32_t ResType = 0;
  plat::Ref<plat::ui::PlayTween> refreshTween;

  plat::bind::Property<std::string> MissionTitle;
  plat::bind::Property<std::string> MissionInfo;
  plat::bind::Property<std::string> Count;
  plat::bind::Property<bool> IsAvaliable{false};
  plat::bind::Property<bool> IsShowReward{false};
  plat::bind::Property<bool> CanRefresh{false};
  plat::bind::Property<std::string> ResIcon;
  plat::bind::Property<std::string> MineAward;
};

class Mission_View;

class Mission_Model : public Corvane::UI::UIModel {
 public:
  explicit Mission_Model(plat::Ref<Mission_View> view);

  plat::bind::ObservableList<MissionData> MissionList;
  plat::bind::Property<bool> ShowMissionTime{false};
  plat::bind::Property<std::string> MissionRefreshTime;

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  std::size_t listeners() const { return subscriptions_.size(); }

  // Rebuilds the rows in place from the player's map, in its order.
  void refreshMissions(bool isPlayTween = false);
  // Refreshes the first row of that mission; a mission with none gets a row
  // unless it is a guide or local guide mission or its reward is taken.
  void refreshMission(const std::shared_ptr<Mission>& mission);
  // The first row of the old mission shows the new one; none, no change.
  void replaceMission(std::int16_t missionSid, const std::shared_ptr<Mission>& newMission);
  // Removes the first row of that mission (with the claim effect while the commander window is current).
  void OnGetAward(std::int16_t sid);
  // Whether a refresh countdown runs, and the time it has left.
  void refreshMissionTime();

  // Whether the rebuild lists the mission.
  static bool Listed(const Mission& mission);

 private:
  plat::Ref<Mission_View> view_;
  std::vector<Messenger::Subscription> subscriptions_;
};

class Mission_View : public Corvane::UI::UIInterface {
 public:
  Mission_View() = default;
  Mission_View(const Mission_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Mission_Model> model;
  bool isvisible = false;
  plat::Ref<plat::ui::PlayTween> mTween;
  plat::Ref<plat::ui::PlayTween> listTween;

  void Awake() override;
  void OnDestroy() override;
  // The tab switched on: listeners, the countdown, the rows, the tweens.
  void MissionShow();
  // The tab switched off: no listeners, no countdown.
  void MissionHide();
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override;

 private:
  void startRefreshLoop();
  plat::Routine refreshLoop();
};
