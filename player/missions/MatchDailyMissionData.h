#pragma once
// One row of the match daily missions: the mission's title, its progress and
// whether its reward may be claimed, with one reward cell per reward.
// Least form: the mission rows carry no description or rewards yet, so the
// reward list stays empty and the claim asks for nothing; the mission screens
// complete it here.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Progress.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "player/missions/ResourceItem.h"

class MatchDailyMissionData : public plat::ui::ItemContext {
 public:
  explicit MatchDailyMissionData(std::shared_ptr<Mission> mission);

  // Shows the mission (none shows nothing).
  void Refresh(std::shared_ptr<Mission> mission);

  std::shared_ptr<Mission> m_mission;

  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::string> ProgressProperty;
  plat::bind::Property<bool> CanClaimProperty{false};
  plat::bind::Property<bool> RewardGottenProperty{false};
  plat::bind::ObservableList<ResourceItem> RewardList;
};
