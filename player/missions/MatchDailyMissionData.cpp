#include "player/missions/MatchDailyMissionData.h"

#include <algorithm>
#include <utility>

#include "platform/text/Format.h"
#include "platform/ui/Localization.h"

MatchDailyMissionData::MatchDailyMissionData(std::shared_ptr<Mission> mission) {
  RewardList.setAutoSelect(false);
  registerProperty("Title", TitleProperty);
  registerProperty("Progress", ProgressProperty);
  registerProperty("CanClaim", CanClaimProperty);
  registerProperty("RewardGotten", RewardGottenProperty);
  registerCollection("RewardList", RewardList);
  Refresh(std::move(mission));
}

void MatchDailyMissionData::Refresh(std::shared_ptr<Mission> mission) {
  m_mission = std::move(mission);
  const Mission* m = m_mission.get();
  if (!m) return;
  TitleProperty.set(plat::ui::Localization::Get(m->name));
  ProgressProperty.set(plat::text::Format("{0}/{1}", std::min(m->value, m->needValue), m->needValue));
  CanClaimProperty.set(m->State() == Mission::MissionState::finished);
  RewardGottenProperty.set(m->RewardGotten());
}
