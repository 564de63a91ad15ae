#pragma once
// The overview window's daily missions tab: the player's daily and ordinary
// missions in the manager's display order (claimable first), each with its
// progress, resource reward, claim and refresh buttons, the time left until the
// daily refresh, and the daily red dot. Only while the tab is shown does it listen
// to the mission events and count down. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

#include "guide/missions/MissionRow.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"

class DailyMissions_View;

// One daily row: the reward abbreviated, L^1.2 with the coin as it is; the claimed
// resource flies from the row's "uIcon".
class DailyMissionData : public MissionRowData {
 public:
  DailyMissionData(std::shared_ptr<Mission> mission, plat::Ref<DailyMissions_View> view);

  plat::Ref<DailyMissions_View> m_view;
};

class DailyMissions_Model : public MissionRowsModel {
 public:
  explicit DailyMissions_Model(plat::Ref<DailyMissions_View> view);

  plat::bind::ObservableList<MissionRowData>& DailyMissionList = rows;
  plat::bind::Property<bool> ShowMissionTime{false};
  plat::bind::Property<std::string> MissionRefreshTime;

  // The daily dot off, the manager's list sorted, then the rows filled in place
  // from it (neither guide, commander, local guide nor chapter missions, no match
  // missions, reward not taken), the dot on for a finished one. When nothing the
  // sort or the rows read changed since the last refresh, only the dot is set again.
  void refreshMissions(bool isPlayTween = false) override;
  // Whether a refresh countdown runs, and the time it has left as a coloured line.
  void refreshMissionTime();

  // Whether the rebuild lists the mission.
  static bool Listed(const Mission& mission);

 private:
  std::shared_ptr<MissionRowData> makeRow(const std::shared_ptr<Mission>& mission) override;
  // A single refresh appends any but a guide, commander, local guide or chapter mission.
  bool appends(const Mission& mission) const override;
  // For any but a guide, local guide or chapter mission.
  bool claimEffect(const Mission& mission) const override;
  bool refreshSound() const override { return true; }
  // E_DAILYMISSION_REFRESH: the countdown restarted, the rows rebuilt.
  void addOwnListeners() override;

  // What one mission gave the last refresh: the sort's and the row's inputs.
  struct Shown {
    const Mission* mission;
    std::int16_t sid;
    std::int8_t type;
    std::int32_t subType, value, needValue;
    bool isPick, rewardGotten, canRefresh;
    std::uint8_t resType;
    std::optional<std::int32_t> reward;
    bool operator==(const Shown&) const = default;
  };
  // The player's missions as the sort and the rows read them, in the map's order.
  static std::vector<Shown> shownInputs();
  // Whether the manager's list and the rows are still what the last refresh left.
  bool unchangedSinceLastRefresh(const std::vector<Shown>& inputs) const;

  plat::Ref<DailyMissions_View> view_;
  std::vector<Shown> lastInputs_;
  std::vector<const Mission*> lastSorted_;
  std::vector<const Mission*> lastRows_;
  std::size_t lastFinished_ = 0;
};

class DailyMissions_View : public UISubInterface {
 public:
  DailyMissions_View() = default;
  DailyMissions_View(const DailyMissions_View& other) : UISubInterface(other) {}

  std::shared_ptr<DailyMissions_Model> model;
  plat::Ref<plat::ui::PlayTween> mTween;
  plat::Ref<plat::ui::PlayTween> listTween;

  void Awake() override;
  void OnDestroy() override;
  // Once shown: listeners, the countdown, the rows, the tweens.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  // Once hidden: no listeners, no countdown.
  void HideMySelf() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override;
  // The countdown, by name: at most one runs.
  void Start_refreshShow();
  void Stop_refreshShow();
  // The flying effect (when named) from start to end and the temporary one (when named) at start.
  void PlayReceiveEffect(const std::string& effectName, const std::string& effectName2, const plat::Vector3& startPos,
                         const plat::Vector3& endPos);

 private:
  plat::Routine refreshShow();
};
