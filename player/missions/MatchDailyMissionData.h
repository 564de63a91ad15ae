#pragma once
// One row of the match daily missions: the mission's title, its progress, the
// claim button by the mission's state and one reward cell per reward; its claim
// asks the mission manager for the reward (a full store asks first).
// Least form: the title and progress texts stand for the description and count
// that the mission screens complete here.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Progress.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "player/missions/ResourceItem.h"

class MatchDailyMissionData : public plat::ui::ItemContext, public std::enable_shared_from_this<MatchDailyMissionData> {
 public:
  // The reward kinds of `resType`: one resource each, or all four.
  static constexpr std::int32_t RES_METAL = 1, RES_CRYSTAL = 2, RES_COIN = 3, RES_OTHER = 4;

  explicit MatchDailyMissionData(std::shared_ptr<Mission> mission);

  // Shows the mission (none shows nothing).
  void Refresh(std::shared_ptr<Mission> mission);
  // The claim: nothing before the goal, once rewarded or while asked for; a full crystal or metal
  // store asks for confirmation first; otherwise SureGet at once.
  void GetAward();
  // Asks for the reward and marks the row complete.
  void SureGet();

  std::shared_ptr<Mission> m_mission;
  std::int32_t ResType = 0;

  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::string> ProgressProperty;
  plat::bind::Property<bool> CanClaimProperty{false};
  plat::bind::Property<bool> RewardGottenProperty{false};
  // The button's colour and label by the mission's state, and whether the reward is claimed (or asked for).
  plat::bind::Property<std::string> MissionStatesProperty;
  plat::bind::Property<std::string> ButtonLabelProperty;
  plat::bind::Property<bool> IsCompleteProperty{false};
  plat::bind::ObservableList<ResourceItem> AwardList;

 private:
  void RefreshBtn(const Mission& mission);
  void RefreshAwardList(const Mission& mission);
};
