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

#include "core/tables/rows/Progress.h"
#include "guide/missions/MissionRow.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/tween/PlayTween.h"
#include "social/mail/CommanderMissionTab.h"

// One mission row of the tab: the reward in decimal digits, L^1.5 with the coin scaled.
class MissionData : public MissionRowData {
 public:
  explicit MissionData(std::shared_ptr<Mission> mission);
};

class Mission_View;

class Mission_Model : public MissionRowsModel {
 public:
  explicit Mission_Model(plat::Ref<Mission_View> view);

  plat::bind::ObservableList<MissionRowData>& MissionList = rows;
  plat::bind::Property<bool> ShowMissionTime{false};
  plat::bind::Property<std::string> MissionRefreshTime;

  // Rebuilds the rows in place from the player's map, in its order.
  void refreshMissions(bool isPlayTween = false) override;
  // Whether a refresh countdown runs, and the time it has left.
  void refreshMissionTime();

  // Whether the rebuild lists the mission.
  static bool Listed(const Mission& mission);

 private:
  std::shared_ptr<MissionRowData> makeRow(const std::shared_ptr<Mission>& mission) override;
  // A single refresh appends any but a guide or local guide mission.
  bool appends(const Mission& mission) const override;
  // While the commander window is current, for any but a guide or local guide mission.
  bool claimEffect(const Mission& mission) const override;
  bool refreshSound() const override;

  plat::Ref<Mission_View> view_;
};

class Mission_View : public CommanderMissionTab {
 public:
  Mission_View() = default;
  Mission_View(const Mission_View& other) : CommanderMissionTab(other) {}

  std::shared_ptr<Mission_Model> model;
  bool isvisible = false;
  plat::Ref<plat::ui::PlayTween> mTween;
  plat::Ref<plat::ui::PlayTween> listTween;

  void Awake() override;
  void OnDestroy() override;
  // The tab switched on: listeners, the countdown, the rows, the tweens.
  void MissionShow() override;
  // The tab switched off: no listeners, no countdown.
  void MissionHide() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override;

 private:
  void startRefreshLoop();
  plat::Routine refreshLoop();
};
