#pragma once
// The mission row and list model that the commander window's mission tab and the
// overview window's daily tab share: each row shows a mission's texts, progress and
// resource reward with claim and refresh buttons; the model keeps its rows in step
// with the mission events while its tab is on. The tabs differ in the reward's
// scale and text, which missions get rows, and where the claim effects play.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/Progress.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/missions/MissionReward.h"
#include "ui/shell/UIModel.h"

// How a tab's rows show their reward and claim.
struct MissionRowLook {
  MissionRewardScale scale;
  // The amount abbreviated ("12.50K") rather than in decimal digits.
  bool abbreviate = false;
  // The reward is shown while the last amount the row could compute is not 0 (a
  // mission without one keeps the last); otherwise only while this mission's is.
  bool keepShownReward = true;
  // The child of the row's widget the claimed resource flies from, or none.
  const char* flightFrom = nullptr;
};

class MissionRowData : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t RES_METAL = 1, RES_CRYSTAL = 2, RES_COIN = 3;

  // Shows the mission: texts, claim state, the reward amount and icon (a kind the
  // row cannot show keeps the previous ones). `isPlayTween` has no effect.
  void Refresh(std::shared_ptr<Mission> mission, bool isPlayTween = false);
  // The claim: refused with a warning before the goal ("not_mission_goal") or when
  // the reward's store is already at its cap ("CrystalFull", "MetalFull");
  // otherwise 3016/1, watched. The row stays until the answer removes it.
  void getAward();
  // Hides the refresh button, plays the refresh effect (while the commander window
  // is current) and tween, asks for another mission.
  void RefreshClick();
  // -1 when this row's progress ratio is the greater, else 1 (the tabs never sort).
  int CompareTo(const MissionRowData& other) const;

  // A row of a blank mission in the default look, for checks of an empty list: the tabs'
  // rows register the same members.
  static std::shared_ptr<MissionRowData> BlankSample();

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

 protected:
  MissionRowData(std::shared_ptr<Mission> mission, MissionRowLook look);

 private:
  MissionRowLook look_;
  std::optional<std::int32_t> shownAmount_;
};

// The rows of one tab and their event handlers.
class MissionRowsModel : public Corvane::UI::UIModel {
 public:
  plat::bind::ObservableList<MissionRowData> rows;

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  std::size_t listeners() const { return subscriptions_.size(); }

  // Rebuilds the rows in place.
  virtual void refreshMissions(bool isPlayTween = false) = 0;
  // Refreshes the first row of that mission; a mission with none gets a row when the tab appends it.
  void refreshMission(const std::shared_ptr<Mission>& mission);
  // The first row of the old mission shows the new one; none, no change.
  void replaceMission(std::int16_t missionSid, const std::shared_ptr<Mission>& newMission);
  // Removes the first row of that mission, with the claim effect where the tab plays it.
  void OnGetAward(std::int16_t sid);

 protected:
  // `listName` is the rows' bound name; `tag` names the listeners in the bus's records.
  MissionRowsModel(const char* listName, const char* tag);

  // Fills the rows in place from these missions, in their order.
  void showMissions(const std::vector<std::shared_ptr<Mission>>& missions);
  virtual std::shared_ptr<MissionRowData> makeRow(const std::shared_ptr<Mission>& mission) = 0;
  // Whether a single refresh appends a row for a mission that has none.
  virtual bool appends(const Mission& mission) const = 0;
  // Whether the claim effect plays at a claimed row's reward.
  virtual bool claimEffect(const Mission& mission) const = 0;
  // Whether a mission refresh plays its sound.
  virtual bool refreshSound() const = 0;
  // The tab's further listeners.
  virtual void addOwnListeners() {}

  std::vector<Messenger::Subscription> subscriptions_;
  const char* tag_;
};

// Guide (1), local guide (3) and chapter (5) missions, the type read as an unsigned byte.
bool GuideOrChapterMission(const Mission& mission);
// Whether the commander window is the current panel.
bool CommanderWindowCurrent();
