#pragma once
// One row of the match daily missions: the mission's title, its description with
// progress, its count, the claim button by the mission's state and one reward cell
// per reward; its claim asks the mission manager for the reward (a full store asks
// first), shows the finish effect and plays the row's complete tween.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Progress.h"
#include "platform/bind/Collection.h"
#include "platform/core/Ref.h"
#include "ui/cells/MissionClaimRow.h"
#include "ui/cells/ResourceItem.h"
#include "ui/services/widgets/AchieveAnim.h"

class MatchDailyMissionData : public MissionClaimRow, public std::enable_shared_from_this<MatchDailyMissionData> {
 public:
  // The reward kinds of `resType`: one resource each, or all four.
  static constexpr std::int32_t RES_METAL = 1, RES_CRYSTAL = 2, RES_COIN = 3, RES_OTHER = 4;

  explicit MatchDailyMissionData(std::shared_ptr<Mission> mission);

  // Shows the mission (none shows nothing).
  void Refresh(std::shared_ptr<Mission> mission);
  // The claim: nothing before the goal, once rewarded or while asked for; a full crystal or metal
  // store asks for confirmation first; otherwise SureGet at once.
  void GetAward();
  // Asks for the reward, shows the finish effect at "Main/Button", marks the row complete
  // and plays its complete tween.
  void SureGet();

  std::shared_ptr<Mission> m_mission;
  std::int32_t ResType = 0;
  // The row widget's achievement animation, looked up on first use.
  plat::Ref<AchieveAnim> mTween;

  plat::bind::ObservableList<ResourceItem> AwardList;

 private:
  void RefreshBtn(const Mission& mission);
  void RefreshAwardList(const Mission& mission);
};
